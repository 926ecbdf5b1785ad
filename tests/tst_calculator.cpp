// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's create and result steps, their messages, and the scalar screen.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "widgets/stringgrid.h"
#include "core/workspace.h"
#include "shell/mainwindow.h"
#include "calctest.h"
#include "uitest.h"

using calctest::body;
using calctest::click;
using calctest::enterScreen;
using calctest::fill;

namespace {

// Expected box text when a size field holds a zero. A missing entry, whether a field or a matrix
// cell, expects kEmpty instead, so the two texts tell which check stopped the step.
const QString kBad = QStringLiteral("Введите корректные данные");

// The scalar screen up to its Created state with the given texts.
void createScalar(const QString &cols, const QString &rows, const QString &number)
{
    // The arguments run columns, rows, number, in the order of Edit1, Edit2 and Edit3. setText
    // sends no key events, so texts such as "ab" or "-5" reach the create step whatever the fields
    // do with typed keys.
    enterScreen("N5");
    mainWindow()->edit("Edit1")->setText(cols);
    mainWindow()->edit("Edit2")->setText(rows);
    mainWindow()->edit("Edit3")->setText(number);
    click("BitBtn25");
}

// Asks the window for its focus widget, not QApplication. QWidget::focusWidget() also answers
// while the window is not the active one, so the tests using it need no window activation;
// tabLeavesTheGrid, which asks QApplication, does.
QWidget *focused() { return mainWindow()->focusWidget(); }

}  // namespace

// Drives the calculator through its main window: a test enters a screen by its menu name, fills
// the size fields, clicks the create button, fills the input grid and clicks the result button.
// After a step it checks the message boxes collected by boxWatch, the focus, the locked or
// revealed widgets, and the numbers left in the shared workspace. Several tests first put a marker
// such as -1 or 42 into the workspace, so that a value the step did not store can be told from one
// it did.
class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    // A fresh window set, its main window shown, for every test function.
    void init() { openWindowSet(); }
    // Qt Test runs init and cleanup around each data row, not just around each function, so a row
    // never meets the widgets another row has used. A test that needs a used screen has to use it
    // twice itself.
    void cleanup() { closeWindowSet(); }

    // A create step on a screen used before starts the new matrix at its
    // first element: the first key typed goes to row 1, column 1, not to the
    // cell the last use left current.
    void createStartsAtTheFirstCell_data()
    {
        // Each row names a screen, its size fields, its create button and an input grid. The test
        // types 2 into each of the fields, so the grid has a second row to leave the current cell
        // in.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("grid");
        QTest::newRow("scalar") << "N5" << QStringList{"Edit1", "Edit2", "Edit3"} << "BitBtn25"
                                << "StringGrid1";
        QTest::newRow("sum A") << "N8" << QStringList{"Edit10", "Edit11"} << "BitBtn40"
                               << "StringGrid6";
        QTest::newRow("product B")
            << "N9" << QStringList{"Edit12", "Edit13", "Edit14"} << "BitBtn45"
            << "StringGrid9";
        QTest::newRow("determinant") << "N11" << QStringList{"Edit17"} << "BitBtn63"
                                     << "StringGrid12";
    }
    // Goes through the create step twice on one window set. The first pass leaves row 2, column 1
    // current with a 7 in it; the second pass only creates, and the checks after the loop look at
    // what that left behind.
    void createStartsAtTheFirstCell()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, grid);
        // Looked up once, before the loop: both passes must work on the same grid object, or there
        // would be no old current cell to carry over.
        StringGrid *g = mainWindow()->grid(grid.toLatin1());
        for (int use = 0; use < 2; ++use) {
            calctest::enterScreen(menu.toLatin1());
            for (const QString &f : fields)
                QVERIFY(calctest::type(f.toLatin1(), "2"));
            calctest::click(create.toLatin1());
            QVERIFY(g->isVisible());
            if (use == 0) {
                // Cells are given as {row, column} counted from 0, so {1, 0} is the second row.
                // The cell must differ from {0, 0}, or the check after the loop would pass without
                // the current cell being reset.
                QVERIFY(calctest::typeCell(g, {1, 0}, "7"));  // row 2, column 1 is left current
                g->commitOpenEditor();
                QCOMPARE(g->text({1, 0}), QStringLiteral("7"));
            }
        }
        QCOMPARE(g->currentIndex(), g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_5);  // the grid's keys, as once it has the focus
        g->commitOpenEditor();
        QCOMPARE(g->text({0, 0}), QStringLiteral("5"));
        // Row 2 held the 7 of the first pass. Empty now, it shows both that the second create step
        // cleared the old text and that the 5 did not land there.
        QVERIFY(g->text({1, 0}).isEmpty());
    }

    // The common create step on every screen that has one columns and one rows field.
    void createVerdicts_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("colsField");
        QTest::addColumn<QString>("rowsField");
        QTest::addColumn<QString>("createButton");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("box");        // expected message, or empty
        QTest::addColumn<QString>("colsAfter");  // field texts after the step
        QTest::addColumn<QString>("rowsAfter");
        QTest::addColumn<QString>("focus");  // field that has the focus, or empty
        // n and m are the columns and rows expected in the workspace afterwards; -1 is the marker
        // set before the step and means that nothing was stored.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        // Menu, columns field, rows field and create button of each screen. The product screen has
        // three size fields and the determinant screen one, so they have tests of their own. Six
        // screens with seven rows each give 42 cases.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> screens = {
            {"N5", "Edit1", "Edit2", "BitBtn25"},    {"N6", "Edit4", "Edit5", "BitBtn30"},
            {"N7", "Edit8", "Edit9", "BitBtn35"},    {"N8", "Edit10", "Edit11", "BitBtn40"},
            {"N10", "Edit15", "Edit16", "BitBtn53"}, {"N19", "Edit19", "Edit20", "BitBtn19"},
        };
        for (const auto &[menu, c, r, b] : screens) {
            // Starts a row with the four screen columns and returns it, so each call below streams
            // only the remaining eight: both texts, the box, both texts afterwards, the focus, n
            // and m. The tag is joined to the menu name, as in "N5 all empty", which keeps row
            // names distinct between screens.
            auto row = [&](const char *tag) -> QTestData & {
                return QTest::addRow("%s %s", menu, tag) << menu << c << r << b;
            };
            // The scalar screen also needs its number, so give it one everywhere.
            row("all empty") << ""
                             << "" << kEmpty << ""
                             << "" << c << -1 << -1;
            // The columns text is a good 3, yet n stays -1: both fields are checked for being
            // empty before either number is stored.
            row("rows empty") << "3"
                              << "" << kEmpty << "3"
                              << "" << r << -1 << -1;
            // Zero is found only after storing: the workspace already holds 0 and 4 when the box
            // appears. Only the zero field is emptied and given the focus; the 4 stays for the
            // user to keep.
            row("cols zero") << "0"
                             << "4" << kBad << ""
                             << "4" << c << 0 << 4;
            row("rows zero") << "1"
                             << "0" << kBad << "1"
                             << "" << r << 1 << 0;
            // "00" counts as zero by its value, not its spelling. Both fields are emptied, and the
            // focus goes to the first of them, the columns.
            row("both zero") << "00"
                             << "00" << kBad << ""
                             << "" << c << 0 << 0;
            // A leading zero is no error: the number stored is 7, while the field goes on showing
            // "07" as typed.
            row("leading zero") << "07"
                                << "2"
                                << ""
                                << "07"
                                << "2"
                                << "" << 7 << 2;
            row("2 by 3") << "2"
                          << "3"
                          << ""
                          << "2"
                          << "3"
                          << "" << 2 << 3;
        }
    }
    void createVerdicts()
    {
        QFETCH(QString, menu);
        QFETCH(QString, colsField);
        QFETCH(QString, rowsField);
        QFETCH(QString, createButton);
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QString, box);
        QFETCH(QString, colsAfter);
        QFETCH(QString, rowsAfter);
        QFETCH(QString, focus);
        QFETCH(int, n);
        QFETCH(int, m);
        writableWorkspace().rows = writableWorkspace().cols =
            -1;  // shows whether the step stored anything
        enterScreen(menu.toLatin1());
        QLineEdit *c = mainWindow()->edit(colsField.toLatin1());
        QLineEdit *r = mainWindow()->edit(rowsField.toLatin1());
        c->setText(cols);
        r->setText(rows);
        mainWindow()->edit("Edit3")->setText("5");
        click(createButton.toLatin1());

        const auto boxes = boxWatch->take();
        // The count is compared first because QCOMPARE leaves the function on a mismatch;
        // otherwise boxes[0] below could read from an empty list.
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes[0].title, QStringLiteral("Error"));
            QCOMPARE(boxes[0].icon, QMessageBox::Critical);
            QCOMPARE(boxes[0].text, box);
            QCOMPARE(focused()->objectName(), focus);
        }
        QCOMPARE(c->text(), colsAfter);
        QCOMPARE(r->text(), rowsAfter);
        QCOMPARE(workspace().cols, n);
        QCOMPARE(workspace().rows, m);
        // An empty expected text stands for success. A successful create locks both fields and its
        // own button; a refused one leaves all three usable for another try.
        const bool created = box.isEmpty();
        QCOMPARE(c->isEnabled(), !created);
        QCOMPARE(r->isEnabled(), !created);
        QCOMPARE(mainWindow()->button(createButton.toLatin1())->isEnabled(), !created);
        if (created) {
            // Searches under the parent of the columns field, so one loop serves all six screens
            // without naming their grids. Grids still hidden at this stage are skipped.
            for (StringGrid *g : c->parentWidget()->findChildren<StringGrid *>()) {
                if (!g->isVisible())
                    continue;
                QCOMPARE(g->bodyCols(), n);
                QCOMPARE(g->bodyRows(), m);
                for (int i = 0; i < m; ++i)
                    QCOMPARE(g->headerText(Qt::Vertical, i), QString::number(i + 1));
                for (int j = 0; j < n; ++j)
                    QCOMPARE(g->headerText(Qt::Horizontal, j), QString::number(j + 1));
            }
            // The matrix takes rows first, the fields columns first: for "2 by 3", cols is 2 and
            // rows is 3, so a must be 3 x 2.
            QCOMPARE(workspace().a.rows(), m);
            QCOMPARE(workspace().a.cols(), n);
        }
    }

    void productVerdicts_data()
    {
        QTest::addColumn<QString>("cols");   // Edit12, columns of A
        QTest::addColumn<QString>("rows");   // Edit13, rows of A
        QTest::addColumn<QString>("colsB");  // Edit14
        QTest::addColumn<QString>("box");
        // The fields expected to be blank after the step. Those not listed must keep their text
        // exactly, including after a refusal.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << kEmpty << QStringList{} << "Edit12";
        // The two sizes of A are filled in and kept; the focus goes to the one field that is
        // missing.
        QTest::newRow("B empty") << "1"
                                 << "2"
                                 << "" << kEmpty << QStringList{} << "Edit14";
        QTest::newRow("rows 0") << "1"
                                << "0"
                                << "1" << kBad << QStringList{"Edit13"} << "Edit13";
        QTest::newRow("cols 0") << "0"
                                << "1"
                                << "1" << kBad << QStringList{"Edit12"} << "Edit12";
        QTest::newRow("B 0") << "1"
                             << "1"
                             << "0" << kBad << QStringList{"Edit14"} << "Edit14";
        QTest::newRow("cols rows 0") << "0"
                                     << "0"
                                     << "1" << kBad << QStringList{"Edit12", "Edit13"} << "Edit12";
        QTest::newRow("rows B 0") << "1"
                                  << "0"
                                  << "0" << kBad << QStringList{"Edit13", "Edit14"} << "Edit13";
        QTest::newRow("cols B 0") << "0"
                                  << "1"
                                  << "0" << kBad << QStringList{"Edit12", "Edit14"} << "Edit12";
        // With all three zero the focus is expected in Edit13, the rows of A. In the rows above
        // with one or two zeros it is expected in the first field that was emptied.
        QTest::newRow("all 0") << "0"
                               << "0"
                               << "0" << kBad << QStringList{"Edit12", "Edit13", "Edit14"}
                               << "Edit13";
        QTest::newRow("ok") << "2"
                            << "3"
                            << "4"
                            << "" << QStringList{} << "";
    }
    void productVerdicts()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QString, colsB);
        QFETCH(QString, box);
        QFETCH(QStringList, emptied);
        QFETCH(QString, focus);
        enterScreen("N9");
        const QStringList fields{"Edit12", "Edit13", "Edit14"};
        const QStringList texts{cols, rows, colsB};
        for (int i = 0; i < 3; ++i)
            mainWindow()->edit(fields[i].toLatin1())->setText(texts[i]);
        click("BitBtn45");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        // In the "ok" row the list is empty, so this also checks that a successful create leaves
        // the three texts as they were.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(mainWindow()->edit(fields[i].toLatin1())->text(),
                     emptied.contains(fields[i]) ? QString() : texts[i]);
        if (!box.isEmpty()) {
            QCOMPARE(boxes[0].text, box);
            QCOMPARE(focused()->objectName(), focus);
            return;
        }
        // Rows of A 3, columns of A 2, columns of B 4: A is 3 x 2, B is 2 x 4.
        StringGrid *ga = mainWindow()->grid("StringGrid8");
        StringGrid *gb = mainWindow()->grid("StringGrid9");
        // QSize is used as (columns, rows) here, so a grid of 3 rows by 2 columns reads QSize(2,
        // 3). The rows of B have no field: they follow from the columns of A, which is why B has
        // 2.
        QCOMPARE(QSize(ga->bodyCols(), ga->bodyRows()), QSize(2, 3));
        QCOMPARE(QSize(gb->bodyCols(), gb->bodyRows()), QSize(4, 2));
        // The product takes its rows from A and its columns from B, so c is already sized 3 x 4 by
        // the create step, before any cell is filled.
        QCOMPARE(workspace().c.rows(), 3);
        QCOMPARE(workspace().c.cols(), 4);
        QVERIFY(!mainWindow()->button("BitBtn45")->isEnabled());
        QVERIFY(mainWindow()->button("BitBtn46")->isVisible());
    }

    void determinantCreate_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << "" << kEmpty << "";
        QTest::newRow("zero") << "00" << kBad << "";
        QTest::newRow("three") << "3"
                               << ""
                               << "3";
    }
    // One field gives the order of a square matrix, so a single number must set both dimensions of
    // the grid: "3" gives 3 x 3.
    void determinantCreate()
    {
        QFETCH(QString, order);
        QFETCH(QString, box);
        QFETCH(QString, after);
        enterScreen("N11");
        mainWindow()->edit("Edit17")->setText(order);
        click("BitBtn63");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(mainWindow()->edit("Edit17")->text(), after);
        if (!box.isEmpty()) {
            QCOMPARE(boxes[0].text, box);
            QCOMPARE(focused(), mainWindow()->edit("Edit17"));
            return;
        }
        QCOMPARE(workspace().cols, 3);
        StringGrid *g = mainWindow()->grid("StringGrid12");
        QVERIFY(g->isVisible());
        QCOMPARE(QSize(g->bodyCols(), g->bodyRows()), QSize(3, 3));
        QVERIFY(mainWindow()->label("Label80")->isVisible());
        QVERIFY(mainWindow()->button("BitBtn64")->isVisible());
        QVERIFY(!mainWindow()->button("BitBtn63")->isEnabled());
    }

    void swapCreateRevealsItsChoice()
    {
        enterScreen("N19");
        mainWindow()->edit("Edit19")->setText("3");
        mainWindow()->edit("Edit20")->setText("2");
        click("BitBtn19");
        // The names cover labels, fields, radio buttons, a grid and a button, so they are looked
        // up as plain QWidget. Passing the name to QVERIFY2 tells which of them stayed hidden.
        for (const char *name : {"Label85", "Label86", "Label19", "Edit21", "Edit22",
                                 "RadioButton9", "RadioButton10", "StringGrid13", "BitBtn20"})
            QVERIFY2(mainWindow()->findChild<QWidget *>(name)->isVisible(), name);
        // The result grid is already sized and numbered by the create step, though it stays
        // hidden. Header index 1 shows "2" and index 2 shows "3", because the numbering starts at
        // 1.
        StringGrid *result = mainWindow()->grid("StringGrid14");
        QVERIFY(!result->isVisible());
        QCOMPARE(QSize(result->bodyCols(), result->bodyRows()), QSize(3, 2));
        QCOMPARE(result->headerText(Qt::Vertical, 1), QStringLiteral("2"));
        QCOMPARE(result->headerText(Qt::Horizontal, 2), QStringLiteral("3"));
    }

    // Text that is not a number reaches the default error handler: the title
    // is the program's, the icon a stop sign, the message gets a full stop.
    void conversionErrors_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        // n, m and k are the columns, rows and factor expected in the workspace after the failure.
        // A -1 marks a value the step did not get to, so the three together show how far it went.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("k");
        QTest::newRow("cols text") << "ab"
                                   << "2"
                                   << "1"
                                   << "'ab' is not a valid integer value." << -1 << -1 << -1;
        // The columns are converted and stored before the rows are looked at, so the 3 remains
        // although the step fails on "x".
        QTest::newRow("rows text") << "3"
                                   << "x"
                                   << "1"
                                   << "'x' is not a valid integer value." << 3 << -1 << -1;
        // 2147483648 is one more than the largest signed 32-bit integer, 2147483647. Digits alone
        // are therefore not enough, and the message is the same as for text that is no number.
        QTest::newRow("number too big")
            << "2"
            << "2"
            << "2147483648"
            << "'2147483648' is not a valid integer value." << 2 << 2 << -1;
        // -5 is a valid integer and not zero, so it passes the conversion and the zero check. All
        // three values are stored before the step fails with a range error, hence k is 1 and not
        // -1.
        QTest::newRow("negative rows") << "2"
                                       << "-5"
                                       << "1"
                                       << "Range check error." << 2 << -5 << 1;
        QTest::newRow("negative cols") << "-1"
                                       << "2"
                                       << "1"
                                       << "Range check error." << -1 << 2 << 1;
    }
    void conversionErrors()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QString, number);
        QFETCH(QString, message);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(int, k);
        // All three are marked before the create step, since the expected values tell a stored
        // number from an untouched one by the -1.
        writableWorkspace().rows = writableWorkspace().cols = writableWorkspace().factor = -1;
        createScalar(cols, rows, number);
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Зелгарин матриц"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(workspace().cols, n);
        QCOMPARE(workspace().rows, m);
        QCOMPARE(workspace().factor, k);
        // The screen stays Empty: nothing built, everything still editable.
        for (const char *f : {"Edit1", "Edit2", "Edit3"})
            QVERIFY(mainWindow()->edit(f)->isEnabled());
        QVERIFY(mainWindow()->button("BitBtn25")->isEnabled());
        QVERIFY(!mainWindow()->grid("StringGrid1")->isVisible());
        QVERIFY(!mainWindow()->button("BitBtn26")->isVisible());
        // Corrected, the same screen goes on.
        mainWindow()->edit("Edit1")->setText("1");
        mainWindow()->edit("Edit2")->setText("1");
        mainWindow()->edit("Edit3")->setText("1");
        click("BitBtn25");
        QVERIFY(mainWindow()->grid("StringGrid1")->isVisible());
    }

    // Shows the order of the checks on one screen: first whether a field is empty, then whether a
    // size is zero, and only after that is the factor stored. The 42 put in beforehand must
    // outlast both refusals.
    void scalarNumberIsCheckedLast()
    {
        writableWorkspace().factor = 42;
        createScalar("0", "2", "");
        auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kEmpty);
        QCOMPARE(focused(), mainWindow()->edit("Edit3"));
        // The zero is already there but not yet reported: the empty number field comes first, so
        // Edit1 keeps its "0" until the next try.
        QCOMPARE(mainWindow()->edit("Edit1")->text(), QStringLiteral("0"));
        // With the number given, the zero is reported and k keeps its value.
        mainWindow()->edit("Edit3")->setText("5");
        click("BitBtn25");
        // Only the box of the second click is expected here, so the first take() must have emptied
        // the list.
        boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kBad);
        QCOMPARE(focused(), mainWindow()->edit("Edit1"));
        QVERIFY(mainWindow()->edit("Edit1")->text().isEmpty());
        QCOMPARE(workspace().factor, 42);
    }

    void scalarResults_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("number");
        // One string for each matrix row, with cells separated by spaces and a comma as the
        // decimal sign. The expected result is written in the same form.
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("times 2") << "3"
                                 << "2"
                                 << "2" << QStringList{"1 -2 0,5", "4 5 6"}
                                 << QStringList{"2 -4 1", "8 10 12"};
        // Negative cells times 0 must show "0", never "-0".
        QTest::newRow("times 0") << "2"
                                 << "3"
                                 << "0" << QStringList{"-1 2", "-0,5 -3", "7 -8"}
                                 << QStringList{"0 0", "0 0", "0 0"};
        // Multiplying by 1 still rewrites the numbers in their shortest form: "007" becomes 7 and
        // "1,50" becomes 1,5.
        QTest::newRow("times 1") << "2"
                                 << "1"
                                 << "1" << QStringList{"007 1,50"} << QStringList{"7 1,5"};
        // Small values change to exponent form below 0,0001: that one is still written out, while
        // 0,00001 becomes 1E-5 and 0,000015 becomes 1,5E-5.
        QTest::newRow("tiny") << "3"
                              << "1"
                              << "1" << QStringList{"0,00001 0,0001 0,000015"}
                              << QStringList{"1E-5 0,0001 1,5E-5"};
        // Large results change to exponent form too: 200000000000000 times 10 would need 16 digits
        // written out and shows as 2E15.
        QTest::newRow("huge") << "2"
                              << "1"
                              << "10" << QStringList{"1000000000000000 200000000000000"}
                              << QStringList{"1E16 2E15"};
        // In binary doubles 3 times 0,1 comes to slightly more than 0,3; the result must be
        // exactly 0,3.
        QTest::newRow("noise") << "1"
                               << "1"
                               << "3" << QStringList{"0,1"} << QStringList{"0,3"};
        QTest::newRow("negative k") << "1"
                                    << "1"
                                    << "-3" << QStringList{"2,5"} << QStringList{"-7,5"};
        // Exact where doubles showed INF, -INF and 0,123456789012345 (the
        // tie 0,1234567890123455 is rounded away from zero).
        QTest::newRow("beyond the double range")
            << "2"
            << "1"
            << "3" << QStringList{"1E308 -1,7E308"} << QStringList{"3E308 -5,1E308"};
        QTest::newRow("a tie") << "1"
                               << "1"
                               << "1" << QStringList{"0,1234567890123455"}
                               << QStringList{"0,123456789012346"};
    }
    void scalarResults()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QString, number);
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        createScalar(cols, rows, number);
        StringGrid *in = mainWindow()->grid("StringGrid1");
        fill(in, input);
        click("BitBtn26");
        StringGrid *out = mainWindow()->grid("StringGrid2");
        QVERIFY(out->isVisible());
        QVERIFY(mainWindow()->label("Label25")->isVisible());
        QCOMPARE(body(out), expected);
        QCOMPARE(body(in), input);  // the input grid shows what was typed
        QCOMPARE(out->headerText(Qt::Vertical, 0), QStringLiteral("1"));
        QCOMPARE(out->headerText(Qt::Horizontal, 0), QStringLiteral("1"));
        // Done: both steps locked, the input read-only, a holds k * A.
        QVERIFY(!mainWindow()->button("BitBtn26")->isEnabled());
        QVERIFY(!mainWindow()->button("BitBtn25")->isEnabled());
        QVERIFY(in->isReadOnly());
        QVERIFY(out->isReadOnly());
        // The result is written over the entered matrix, so a no longer matches the input grid:
        // for "times 2" the grid still shows 1 in the first cell while a(0, 0) is 2. The split
        // takes the first cell of the first expected row.
        QCOMPARE(workspace().a(0, 0).toDisplay(), expected[0].split(' ')[0]);
    }

    void emptyCellStopsTheResultStep()
    {
        createScalar("2", "2", "3");
        StringGrid *in = mainWindow()->grid("StringGrid1");
        // An underscore stands for a cell left empty. Two are empty, {0, 1} and {1, 0}, so the
        // test can tell which one is found first when reading row by row.
        fill(in, {"4 _", "_ 1"});
        click("BitBtn26");
        auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes[0].text, kEmpty);
        QCOMPARE(focused(), in);
        // The first empty cell is the current one, ready for typing.
        QCOMPARE(in->currentIndex(), in->model()->index(0, 1));
        QVERIFY(in->selectionModel()->isSelected(in->currentIndex()));
        // The value is 4 and not 12: cells are stored as they are read, and the factor 3 is not
        // applied when the reading stops early.
        QCOMPARE(workspace().a(0, 0), num::Decimal(4));  // read before the empty cell
        QVERIFY(!mainWindow()->grid("StringGrid2")->isVisible());
        QVERIFY(mainWindow()->button("BitBtn26")->isEnabled());
        QVERIFY(!in->isReadOnly());
        // After the refusal the same grid accepts new cells and the result button works again,
        // without another create step: 3 times 4, 2, 0 and 1 gives 12, 6, 0 and 3.
        fill(in, {"4 2", "0 1"});
        click("BitBtn26");
        QCOMPARE(body(mainWindow()->grid("StringGrid2")), (QStringList{"12 6", "0 3"}));
    }

    void badCellGoesToTheDefaultHandler_data()
    {
        // Cell texts that cannot be read as numbers. The last one is refused because the decimal
        // sign is the comma, so "1.5" is not one and a half.
        QTest::addColumn<QString>("cell");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone comma") << ",";
        QTest::newRow("inner minus") << "1-2";
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("point") << "1.5";
    }
    void badCellGoesToTheDefaultHandler()
    {
        QFETCH(QString, cell);
        createScalar("2", "1", "2");
        // The good 8 comes first on purpose: it must be stored, and the current cell must then be
        // the second one, where the reading failed.
        fill(mainWindow()->grid("StringGrid1"), {"8 " + cell});
        click("BitBtn26");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Зелгарин матриц"));
        QCOMPARE(boxes[0].text, "'" + cell + "' is not a valid floating point value.");
        // The user is back in that cell, to type the number over it.
        StringGrid *in = mainWindow()->grid("StringGrid1");
        QCOMPARE(focused(), in);
        QCOMPARE(in->currentIndex(), in->model()->index(0, 1));
        QVERIFY(in->selectionModel()->isSelected(in->currentIndex()));
        // Still 8, not 16: the factor 2 is not applied once a cell has failed.
        QCOMPARE(workspace().a(0, 0), num::Decimal(8));
        QVERIFY(mainWindow()->button("BitBtn26")->isEnabled());
        QVERIFY(!mainWindow()->grid("StringGrid2")->isVisible());
    }

    void textInAnOpenCellEditorCounts()
    {
        createScalar("1", "1", "2");
        StringGrid *in = mainWindow()->grid("StringGrid1");
        in->setFocus();
        in->setCurrentIndex(in->model()->index(0, 0));
        QTest::keyClick(in, Qt::Key_2, Qt::NoModifier);  // the first key opens the editor
        auto *editor = in->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_1, Qt::NoModifier);
        QCOMPARE(editor->text(), QStringLiteral("21"));
        // The grid already reports "21" while the editor is still open, before anything has
        // committed it.
        QCOMPARE(in->text({0, 0}), QStringLiteral("21"));
        mainWindow()->button("BitBtn26")->click();  // a click that takes no focus
        // The result is 2 times 21, so the step must have counted the open editor's text.
        // button->click() moves no focus, so no loss of focus could have closed the editor first.
        QCOMPARE(body(mainWindow()->grid("StringGrid2")), QStringList{"42"});
        QVERIFY(in->isReadOnly());
    }

    // Tab from the last cell leaves a grid for the next control, with or
    // without an open editor, so the keyboard alone reaches "Результат".
    void tabLeavesTheGrid()
    {
        // QApplication::focusWidget() reports the focus of the active window only, so the window
        // has to be active before the Tab checks mean anything.
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // In a 1 x 1 matrix the only cell is also the last one, so a single Tab must leave the
        // grid.
        createScalar("1", "1", "3");
        StringGrid *in = mainWindow()->grid("StringGrid1");
        in->setFocus();
        in->setCurrentIndex(in->model()->index(0, 0));
        QTest::keyClick(in, Qt::Key_4);
        auto *editor = in->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next);
        // The second half rules out a child of the grid, such as its cell editor, which would also
        // count as not having left.
        QVERIFY(next != in && !in->isAncestorOf(next));
        QCOMPARE(in->text({0, 0}), QStringLiteral("4"));
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(in));
        // The second way out, now without an open editor: it must lead to the same control as the
        // first.
        QTest::keyClick(in, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    void largeMatrixStaysViewable()
    {
        // 99 x 99 with the factor 1, so the result repeats the input and a cell can be checked by
        // its position. Each cell holds row * 100 + column counted from 1, so the last one, {98,
        // 98}, holds 9900 + 99 = 9999.
        createScalar("99", "99", "1");
        StringGrid *in = mainWindow()->grid("StringGrid1");
        for (int i = 0; i < 99; ++i)
            for (int j = 0; j < 99; ++j)
                in->setText({i, j}, QString::number((i + 1) * 100 + j + 1));
        click("BitBtn26");
        StringGrid *out = mainWindow()->grid("StringGrid2");
        QCOMPARE(out->text({98, 98}), QStringLiteral("9999"));
        // A finished result must be read-only but not disabled, because a disabled view takes no
        // mouse or keyboard scrolling.
        QVERIFY(out->isEnabled());
        // Item views may lay out their contents late, from the event loop, so the scroll range is
        // waited for. Only then can scrollTo move both bars away from 0.
        QTRY_VERIFY(out->verticalScrollBar()->maximum() > 0);
        out->scrollTo(out->model()->index(98, 98));
        QVERIFY(out->verticalScrollBar()->value() > 0);
        QVERIFY(out->horizontalScrollBar()->value() > 0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
ZELGARIN_UITEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
