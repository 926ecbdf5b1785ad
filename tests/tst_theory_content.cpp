// SPDX-License-Identifier: GPL-3.0-or-later
// What the theory pages say about the product and the kinds of matrices, and
// how their main formulas are shown and read out: each page built on its own.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "theory/theory.h"
#include "widgets/look.h"
#include "widgets/memo.h"

namespace {

// A theory page built into a panel of the screen's size.
struct Page {
    explicit Page(int number)
    {
        panel.resize(969, 625);
        theory::buildPage(Screen(number), &panel);
    }
    Memo *memo(const char *name) { return panel.findChild<Memo *>(QString::fromLatin1(name)); }
    QLabel *picture(const char *name)
    {
        return panel.findChild<QLabel *>(QString::fromLatin1(name));
    }
    QWidget panel;
};

// The lines of a text block up to its first blank line.
QString firstParagraph(const Memo &m)
{
    QStringList out;
    for (const QString &line : m.lines()) {
        if (line.trimmed().isEmpty())
            break;
        out << line;
    }
    return out.join(' ');
}

QString words(QLabel *picture)
{
    return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
}

}  // namespace

class TestTheoryContent : public QObject {
    Q_OBJECT
private slots:
    // C = A·B has as many columns as B: j runs to p, and the text gives B's
    // rows and columns.
    void productRunsOverTheColumnsOfB()
    {
        Page page(6);
        Memo *text = page.memo("Memo4");
        QVERIFY(text);
        const QString all = text->lines().join(' ');
        QVERIFY2(all.contains(QStringLiteral("B из n строк и p столбцов")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("A из m строк и n столбцов")), qPrintable(all));
        const QString said = words(page.picture("Image13"));
        QVERIFY2(said.contains(QStringLiteral("сумма по ка от 1 до эн")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("и равно 1, 2, 3, и так далее, эм")),
                 qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("жи равно 1, 2, 3, и так далее, пэ")),
                 qPrintable(said));
    }

    // The picture beside the first paragraph is a column matrix; the
    // paragraph names it next to the row matrix.
    void kindsNameTheColumnMatrix()
    {
        Page page(8);
        Memo *text = page.memo("Memo2");
        QVERIFY(text);
        const QString first = firstParagraph(*text);
        QVERIFY2(first.contains(QStringLiteral("матрицей-строкой")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("из одного столбца")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("матрицей-столбцом")), qPrintable(first));
        // The four kinds are still there, one paragraph each.
        const QString all = text->lines().join(' ');
        for (const char *kind :
             {"1. ", "2. ", "3. ", "4. ", "квадратной", "диагональной", "единичной"})
            QVERIFY2(all.contains(QString::fromUtf8(kind)), kind);
    }

    // The product formula and the n-th order determinant fill their boxes
    // in height or width, whichever bounds them.
    void mainFormulasFillTheirBoxes_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("name");
        QTest::newRow("product") << 6 << "Image13";
        QTest::newRow("determinant of order n") << 7 << "Image8";
    }
    void mainFormulasFillTheirBoxes()
    {
        QFETCH(int, panel);
        QFETCH(QString, name);
        Page page(panel);
        QLabel *label = page.picture(name.toLatin1().constData());
        QVERIFY(label);
        const QSize size = label->pixmap().size();
        const QSize box = label->size();
        QVERIFY(size.width() <= box.width() && size.height() <= box.height());
        const double fill =
            std::max(double(size.width()) / box.width(), double(size.height()) / box.height());
        QVERIFY2(fill >= 0.99, qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(box.width())
                                              .arg(box.height())));
    }

    // The determinant's expansion stands on a line of its own and is read
    // after the matrix, with no stray pause after "а".
    void determinantIsReadInOrder()
    {
        Page page(7);
        const QString said = words(page.picture("Image8"));
        QVERIFY2(said.startsWith(QStringLiteral(
                     "определитель а равно определитель матрицы: первая строка а 1 1")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral(
                     "а эн эн, конец матрицы; равно а 1 1 эм 1 1 минус а 2 1 эм 2 1")),
                 qPrintable(said));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    look::loadFonts();
    TestTheoryContent tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_theory_content.moc"
