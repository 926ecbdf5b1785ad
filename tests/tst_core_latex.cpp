// SPDX-License-Identifier: GPL-3.0-or-later
// The LaTeX of a working as a teacher uses it: a determinant's working by
// every method, copied and pasted into the preamble its first line names, or
// saved as a whole document, compiled with pdflatex and read back with
// pdftotext (no box off the page, no page left blank); and the layout's
// rules on small hand-made lines: words outside math, long formulas broken
// between rows, wide matrices allowed.
#include <QRandomGenerator>
#include <QTest>

#include "core/detsteps.h"
#include "core/written.h"
#include "latexbuild.h"

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

using detsteps::Method;

IntMatrix school(int order, quint32 seed)
{
    QRandomGenerator rng(seed);
    IntMatrix a(static_cast<size_t>(order), std::vector<int>(static_cast<size_t>(order)));
    for (auto &row : a)
        for (int &e : row)
            e = int(rng.bounded(-9, 10));
    return a;
}

}  // namespace

class TestLatex : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!latexbuild::available())
            QFAIL("pdflatex and pdftotext are needed: make deps installs them");
    }

    // Every method at orders 3, 4 (a reduction that swaps rows) and 10, as
    // copied and as saved: the document compiles, holds the working's words
    // as text, runs off no page's edge and leaves no page without text.
    void compiles_data()
    {
        QTest::addColumn<IntMatrix>("a");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("words");
        const IntMatrix three{{2, -3, 1}, {2, 0, -1}, {1, 4, 5}};
        // a₁₁ = 0: the reduction starts by swapping rows 1 and 2.
        const IntMatrix four{{0, 2, 1, 3}, {1, 0, 2, -1}, {3, 1, 0, 2}, {2, -1, 1, 0}};
        const IntMatrix ten = school(10, 7);
        struct Case {
            const char *name;
            const IntMatrix *a;
            Method method;
            const char *words;
        };
        const Case cases[] = {
            {"3x3, first column", &three, Method::FirstColumn, "определитель порядка 2"},
            {"3x3, along a line", &three, Method::Line, "Разложение по строке 2"},
            {"3x3, triangles", &three, Method::Sarrus, "Со знаком «+»:"},
            {"3x3, reduction", &three, Method::Gauss,
             "Из строки 2 вычли строку 1: определитель не изменился"},
            {"4x4, first column", &four, Method::FirstColumn, "определитель порядка 3"},
            {"4x4, along a line", &four, Method::Line, "Разложение по"},
            {"4x4, triangles", &four, Method::Sarrus,
             "Правило треугольников есть только для определителей порядка 3"},
            {"4x4, reduction", &four, Method::Gauss,
             "Поменяли местами строки 1 и 2: знак определителя сменился"},
            {"10x10, first column", &ten, Method::FirstColumn, "определитель порядка 9"},
            {"10x10, along a line", &ten, Method::Line, "Разложение по"},
            {"10x10, triangles", &ten, Method::Sarrus, "а у этой матрицы порядок 10"},
            {"10x10, reduction", &ten, Method::Gauss, "определитель не изменился"},
        };
        for (const Case &c : cases)
            for (const bool whole : {false, true})
                QTest::newRow((QByteArray(c.name) + (whole ? ", saved" : ", pasted")).constData())
                    << *c.a << int(c.method) << whole << u(c.words);
    }
    void compiles()
    {
        QFETCH(IntMatrix, a);
        QFETCH(int, method);
        QFETCH(bool, whole);
        QFETCH(QString, words);
        const int order = int(a.size());
        const worksheet::Sheet sheet =
            detsteps::solve(Method(method), a, order, detsteps::propose(a, order).line);
        const QString title = u("Определитель матрицы");
        const QString subtitle = u("Способ решения: ") + detsteps::methodName(Method(method));
        QString document;
        if (whole) {
            document = *written::latexDocument(title, subtitle, sheet);
        } else {
            const QString copy = *written::latexCopy(title, subtitle, sheet);
            QVERIFY2(copy.startsWith(u("% \\usepackage[T2A]{fontenc} \\usepackage[utf8]{inputenc} "
                                       "\\usepackage[russian]{babel} \\usepackage{amsmath}\n")),
                     qPrintable(copy.left(200)));
            document = latexbuild::pasted(copy);
        }
        const latexbuild::Result r = latexbuild::compile(document);
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        QVERIFY2(r.text.contains(words), qPrintable(r.text.left(3000)));
        if (whole)
            QVERIFY(r.pages.value(0).startsWith(title + u(" ") + subtitle));
        QVERIFY2(latexbuild::overfull(r.log).isEmpty(), qPrintable(latexbuild::overfull(r.log)));
        // One display that cannot break would leave a page with nothing but its number.
        for (qsizetype i = 0; i < r.pages.size(); ++i)
            QVERIFY2(r.pages[i].size() > 40,
                     qPrintable(QString::number(i + 1) + u(": ") + r.pages[i]));
    }

    // Where each line goes: a line that opens with words is a paragraph
    // with its formulas in $…$; one that opens with a formula a row of an
    // align*, aligned at its first "="; a sum too long for the page goes on
    // in rows of its own, at the alignment point and a quad in.
    void layout()
    {
        using written::Op;
        worksheet::Sheet sheet;
        sheet.add(sheet.line().word("Умножили строку 2 на ").number(-3).word(": \"готово\""));
        written::Line sum = sheet.line();
        sum.letter("det").word(" ").letter("A").op(Op::Equals);
        // 12 terms of "a₁₂·M₁₂ + " (10 characters each): 120 in all.
        for (int k = 0; k < 12; ++k) {
            if (k > 0)
                sum.op(Op::Plus);
            sum.element("a", 0, 1).op(Op::Times).element("M", 0, 1);
        }
        sheet.add(sum);
        sheet.add(sheet.line().element("M", 0, 1).op(Op::Equals).number(5));
        const QString tex = written::latex(sheet);
        QVERIFY2(tex.startsWith(
                     u("\\begingroup\\raggedright\\allowdisplaybreaks\n"
                       "Умножили строку 2 на $-3$: \\textquotedbl{}готово"
                       "\\textquotedbl{}\n\\begin{align*}\n\\det A &= a_{12}\\cdot M_{12} + ")),
                 qPrintable(tex));
        QVERIFY(tex.endsWith(u(" \\\\\nM_{12} &= 5\n\\end{align*}\n\\par\\endgroup\n")));
        const QStringList rows = tex.section(u("\\begin{align*}\n"), 1)
                                     .section(u("\n\\end{align*}"), 0, 0)
                                     .split(u(" \\\\\n"));
        // 120 characters, at most 60 a row (the widest left side, "det A ", is 6):
        // three rows of the sum, the minor's line.
        QCOMPARE(rows.size(), 4);
        for (int r = 1; r <= 2; ++r)
            QVERIFY2(rows[r].startsWith(u("&\\quad + a_{12}\\cdot M_{12}")), qPrintable(rows[r]));
        QCOMPARE(tex.count(u("a_{12}\\cdot M_{12}")), 12);
    }

    // A matrix wider than amsmath's ten columns compiles: the copy raises
    // the count itself.
    void wideMatrix()
    {
        worksheet::Sheet sheet;
        TextMatrix m(2, 12);
        for (int j = 0; j < 12; ++j) {
            m[Cell{0, j}] = QString::number(j + 1);
            m[Cell{1, j}] = QString::number(-j);
        }
        sheet.addMatrix(u("A"), m);
        const QString copy = *written::latexCopy(u("Матрица"), QString(), sheet);
        QVERIFY(copy.contains(u("\\setcounter{MaxMatrixCols}{12}")));
        const latexbuild::Result r = latexbuild::compile(latexbuild::pasted(copy));
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        QVERIFY2(r.text.contains(u("12")), qPrintable(r.text));
    }

    // A long working stops when its step says so, and is told how far it is.
    void stops()
    {
        worksheet::Sheet sheet;
        for (int i = 0; i < 1000; ++i)
            sheet.add(u("Строка %1").arg(i));
        qsizetype last = -1, total = 0;
        int calls = 0;
        const auto stopAt = [&](qsizetype at) {
            return [&, at](qsizetype done, qsizetype all) {
                last = done;
                total = all;
                ++calls;
                return done < at;
            };
        };
        QVERIFY(!written::latex(sheet, stopAt(500)));
        QVERIFY(last >= 500 && last < 1000);
        QCOMPARE(total, qsizetype(1000));
        calls = 0;
        QVERIFY(written::latex(sheet, stopAt(100000)));
        QVERIFY(calls >= 2);
        QCOMPARE(last, qsizetype(1000));
    }
};

QTEST_GUILESS_MAIN(TestLatex)
#include "tst_core_latex.moc"
