// SPDX-License-Identifier: GPL-3.0-or-later
// The sum, product and difference screens and their result windows: worked
// examples, the windows' look and placement, a window refilled while open,
// and a large product that stays viewable.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "calctest.h"
#include "core/workspace.h"
#include "uitest.h"

using namespace calctest;

namespace {

// Names the operation a data row is about. Through screenOf() it picks the widgets to drive and
// the window to expect, so one test body serves the three screens.
enum class Op { Sum, Product, Difference };

// Filled as an aggregate in screenOf(), so the order of the fields has to match the order of the
// values there. The strings are widget names for lookups; the window pointer belongs to the
// current window set, so a copy must not outlive the test row that fetched it.
struct OpScreen {
    const char *menu;
    // create() expects this button to be disabled once the grids have been made, and takes that as
    // the sign of success.
    const char *create;
    // Disabled after a result has been shown, but left enabled when a cell was empty, so that the
    // user can fill it in and press again.
    const char *result;
    const char *gridA;
    const char *gridB;
    // Whether the two input grids can still be edited once the result is shown. It is true for the
    // sum alone; results() checks both grids against it.
    bool inputsStayEditable;
    ResultWindow *window;
    // The window title, while the next field is the text of the label inside the window. Both are
    // UTF-8 literals, so they are compared through QString::fromUtf8.
    const char *caption;
    const char *title;
};

// Reads the window pointer from windowSet on each call, so init() must have opened the set first.
OpScreen screenOf(Op op)
{
    switch (op) {
    case Op::Sum:
        // The main window's second sum grid has the same name, StringGrid7, as the output grid
        // inside the result windows. A lookup therefore has to start from the right window:
        // mainWindow()->grid() for the input, child<StringGrid>(s.window, ...) for the result.
        return {"N8",
                "BitBtn40",
                "BitBtn39",
                "StringGrid6",
                "StringGrid7",
                true,
                windowSet->sumWindow(),
                "Сумма матриц",
                "Сумма матриц A и B:"};
    case Op::Product:
        return {"N9",
                "BitBtn45",
                "BitBtn46",
                "StringGrid8",
                "StringGrid9",
                false,
                windowSet->productWindow(),
                "Произведение матриц",
                "Произведение матриц A и B:"};
    // Leaves the switch for the return below it, so that every path returns a value. Without a
    // default label a compiler can still warn about an enumerator that has no case.
    case Op::Difference: break;
    }
    return {"N10",
            "BitBtn53",
            "BitBtn55",
            "StringGrid10",
            "StringGrid11",
            false,
            windowSet->differenceWindow(),
            "Разность матриц",
            "Разность матриц A и B:"};
}

// Types the dimensions of A (rows x cols) and, for the product, the columns
// of B; A's columns are then B's rows.
bool create(Op op, int rows, int cols, int colsB = 0)
{
    const OpScreen s = screenOf(op);
    // The screen has to be open before its fields are typed into. Entering it again is also how a
    // test starts a second calculation in the same window set.
    enterScreen(s.menu);
    bool typed = false;
    switch (op) {
    case Op::Sum:
        // The first field takes the columns and the second the rows, as on the difference screen;
        // swapping them would go unnoticed with square matrices. colsB is ignored here, so
        // results() can pass it for every operation.
        typed = type("Edit10", QString::number(cols)) && type("Edit11", QString::number(rows));
        break;
    case Op::Product:
        // The product has three fields: A's rows, the shared inner size, then B's columns. A 2 x 3
        // by 3 x 2 product is typed as 2, 3 and 2.
        typed = type("Edit13", QString::number(rows)) && type("Edit12", QString::number(cols)) &&
                type("Edit14", QString::number(colsB));
        break;
    case Op::Difference:
        typed = type("Edit15", QString::number(cols)) && type("Edit16", QString::number(rows));
        break;
    }
    click(s.create);
    // The click happens even if typing failed, so both conditions are needed: a button disabled
    // for another reason must not hide a field that refused its number.
    return typed && !mainWindow()->button(s.create)->isEnabled();
}

}  // namespace

// Lets QTest's data columns hold an Op. The macro specialises a template, so it has to stand
// outside the unnamed namespace and before the first addColumn<Op>.
Q_DECLARE_METATYPE(Op)

class TestCalculatorWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, not once per test function. A row thus starts with new windows,
    // and disabled buttons, old results and moved windows do not carry over.
    void init()
    {
        openWindowSet();
        QVERIFY(activateMainWindow());
    }
    // QTest calls this after a failed row too, so a failure does not leave windows open for the
    // next one.
    void cleanup() { closeWindowSet(); }

    // A matrix is a list of rows whose cells are separated by one space, with a decimal comma. The
    // numbering column holds the row headers, a slash and the column headers, so "1 2 / 1 2 3"
    // belongs to a 2 x 3 result.
    void results_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("numbering");
        // Worked by cell: 1 + 0,5 = 1,5, 2 - 2 = 0, 3 + 10 = 13 and 4 + 0 = 4.
        QTest::newRow("sum 2 x 2")
            << Op::Sum << QStringList{"1 2", "3 4"} << QStringList{"0,5 -2", "10 0"}
            << QStringList{"1,5 0", "13 4"} << "1 2 / 1 2";
        QTest::newRow("sum one row") << Op::Sum << QStringList{"1 2 3"} << QStringList{"1 1 -3"}
                                     << QStringList{"2 3 0"} << "1 / 1 2 3";
        QTest::newRow("sum noise")
            << Op::Sum << QStringList{"0"} << QStringList{"0,1"} << QStringList{"0,1"} << "1 / 1";
        // The first cell is 1*7 + 2*9 + 3*11 = 58 and the last is 4*8 + 5*10 + 6*12 = 154.
        QTest::newRow("product 2x3 by 3x2")
            << Op::Product << QStringList{"1 2 3", "4 5 6"} << QStringList{"7 8", "9 10", "11 12"}
            << QStringList{"58 64", "139 154"} << "1 2 / 1 2";
        QTest::newRow("product row by column")
            << Op::Product << QStringList{"1 2 3"} << QStringList{"4", "5", "6"}
            << QStringList{"32"} << "1 / 1";
        QTest::newRow("product column by row")
            << Op::Product << QStringList{"1", "2"} << QStringList{"3 4 5"}
            << QStringList{"3 4 5", "6 8 10"} << "1 2 / 1 2 3";
        QTest::newRow("product halves")
            << Op::Product << QStringList{"0,5 0", "0 0,5"} << QStringList{"0,5 0", "0 0,5"}
            << QStringList{"0,25 0", "0 0,25"} << "1 2 / 1 2";
        // No two of the three sizes are equal, so a mix-up of rows, inner size and columns shows.
        // A's last row is 1 1, so the result's last row is the sum of B's rows: 1 + 5 = 6 up to 4
        // + 8 = 12.
        QTest::newRow("product 3x2 by 2x4")
            << Op::Product << QStringList{"1 0", "0 1", "1 1"} << QStringList{"1 2 3 4", "5 6 7 8"}
            << QStringList{"1 2 3 4", "5 6 7 8", "6 8 10 12"} << "1 2 3 / 1 2 3 4";
        QTest::newRow("difference 2 x 3")
            << Op::Difference << QStringList{"5 7 9", "1 2 3"} << QStringList{"1 2 3", "4 5 6"}
            << QStringList{"4 5 6", "-3 -3 -3"} << "1 2 / 1 2 3";
        QTest::newRow("difference of equals")
            << Op::Difference << QStringList{"-1,5 2"} << QStringList{"-1,5 2"}
            << QStringList{"0 0"} << "1 / 1 2";
        QTest::newRow("difference 0,3 - 0,1")
            << Op::Difference << QStringList{"0,3"} << QStringList{"0,1"} << QStringList{"0,2"}
            << "1 / 1";
        QTest::newRow("difference -2,5 - 2,5")
            << Op::Difference << QStringList{"-2,5"} << QStringList{"2,5"} << QStringList{"-5"}
            << "1 / 1";
        // Exact: with doubles each of these showed binary noise
        // (0,100000000000023, 0,299999999999997 and 0,199999999999999,
        // -47,5700000000001, 0,100000000000023, INF and -INF, INF and 0).
        QTest::newRow("difference 1000,1 - 1000")
            << Op::Difference << QStringList{"1000,1"} << QStringList{"1000"} << QStringList{"0,1"}
            << "1 / 1";
        QTest::newRow("difference 100,3 - 100")
            << Op::Difference << QStringList{"100,3 10,2"} << QStringList{"100 10"}
            << QStringList{"0,3 0,2"} << "1 / 1 2";
        QTest::newRow("sum 952 + -999,57")
            << Op::Sum << QStringList{"952"} << QStringList{"-999,57"} << QStringList{"-47,57"}
            << "1 / 1";
        // Here the cancellation happens inside one cell's sum: 1000,1*1 + (-1)*1000 = 0,1.
        QTest::newRow("product 1000,1 - 1000")
            << Op::Product << QStringList{"1000,1 -1"} << QStringList{"1", "1000"}
            << QStringList{"0,1"} << "1 / 1";
        QTest::newRow("sum beyond the double range")
            << Op::Sum << QStringList{"1E308 -1,79769313486232E308"}
            << QStringList{"1E308 -1,79769313486232E308"}
            << QStringList{"2E308 -3,59538626972464E308"} << "1 / 1 2";
        // The zeros in B keep the two magnitudes apart: the first cell is 1E200*1E200 = 1E400 and
        // the second 1E-200*1E-200 = 1E-400.
        QTest::newRow("product beyond the double range")
            << Op::Product << QStringList{"1E200 1E-200"} << QStringList{"1E200 0", "0 1E-200"}
            << QStringList{"1E400 1E-400"} << "1 / 1 2";
        // One rounding, a tie away from zero: 0,1234567890123455 and
        // -2,000000000000005 exactly, 16 digits each (doubles showed -2 for
        // the second).
        QTest::newRow("sum ties") << Op::Sum << QStringList{"0,1234567890123 -2"}
                                  << QStringList{"0,0000000000000455 -0,000000000000005"}
                                  << QStringList{"0,123456789012346 -2,00000000000001"}
                                  << "1 / 1 2";
        // Where the scientific form begins: 15 integer digits, and below 0,0001.
        QTest::newRow("sum to 999999999999999 and 1E15")
            << Op::Sum << QStringList{"999999999999999 999999999999999 999999999999999"}
            << QStringList{"0,4 0,5 1"} << QStringList{"999999999999999 1E15 1E15"} << "1 / 1 2 3";
        // 0,0002 - 0,0001 is exactly 0,0001 and keeps the plain form; 0,0001 - 0,00001 = 0,00009
        // is below it and becomes 9E-5.
        QTest::newRow("difference to 0,0001 and 9E-5")
            << Op::Difference << QStringList{"0,0002 0,0001"} << QStringList{"0,0001 0,00001"}
            << QStringList{"0,0001 9E-5"} << "1 / 1 2";
    }
    void results()
    {
        QFETCH(Op, op);
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(QStringList, expected);
        QFETCH(QString, numbering);
        const OpScreen s = screenOf(op);
        // The sizes to type come from the data itself: rows from the list's length, columns from
        // the cells of its first row. The rows of one matrix must therefore be equally long.
        const int rows = int(a.size());
        const int cols = int(a[0].split(' ').size());
        const int colsB = int(b[0].split(' ').size());
        QVERIFY(create(op, rows, cols, colsB));
        StringGrid *ga = mainWindow()->grid(s.gridA);
        StringGrid *gb = mainWindow()->grid(s.gridB);
        // QSize is width by height, so columns come first. For the product this also proves that B
        // received A's column count as its rows: in the 2 x 3 by 3 x 2 case B is 2 wide and 3
        // high.
        QCOMPARE(QSize(gb->bodyCols(), gb->bodyRows()), QSize(colsB, int(b.size())));
        fill(ga, a);
        fill(gb, b);
        QVERIFY(!s.window->isVisible());
        click(s.result);
        QVERIFY(s.window->isVisible());
        QCOMPARE(s.window->windowTitle(), QString::fromUtf8(s.caption));
        QCOMPARE(child<QLabel>(s.window, "Label50")->text(), QString::fromUtf8(s.title));
        StringGrid *out = child<StringGrid>(s.window, "StringGrid7");
        QCOMPARE(body(out), expected);
        // The qualification is needed: the fetched variable numbering hides the function of the
        // same name.
        QCOMPARE(calctest::numbering(out), numbering);
        QVERIFY(out->isReadOnly());
        QVERIFY(!mainWindow()->button(s.result)->isEnabled());
        QCOMPARE(ga->isReadOnly(), !s.inputsStayEditable);
        QCOMPARE(gb->isReadOnly(), !s.inputsStayEditable);
        // Calculating must leave A's texts as they were entered.
        QCOMPARE(body(ga), a);
        // The main window stays usable beside the window.
        QVERIFY(!s.window->isModal());
        QVERIFY(mainWindow()->isEnabled());
    }

    // What is copied and what a screen reader reads is the shown text.
    void copiedAndReadAsShown()
    {
        const OpScreen s = screenOf(Op::Difference);
        QVERIFY(create(Op::Difference, 1, 2));
        // The cells give 1000,1 - 1000 = 0,1 and 1E308 + 1E308 = 2E308, one that doubles would
        // show with noise and one beyond their range.
        fill(mainWindow()->grid(s.gridA), QStringList{"1000,1 1E308"});
        fill(mainWindow()->grid(s.gridB), QStringList{"1000 -1E308"});
        click(s.result);
        StringGrid *out = child<StringGrid>(s.window, "StringGrid7");
        QCOMPARE(body(out), QStringList{"0,1 2E308"});
        // Keyboard focus needs an active window; without the wait the copy shortcut below could go
        // to another window or to none.
        QApplication::setActiveWindow(s.window);
        QVERIFY(QTest::qWaitForWindowActive(s.window));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(out);
        QVERIFY(a && a->tableInterface());
        QCOMPARE(a->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("0,1"));
        QCOMPARE(a->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("2E308"));
        // A click followed by a shift-click selects the range between the two cells. The shortcut
        // then goes to whichever widget took the focus from the clicks.
        clickCell(out, {0, 0});
        clickCell(out, {0, 1}, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        // Cells of one row are joined by a tab, so that they paste into separate columns.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,1\t2E308"));
    }

    // Both of the sum's matrices take a minus and a comma as typed: a filter
    // that dropped them turned -1,5 into 15 and 0,1 + 0,2 into 1,2.
    void sumGridsTakeSignedDecimals()
    {
        QVERIFY(create(Op::Sum, 1, 1));
        StringGrid *ga = mainWindow()->grid("StringGrid6");
        StringGrid *gb = mainWindow()->grid("StringGrid7");
        // The text is typed key by key through the cell's editor, since a key filter is not put to
        // the test by setting the text directly.
        QVERIFY(typeCell(ga, {0, 0}, "-1,5"));
        // Until the editor is committed the typed text is not yet the cell's, so reading the grid
        // first would see the old value.
        ga->commitOpenEditor();
        QCOMPARE(ga->text({0, 0}), QStringLiteral("-1,5"));
        QVERIFY(typeCell(gb, {0, 0}, "0,25"));
        gb->commitOpenEditor();
        QCOMPARE(gb->text({0, 0}), QStringLiteral("0,25"));
        // -1,5 + 0,25 = -1,25. With the minus lost in A the sum would read 1,75.
        click("BitBtn39");
        QCOMPARE(body(child<StringGrid>(windowSet->sumWindow(), "StringGrid7")),
                 QStringList{"-1,25"});
    }

    // The result windows are owned by the main window: the window manager
    // keeps them above it, also when it comes back from an exercise.
    void resultWindowStaysWithTheMainWindow()
    {
        QVERIFY(create(Op::Sum, 1, 1));
        fill(mainWindow()->grid("StringGrid6"), {"1"});
        fill(mainWindow()->grid("StringGrid7"), {"2"});
        click("BitBtn39");
        ResultWindow *w = windowSet->sumWindow();
        QVERIFY(w->isVisible());
        // A widget has a window handle only once its native window exists, hence the check after
        // showing it and before the handle is used.
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->transientParent(), mainWindow()->windowHandle());
        // The about window has not been shown here, so its owner is checked through the widget
        // parent, which needs no native window.
        QCOMPARE(windowSet->aboutWindow()->parentWidget(), mainWindow());

        enterScreen("N18");  // an exercise hides the main window
        QVERIFY(windowSet->scalarExercise()->isVisible());
        QTest::mouseClick(child<QPushButton>(windowSet->scalarExercise(), "BitBtn2"),
                          Qt::LeftButton);
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowHandle()->transientParent(), mainWindow()->windowHandle());
        QCOMPARE(body(child<StringGrid>(w, "StringGrid7")), QStringList{"3"});
    }

    // An empty cell in B with A complete: the window stays hidden.
    void emptyCellInTheSecondGrid_data()
    {
        // Three other tests call this function for their own data, so a row added here also runs
        // in placement, openWindowIsRefilled and longResultsAreShownWhole.
        QTest::addColumn<Op>("op");
        QTest::newRow("sum") << Op::Sum;
        QTest::newRow("product") << Op::Product;
        QTest::newRow("difference") << Op::Difference;
    }
    void emptyCellInTheSecondGrid()
    {
        QFETCH(Op, op);
        const OpScreen s = screenOf(op);
        QVERIFY(create(op, 2, 2, 2));
        fill(mainWindow()->grid(s.gridA), {"1 2", "3 4"});
        // The underscore marks the empty cell, row 1 and column 0 of B. The cells before it are
        // filled, which the workspace checks at the end rely on.
        fill(mainWindow()->grid(s.gridB), {"5 6", "_ 8"});
        click(s.result);
        const auto boxes = boxWatch->take();
        // Exactly one message must appear, and the focus must then be in the grid that lacks the
        // value.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kEmpty);
        QCOMPARE(focusName(), QString::fromLatin1(s.gridB));
        QVERIFY(!s.window->isVisible());
        QVERIFY(mainWindow()->button(s.result)->isEnabled());
        // The values read before the gap have been stored: A up to its last cell, and B's first
        // row, which ends in 6.
        QCOMPARE(workspace().a(1, 1), num::Decimal(4));
        QCOMPARE(workspace().b(0, 1), num::Decimal(6));
    }

    // The product and difference windows' first five rows are 24, 22, 24, 24
    // and 23 pixels high, the rest 24; the sum's are even.
    void rowHeights_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<int>>("heights");  // fixed row, then body rows
        QTest::newRow("sum") << Op::Sum << QList<int>{24, 24, 24, 24, 24, 24, 24};
        QTest::newRow("product") << Op::Product << QList<int>{24, 22, 24, 24, 23, 24, 24};
        QTest::newRow("difference") << Op::Difference << QList<int>{24, 22, 24, 24, 23, 24, 24};
    }
    void rowHeights()
    {
        QFETCH(Op, op);
        QFETCH(QList<int>, heights);
        const OpScreen s = screenOf(op);
        // The first entry is the header's height, so seven heights mean six body rows.
        const int rows = int(heights.size()) - 1;
        QVERIFY(create(op, rows, 1, 1));
        fillAll(mainWindow()->grid(s.gridA), rows, 1);
        // A is 6 x 1 here. For the product B needs as many rows as A has columns, which is 1; for
        // the other two it has A's shape.
        fillAll(mainWindow()->grid(s.gridB), op == Op::Product ? 1 : rows, 1);
        click(s.result);
        StringGrid *out = child<StringGrid>(s.window, "StringGrid7");
        QList<int> seen{out->horizontalHeader()->height()};
        for (int r = 0; r < rows; ++r)
            seen << out->verticalHeader()->sectionSize(r);
        QCOMPARE(seen, heights);
        // The grid lies in the window below its caption, whose text is whole.
        QLabel *caption = child<QLabel>(s.window, "Label50");
        const QFontMetrics fm(caption->font());
        // geometry() is relative to the parent widget, so these comparisons hold while the grid
        // and the caption are direct children of the window.
        QVERIFY(s.window->rect().contains(out->geometry()));
        QVERIFY(s.window->rect().contains(caption->geometry()));
        QVERIFY2(fm.horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
                 qPrintable(caption->text()));
        QVERIFY(fm.height() <= caption->contentsRect().height());
        QVERIFY(out->geometry().top() > caption->geometry().bottom());
    }

    // First shown centred on the main window; later where it was left, filled
    // with the new result.
    void placement_data() { emptyCellInTheSecondGrid_data(); }
    void placement()
    {
        QFETCH(Op, op);
        const OpScreen s = screenOf(op);
        QVERIFY(create(op, 1, 1, 1));
        fill(mainWindow()->grid(s.gridA), {"2"});
        fill(mainWindow()->grid(s.gridB), {"3"});
        click(s.result);
        // The frame's size and position are dependable only after the window system has shown the
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(s.window));
        const QPoint offCentre =
            s.window->frameGeometry().center() - mainWindow()->frameGeometry().center();
        // Allows for rounding when the sizes of the two frames differ by an odd number of pixels.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        // Away from the centre on both axes, so a window that is centred again on reopening cannot
        // pass by chance.
        const QPoint moved = s.window->pos() + QPoint(-40, 25);
        s.window->move(moved);
        s.window->close();
        QVERIFY(!s.window->isVisible());

        QVERIFY(activateMainWindow());
        QVERIFY(create(op, 1, 2, 1));
        fill(mainWindow()->grid(s.gridA), {"5 1"});
        fill(mainWindow()->grid(s.gridB),
             op == Op::Product ? QStringList{"1", "1"} : QStringList{"1 1"});
        click(s.result);
        QVERIFY(s.window->isVisible());
        QCOMPARE(s.window->pos(), moved);
        // The second result is a different one: 5 + 1 = 6 and 1 + 1 = 2, or 5*1 + 1*1 = 6, or 5 -
        // 1 = 4 and 1 - 1 = 0.
        QCOMPARE(body(child<StringGrid>(s.window, "StringGrid7")),
                 QStringList{op == Op::Sum       ? "6 2"
                             : op == Op::Product ? "6"
                                                 : "4 0"});
    }

    // Left open, the window shows the next result in the next shape and comes
    // to the front.
    void openWindowIsRefilled_data() { emptyCellInTheSecondGrid_data(); }
    void openWindowIsRefilled()
    {
        QFETCH(Op, op);
        const OpScreen s = screenOf(op);
        QVERIFY(create(op, 2, 2, 2));
        fill(mainWindow()->grid(s.gridA), {"1 2", "3 4"});
        fill(mainWindow()->grid(s.gridB), {"1 0", "0 1"});
        click(s.result);
        QVERIFY(s.window->isVisible());
        // Activation is reported asynchronously, so the check is repeated until it holds or times
        // out.
        QTRY_VERIFY(s.window->isActiveWindow());
        const QPoint where = s.window->pos();

        QVERIFY(activateMainWindow());
        // The shape changes from 2 x 2 to 1 x 3, or to 1 x 1 for the product, so leftover rows,
        // columns or headers would show up in the comparisons below.
        QVERIFY(create(op, 1, 3, 1));
        fill(mainWindow()->grid(s.gridA), {"1 2 3"});
        fill(mainWindow()->grid(s.gridB),
             op == Op::Product ? QStringList{"1", "1", "1"} : QStringList{"3 2 1"});
        click(s.result);
        QTRY_VERIFY(s.window->isActiveWindow());
        StringGrid *out = child<StringGrid>(s.window, "StringGrid7");
        const QStringList expected{op == Op::Sum ? "4 4 4" : op == Op::Product ? "6" : "-2 0 2"};
        QCOMPARE(body(out), expected);
        QCOMPARE(calctest::numbering(out),
                 op == Op::Product ? QStringLiteral("1 / 1") : QStringLiteral("1 / 1 2 3"));
        QCOMPARE(s.window->pos(), where);
    }

    // A 99 x 99 product is complete, and its last cell can be scrolled into view.
    // A result is never cut: each column of a result grid is as wide as its
    // longest value (in a 64-px column 300000000000000 read as "3000000").
    void longResultsAreShownWhole_data() { emptyCellInTheSecondGrid_data(); }
    void longResultsAreShownWhole()
    {
        QFETCH(Op, op);
        QVERIFY(create(op, 1, 2, 1));
        const OpScreen s = screenOf(op);
        fill(mainWindow()->grid(s.gridA), op == Op::Product
                                              ? QStringList{"300000000000000 1"}
                                              : QStringList{"300000000000000 99999,9999999999"});
        // B leaves A's values unchanged: adding or subtracting 0 gives the same text, and
        // 300000000000000*1 + 1*0 is the first value again. One expectation thus serves every
        // operation.
        fill(mainWindow()->grid(s.gridB),
             op == Op::Product ? QStringList{"1", "0"} : QStringList{"0 0"});
        click(s.result);
        StringGrid *out = child<StringGrid>(s.window, "StringGrid7");
        QCOMPARE(out->text({0, 0}), QStringLiteral("300000000000000"));
        QVERIFY(out->cellTextFits({0, 0}));
        // The product of a 1 x 2 and a 2 x 1 matrix has a single cell, so there is no second
        // column to check.
        if (op != Op::Product) {
            QCOMPARE(out->text({0, 1}), QStringLiteral("99999,9999999999"));
            QVERIFY(out->cellTextFits({0, 1}));
        }
    }

    void largeProductStaysViewable()
    {
        QVERIFY(create(Op::Product, 99, 99, 99));
        StringGrid *ga = mainWindow()->grid("StringGrid8");
        StringGrid *gb = mainWindow()->grid("StringGrid9");
        for (int i = 0; i < 99; ++i)
            for (int j = 0; j < 99; ++j) {
                // With i + 1 in A's rows and j + 1 in B's columns, a result cell is 99 * (row + 1)
                // * (column + 1): 99 in the first cell and 99 * 99 * 99 = 970299 in the last.
                ga->setText({i, j}, QString::number(i + 1));
                gb->setText({i, j}, QString::number(j + 1));
            }
        click("BitBtn46");
        StringGrid *out = child<StringGrid>(windowSet->productWindow(), "StringGrid7");
        QCOMPARE(QSize(out->bodyCols(), out->bodyRows()), QSize(99, 99));
        QCOMPARE(out->text({98, 98}), QString::number(99 * 99 * 99));
        QCOMPARE(out->text({0, 0}), QStringLiteral("99"));
        QVERIFY(out->isEnabled());
        // The scroll range is set when the view lays itself out, which may be after the click
        // returns; scrolling before that would have nowhere to go.
        QTRY_VERIFY(out->verticalScrollBar()->maximum() > 0);
        out->scrollTo(out->model()->index(98, 98));
        QVERIFY(out->verticalScrollBar()->value() > 0);
        QVERIFY(out->horizontalScrollBar()->value() > 0);
        // Tests that some of the last cell lies in the visible area, not that the whole of it
        // does.
        QVERIFY(out->visualRect(out->model()->index(98, 98)).intersects(out->viewport()->rect()));
    }

private:
    // rows x cols body cells of g hold 1.
    static void fillAll(StringGrid *g, int rows, int cols)
    {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                g->setText({i, j}, QStringLiteral("1"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
ZELGARIN_UITEST_MAIN(TestCalculatorWindows)
#include "tst_calculator_windows.moc"
