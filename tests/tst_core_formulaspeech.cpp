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
        row("indices are read sign by sign", "a_{ij}+b_{11}-c_n", "а и жи плюс бэ 1 1 минус цэ эн");
        row("sum with its bounds", "c_{ij}=\\sum_{k=1}^{n} a_{ik}\\,b_{kj}",
            "цэ и жи равно сумма по ка от 1 до эн а и ка бэ ка жи");
        row("array rows and a wide space",
            "x=1,\\qquad\\begin{array}{@{}l@{}}i=1,2,\\ldots,m,\\\\j=1.\\end{array}",
            "икс равно 1; и равно 1, 2, и так далее, эм; жи равно 1");
        row("matrix rows, a row of dots, the last row",
            "A=\\begin{pmatrix}a_{11} & \\cdots & a_{1n}\\\\\\hdotsfor{3}\\\\a_{m1} & \\cdots & "
            "a_{mn}\\end{pmatrix}",
            "а равно матрица: первая строка а 1 1, и так далее, а 1 эн; и так далее; "
            "последняя строка а эм 1, и так далее, а эм эн, конец матрицы");
        row("rows without dots are numbered",
            "\\begin{pmatrix}1 & 0\\\\0 & 1\\\\5 & 5\\end{pmatrix}",
            "матрица: первая строка 1, 0; вторая строка 0, 1; третья строка 5, 5, конец матрицы");
        row("determinant and its expansion",
            "\\det A=\\begin{vmatrix}a_{11}\\end{vmatrix}=(-1)^{n+1}M_{n1}",
            "определитель а равно определитель матрицы: первая строка а 1 1, конец матрицы, "
            "равно скобка открывается минус 1 скобка закрывается в степени эн плюс 1 эм эн 1");
        row("transposed and times", "A^{T}\\times k\\cdot a",
            "а транспонированная умножить на ка умножить на а");
        row("preamble and comments are silent",
            "% a note\n\\input{common}\n\\[\nE=1\n\\]\n\\end{document}\n", "е равно 1");
        row("unknown commands are left out", "\\alpha x \\mathrm{y}", "икс игрек");
        row("unbalanced text ends quietly", "a_{1", "а 1");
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
                                             << "определитель а равно";
        QTest::newRow("det inside a word stays") << "detail"
                                                 << "detail";
        QTest::newRow("element") << "b[i,j] = k * a[i,j]"
                                 << "бэ и, жи равно ка а и, жи";
    }
    void speakPlain()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(formula::speakPlain(text), words);
    }

    // Captions and names: a matrix letter is read the same whether it is
    // Latin or its Cyrillic look-alike; words, and a first-word preposition,
    // stay as they are.
    void speakLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("Latin A") << "Исходная матрица A:"
                                 << "Исходная матрица а:";
        QTest::newRow("Cyrillic А") << "Исходная матрица А:"
                                    << "Исходная матрица а:";
        QTest::newRow("Latin B and Cyrillic В alike") << "матриц A и B, матриц А и В"
                                                      << "матриц а и бэ, матриц а и бэ";
        QTest::newRow("letters in a size") << "матрицы A размера m на n"
                                           << "матрицы а размера эм на эн";
        QTest::newRow("a first-word preposition stays") << "В меню"
                                                        << "В меню";
        QTest::newRow("lower-case Cyrillic words stay") << "а из одного столбца с числом"
                                                        << "а из одного столбца с числом";
        QTest::newRow("letters inside words stay") << "det A = "
                                                   << "det а = ";
    }
    void speakLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(formula::speakLetters(text), words);
    }

    // The working of "Как получено?" as a voice should read it: the
    // notation of explain's texts, worked out by hand into words.
    void speakWorking_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("words");
        auto row = [](const char *tag, const char *plain, const char *words) {
            QTest::newRow(tag) << QString::fromUtf8(plain) << QString::fromUtf8(words);
        };
        row("product cell", "c₁₂ = a₁₁·b₁₂", "цэ 1 2 равно а 1 1 умножить на бэ 1 2");
        row("a negative factor loses its brackets", "c₁₂ = k·a₁₂ = 5·(−2) = −10",
            "цэ 1 2 равно ка умножить на а 1 2 равно 5 умножить на минус 2 равно минус 10");
        row("two-digit indices are numbers", "a₁,₁₀ + a₁₀,₁ = 2,5 − 0,25 = 2,25",
            "а 1 10 плюс а 10 1 равно 2,5 минус 0,25 равно 2,25");
        row("a shortened sum", "c₁₁ = a₁₁·b₁₁ + … + a₁,₉₉·b₉₉,₁",
            "цэ 1 1 равно а 1 1 умножить на бэ 1 1 плюс и так далее плюс а 1 99 умножить на "
            "бэ 99 1");
        row("determinant", "det A = a₁₁·M₁₁ − a₂₁·M₂₁ = 1·(−3) − 4·(−6) = 21",
            "определитель а равно а 1 1 умножить на эм 1 1 минус а 2 1 умножить на эм 2 1 "
            "равно 1 умножить на минус 3 минус 4 умножить на минус 6 равно 21");
        row("transposed element", "aᵀ₂₁ = a₁₂ = 7", "а транспонированная 2 1 равно а 1 2 равно 7");
        row("minimum", "min = a₂₃ = −5", "минимум равно а 2 3 равно минус 5");
        row("Russian words and their punctuation", "из строки 3, столбца 2: a₃₂ = 7",
            "из строки 3, столбца 2: а 3 2 равно 7");
        row("lines stay lines",
            "где Mᵢ₁ — определитель порядка 2, полученный из A вычёркиванием i-й строки:\nM₁₁ = 4",
            "где эм и 1 — определитель порядка 2, полученный из а вычёркиванием и-й строки:\n"
            "эм 1 1 равно 4");
        row("exponents in words", "c₁₁ = 1E-5 + 2,5E20 ≈ 2,5E20",
            "цэ 1 1 равно 1 умножить на 10 в степени минус 5 плюс 2,5 умножить на 10 в степени "
            "20 приблизительно равно 2,5 умножить на 10 в степени 20");
        row("fractions", "R₂ + (−3/2)·R₁; 1/2 − 2/−4 = 1",
            "эр 2 плюс минус 3 дробь 2 умножить на эр 1; 1 дробь 2 минус 2 дробь минус 4 равно 1");
        row("periods", "0,(3) + 1,2(45) = 0,25",
            "0, и 3 в периоде плюс 1,2 и 45 в периоде равно 0,25");
        row("a bar between words is silent", "строк/столбцов", "строк столбцов");
        row("division", "det A = (2·1) : (2/13) = 13",
            "определитель а равно 2 умножить на 1 разделить на 2 дробь 13 равно 13");
    }
    void speakWorking()
    {
        QFETCH(QString, plain);
        QFETCH(QString, words);
        QCOMPARE(formula::speakWorking(plain), words);
    }
};

QTEST_GUILESS_MAIN(TestFormulaSpeech)
#include "tst_core_formulaspeech.moc"
