// SPDX-License-Identifier: GPL-3.0-or-later
// Formula sources read out as words for screen readers.
#include <QTest>

#include "core/formulaspeech.h"

class TestFormulaSpeech : public QObject {
    Q_OBJECT
private slots:
    void speak_data()
    {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("words");
        auto row = [](const char *tag, const char *latex, const char *words) {
            QTest::newRow(tag) << QString::fromUtf8(latex) << QString::fromUtf8(words);
        };
        row("indices are read sign by sign", "a_{ij}+b_{11}-c_n", "a i j плюс b 1 1 минус c n");
        row("sum with its bounds", "c_{ij}=\\sum_{k=1}^{n} a_{ik}\\,b_{kj}",
            "c i j равно сумма по k от 1 до n a i k b k j");
        row("array rows and a wide space",
            "x=1,\\qquad\\begin{array}{@{}l@{}}i=1,2,\\ldots,m,\\\\j=1.\\end{array}",
            "x равно 1; i равно 1, 2, и так далее, m; j равно 1");
        row("matrix rows, a row of dots, the last row",
            "A=\\begin{pmatrix}a_{11} & \\cdots & a_{1n}\\\\\\hdotsfor{3}\\\\a_{m1} & \\cdots & "
            "a_{mn}\\end{pmatrix}",
            "A равно матрица: первая строка a 1 1, и так далее, a 1 n; и так далее; "
            "последняя строка a m 1, и так далее, a m n, конец матрицы");
        row("rows without dots are numbered",
            "\\begin{pmatrix}1 & 0\\\\0 & 1\\\\5 & 5\\end{pmatrix}",
            "матрица: первая строка 1, 0; вторая строка 0, 1; третья строка 5, 5, конец матрицы");
        row("determinant and its expansion",
            "\\det A=\\begin{vmatrix}a_{11}\\end{vmatrix}=(-1)^{n+1}M_{n1}",
            "определитель A равно определитель матрицы: первая строка a 1 1, конец матрицы, "
            "равно скобка открывается минус 1 скобка закрывается в степени n плюс 1 M n 1");
        row("transposed and times", "A^{T}\\times k\\cdot a",
            "A транспонированная умножить на k умножить на a");
        row("preamble and comments are silent",
            "% a note\n\\input{common}\n\\[\nE=1\n\\]\n\\end{document}\n", "E равно 1");
        row("unknown commands are left out", "\\alpha x \\mathrm{y}", "x y");
        row("unbalanced text ends quietly", "a_{1", "a 1");
    }
    void speak()
    {
        QFETCH(QString, latex);
        QFETCH(QString, words);
        QCOMPARE(formula::speak(latex), words);
    }

    void speakPlain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("determinant caption") << "det A = "
                                             << "определитель A равно";
        QTest::newRow("det inside a word stays") << "detail"
                                                 << "detail";
        QTest::newRow("element") << "b[i,j] = k * a[i,j]"
                                 << "b i, j равно k a i, j";
    }
    void speakPlain()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(formula::speakPlain(text), words);
    }
};

QTEST_GUILESS_MAIN(TestFormulaSpeech)
#include "tst_core_formulaspeech.moc"
