// SPDX-License-Identifier: GPL-3.0-or-later
// Formula sources read out as words for screen readers.
#include <QTest>

#include "core/formulaspeech.h"
#include "core/written.h"

// Qt Test carries table values in QVariant, so written::Text is made known to the meta-type system
// for the "text" column of spokenWorking_data() and the QFETCH that takes it back. The macro has
// to stand at global scope, ahead of both uses.
Q_DECLARE_METATYPE(written::Text)

class TestFormulaSpeech : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with speak() by the _data suffix: the table is filled first, then speak()
    // runs once for every row. Renaming one without the other breaks the link.
    void speak_data()
    {
        // QFETCH finds a column by this name and type at run time, so a change here must be
        // repeated in speak(); the compiler will not notice a mismatch.
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("words");
        // Values are streamed in the order the columns were added, source first and words second.
        // Both go through fromUtf8 because the expected words are Cyrillic literals.
        auto row = [](const char *tag, const char *latex, const char *words) {
            QTest::newRow(tag) << QString::fromUtf8(latex) << QString::fromUtf8(words);
        };
        // Indices are split into single signs, so b_{11} is "1 1" and not eleven. The last term
        // has an index without braces, which must read the same way.
        row("indices are read sign by sign", "a_{ij}+b_{11}-c_n", "а и жи плюс бэ 1 1 минус цэ эн");
        // The lower bound k=1 turns into "по ка от 1" and the upper one into "до эн". The thin
        // space is silent, and factors standing side by side get no word for multiplication.
        row("sum with its bounds", "c_{ij}=\\sum_{k=1}^{n} a_{ik}\\,b_{kj}",
            "цэ и жи равно сумма по ка от 1 до эн а и ка бэ ка жи");
        // Both the wide space and the row break become a semicolon that swallows the comma before
        // it: "1,\qquad" gives "1;". The column specification and the closing full stop are not
        // read.
        row("array rows and a wide space",
            "x=1,\\qquad\\begin{array}{@{}l@{}}i=1,2,\\ldots,m,\\\\j=1.\\end{array}",
            "икс равно 1; и равно 1, 2, и так далее, эм; жи равно 1");
        // A row of dots is read as "и так далее" without its argument 3, and the row after it is
        // called the last one, since its number is not known.
        row("matrix rows, a row of dots, the last row",
            "A=\\begin{pmatrix}a_{11} & \\cdots & a_{1n}\\\\\\hdotsfor{3}\\\\a_{m1} & \\cdots & "
            "a_{mn}\\end{pmatrix}",
            "а равно матрица: первая строка а 1 1, и так далее, а 1 эн; и так далее; "
            "последняя строка а эм 1, и так далее, а эм эн, конец матрицы");
        // The counterpart of the row above: with no dots, even the final row gets its ordinal,
        // "третья строка". Cell separators become commas.
        row("rows without dots are numbered",
            "\\begin{pmatrix}1 & 0\\\\0 & 1\\\\5 & 5\\end{pmatrix}",
            "матрица: первая строка 1, 0; вторая строка 0, 1; третья строка 5, 5, конец матрицы");
        // Round brackets are spoken here, unlike in spokenWorking_data(), where a negative factor
        // loses them. A comma follows "конец матрицы" because the formula goes on; a matrix that
        // ends the formula has none.
        row("determinant and its expansion",
            "\\det A=\\begin{vmatrix}a_{11}\\end{vmatrix}=(-1)^{n+1}M_{n1}",
            "определитель а равно определитель матрицы: первая строка а 1 1, конец матрицы, "
            "равно скобка открывается минус 1 скобка закрывается в степени эн плюс 1 эм эн 1");
        // A superscript T means transposition and must not come out as "в степени". The two
        // multiplication signs share one wording.
        row("transposed and times", "A^{T}\\times k\\cdot a",
            "а транспонированная умножить на ка умножить на а");
        row("preamble and comments are silent",
            "% a note\n\\input{common}\n\\[\nE=1\n\\]\n\\end{document}\n", "е равно 1");
        // An unknown command vanishes, but the contents of its braces survive: \mathrm{y} still
        // gives "игрек".
        row("unknown commands are left out", "\\alpha x \\mathrm{y}", "икс игрек");
        // The closing brace is missing, so the reader has to stop at the end of the text and keep
        // what it has already read.
        row("unbalanced text ends quietly", "a_{1", "а 1");
    }
    // The whole string is compared, so a stray space or comma fails the row just as a wrong word
    // does.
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
        // The caption ends in "= " with nothing after it; the words must end at "равно", without a
        // trailing space.
        QTest::newRow("determinant caption") << "det A = "
                                             << "определитель а равно";
        QTest::newRow("det inside a word stays") << "detail"
                                                 << "detail";
        // Square brackets are dropped while the comma between the indices stays. The asterisk is
        // silent, whereas \cdot in speak() is read as "умножить на".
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
        // This capital is Cyrillic, although it looks just like the one in the row above. Retyping
        // it on a Latin layout would leave the look-alike untested.
        QTest::newRow("Cyrillic А") << "Исходная матрица А:"
                                    << "Исходная матрица а:";
        // Cyrillic В is read "бэ", as Latin B is, and not by its own Russian name. The lower-case
        // "и" between the letters remains a conjunction.
        QTest::newRow("Latin B and Cyrillic В alike") << "матриц A и B, матриц А и В"
                                                      << "матриц а и бэ, матриц а и бэ";
        QTest::newRow("letters in a size") << "матрицы A размера m на n"
                                           << "матрицы а размера эм на эн";
        // The same capital В that is a matrix letter two rows up is left alone here, where it
        // opens the text.
        QTest::newRow("a first-word preposition stays") << "В меню"
                                                        << "В меню";
        QTest::newRow("lower-case Cyrillic words stay") << "а из одного столбца с числом"
                                                        << "а из одного столбца с числом";
        // Only the single letter changes: "det" and the trailing "= " stay, while speakPlain()
        // turns the same input into "определитель а равно".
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
    // notation of explain's texts, worked out by hand into words. Each line
    // is built as explain builds it, its plain text beside.
    void spokenWorking_data()
    {
        QTest::addColumn<written::Text>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("words");
        using written::Line;
        using written::Op;
        // Marks a number as standing in a product. The plain text then brackets it if negative: −2
        // prints as (−2), but 5 stays 5.
        const auto factor = written::Place::Factor;
        const auto row = [](const char *tag, std::vector<Line> lines, const char *plain,
                            const char *words) {
            QTest::newRow(tag) << written::Text{std::move(lines)} << QString::fromUtf8(plain)
                               << QString::fromUtf8(words);
        };
        // element() counts rows and columns from zero, while both outputs count from one: ("c", 0,
        // 1) is c₁₂, spoken "1 2".
        row("product cell",
            {Line()
                 .element("c", 0, 1)
                 .op(Op::Equals)
                 .element("a", 0, 0)
                 .op(Op::Times)
                 .element("b", 0, 1)},
            "c₁₂ = a₁₁·b₁₂", "цэ 1 2 равно а 1 1 умножить на бэ 1 2");
        row("a negative factor loses its brackets",
            {Line()
                 .element("c", 0, 1)
                 .op(Op::Equals)
                 .letter("k")
                 .op(Op::Times)
                 .element("a", 0, 1)
                 .op(Op::Equals)
                 .number(5, factor)
                 .op(Op::Times)
                 .number(-2, factor)
                 .op(Op::Equals)
                 .number(-10)},
            "c₁₂ = k·a₁₂ = 5·(−2) = −10",
            "цэ 1 2 равно ка умножить на а 1 2 равно 5 умножить на минус 2 равно минус 10");
        // Indices that reach two digits need a comma between them: without it (1, 10) and (11, 0)
        // would both print as 110. The next two rows share this style.
        const written::IndexStyle commas = written::IndexStyle::forLargest(10);
        row("two-digit indices are numbers",
            {Line(commas)
                 .element("a", 0, 9)
                 .op(Op::Plus)
                 .element("a", 9, 0)
                 .op(Op::Equals)
                 .number("2,5")
                 .op(Op::Minus)
                 .number("0,25", factor)
                 .op(Op::Equals)
                 .number("2,25")},
            "a₁,₁₀ + a₁₀,₁ = 2,5 − 0,25 = 2,25",
            "а 1 10 плюс а 10 1 равно 2,5 минус 0,25 равно 2,25");
        // The plus signs on both sides of the ellipsis are spoken, so the listener hears that the
        // gap is part of a sum.
        row("a shortened sum",
            {Line(commas)
                 .element("c", 0, 0)
                 .op(Op::Equals)
                 .element("a", 0, 0)
                 .op(Op::Times)
                 .element("b", 0, 0)
                 .op(Op::Plus)
                 .ellipsis()
                 .op(Op::Plus)
                 .element("a", 0, 98)
                 .op(Op::Times)
                 .element("b", 98, 0)},
            "c₁,₁ = a₁,₁·b₁,₁ + … + a₁,₉₉·b₉₉,₁",
            "цэ 1 1 равно а 1 1 умножить на бэ 1 1 плюс и так далее плюс а 1 99 умножить на "
            "бэ 99 1");
        // The figures hold: 1·(−3) − 4·(−6) = −3 + 24 = 21. In speech the subtraction and the sign
        // of a factor are both "минус"; "умножить на" keeps them apart.
        row("determinant",
            {Line()
                 .letter("det")
                 .word(" ")
                 .letter("A")
                 .op(Op::Equals)
                 .element("a", 0, 0)
                 .op(Op::Times)
                 .element("M", 0, 0)
                 .op(Op::Minus)
                 .element("a", 1, 0)
                 .op(Op::Times)
                 .element("M", 1, 0)
                 .op(Op::Equals)
                 .number(1, factor)
                 .op(Op::Times)
                 .number(-3, factor)
                 .op(Op::Minus)
                 .number(4, factor)
                 .op(Op::Times)
                 .number(-6, factor)
                 .op(Op::Equals)
                 .number(21)},
            "det A = a₁₁·M₁₁ − a₂₁·M₂₁ = 1·(−3) − 4·(−6) = 21",
            "определитель а равно а 1 1 умножить на эм 1 1 минус а 2 1 умножить на эм 2 1 "
            "равно 1 умножить на минус 3 минус 4 умножить на минус 6 равно 21");
        // The power is added before the index, and the output keeps that order:
        // "транспонированная" comes ahead of "2 1".
        row("transposed element",
            {Line()
                 .letter("a")
                 .power("T")
                 .index(1, 0)
                 .op(Op::Equals)
                 .element("a", 0, 1)
                 .op(Op::Equals)
                 .number(7)},
            "aᵀ₂₁ = a₁₂ = 7", "а транспонированная 2 1 равно а 1 2 равно 7");
        row("minimum",
            {Line().letter("min").op(Op::Equals).element("a", 1, 2).op(Op::Equals).number(-5)},
            "min = a₂₃ = −5", "минимум равно а 2 3 равно минус 5");
        // word() text passes through with its own punctuation and spaces, so the trailing space
        // after the colon must be written in it.
        row("Russian words and their punctuation",
            {Line().word("из строки 3, столбца 2: ").element("a", 2, 1).op(Op::Equals).number(7)},
            "из строки 3, столбца 2: a₃₂ = 7", "из строки 3, столбца 2: а 3 2 равно 7");
        // String indices are taken as given, not shifted by one as numeric ones are: "i", "1"
        // prints ᵢ₁. The two lines are joined by a newline in both outputs.
        row("lines stay lines",
            {Line()
                 .word("где ")
                 .letter("M")
                 .index(QStringLiteral("i"), QStringLiteral("1"))
                 .word(" — определитель порядка 2, полученный из ")
                 .letter("A")
                 .word(" вычёркиванием ")
                 .letter("i")
                 .word("-й строки:"),
             Line().element("M", 0, 0).op(Op::Equals).number(4)},
            "где Mᵢ₁ — определитель порядка 2, полученный из A вычёркиванием i-й строки:\nM₁₁ = 4",
            "где эм и 1 — определитель порядка 2, полученный из а вычёркиванием и-й строки:\n"
            "эм 1 1 равно 4");
        // A quotient written with a stroke between its parts, as Cramer's
        // formulas are: the stroke is heard, or (−2)/(−3) would be "минус 2 минус 3".
        row("a quotient",
            {Line()
                 .letter("x")
                 .index(QStringLiteral("1"), QString())
                 .op(Op::Equals)
                 .letter("b")
                 .index(QStringLiteral("1"), QString())
                 .word("/")
                 .letter("a")
                 .op(Op::Equals)
                 .number(-2, factor)
                 .word("/")
                 .number(-3, factor)
                 .op(Op::Equals)
                 .number("2/3")},
            "x₁ = b₁/a = (−2)/(−3) = 2/3",
            "икс 1 равно бэ 1 делить на а равно минус 2 делить на минус 3 равно 2 делить на 3");
        // The exponent mark is spoken as a multiplication by a power of ten, with the sign of the
        // exponent heard. The plain text keeps the number as it was passed, ASCII hyphen included.
        row("exponents in words",
            {Line()
                 .element("c", 0, 0)
                 .op(Op::Equals)
                 .number("1E-5")
                 .op(Op::Plus)
                 .number("2,5E20")
                 .op(Op::About)
                 .number("2,5E20")},
            "c₁₁ = 1E-5 + 2,5E20 ≈ 2,5E20",
            "цэ 1 1 равно 1 умножить на 10 в степени минус 5 плюс 2,5 умножить на 10 в степени "
            "20 приблизительно равно 2,5 умножить на 10 в степени 20");
    }
    // Both outputs come from one Text. The plain form is compared first, and a failed QCOMPARE
    // leaves the function, so wrong plain text hides the result for the words.
    void spokenWorking()
    {
        QFETCH(written::Text, text);
        QFETCH(QString, plain);
        QFETCH(QString, words);
        QCOMPARE(text.plain(), plain);
        QCOMPARE(text.spoken(), words);
    }
};

// Runs with a core application and no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestFormulaSpeech)
#include "tst_core_formulaspeech.moc"
