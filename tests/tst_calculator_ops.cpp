// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator screens that show their result on the screen itself:
// minimum and maximum, transposition, determinant and swap; the result step's
// early stops on every screen, and the reset of every control they add.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <climits>

#include "calctest.h"
#include "seenevents.h"
#include "core/workspace.h"
#include "knowndet.h"
#include "uitest.h"

using namespace calctest;

namespace {

// The box text expected when a row or column number is out of range; a number field left empty
// gives kEmpty instead, so the two cases can be told apart.
const QString kBadNumber = QStringLiteral("Ошибка ввода данных");
// The box title when a cell's text cannot be read as a number. Empty cells and bad row or column
// numbers come under the title "Error", so the title is part of what the tests check.
const QString kAppTitle = QStringLiteral("Зелгарин матриц");

// A screen's create step with its dimension fields typed in.
struct CalcScreen {
    const char *menu;
    // createScreen() types these in the order listed and then clicks `create`.
    std::vector<std::pair<const char *, const char *>> fields;  // field, text
    const char *create;
    const char *result;
    // The order matters: resultStepStopsEarly() takes index 0 as the matrix stored in the
    // workspace's a and index 1 as the one stored in b.
    std::vector<const char *> grids;    // input grids in reading order
    // Empty for the screens that have `window` set, as their result appears in a window of its
    // own.
    std::vector<const char *> outputs;  // what only a completed result shows
    // The result window, if any, from the window set open at the time.
    ResultWindow *(WindowSet::*window)() const = nullptr;
};

// Every screen with a 1 x 2 matrix (A of the product 1 x 2, its B 2 x 1).
std::vector<CalcScreen> smallScreens()
{
    // Each input grid has at least two cells, so a bad last cell still leaves a good first cell
    // whose storing can be checked. N11 takes a single order, so its matrix is 2 x 2 rather than 1
    // x 2. The data rows hold indexes into this list, so it must come out the same at each call.
    return {
        {"N5",
         {{"Edit1", "2"}, {"Edit2", "1"}, {"Edit3", "3"}},
         "BitBtn25",
         "BitBtn26",
         {"StringGrid1"},
         {"StringGrid2", "Label25"}},
        {"N6",
         {{"Edit4", "2"}, {"Edit5", "1"}},
         "BitBtn30",
         "BitBtn29",
         {"StringGrid3"},
         {"Edit6", "Edit7", "Label35", "Label36", "Label38"}},
        {"N7",
         {{"Edit8", "2"}, {"Edit9", "1"}},
         "BitBtn35",
         "BitBtn32",
         {"StringGrid4"},
         {"StringGrid5", "Label45"}},
        {"N8",
         {{"Edit10", "2"}, {"Edit11", "1"}},
         "BitBtn40",
         "BitBtn39",
         {"StringGrid6", "StringGrid7"},
         {},
         &WindowSet::sumWindow},
        {"N9",
         {{"Edit13", "1"}, {"Edit12", "2"}, {"Edit14", "1"}},
         "BitBtn45",
         "BitBtn46",
         {"StringGrid8", "StringGrid9"},
         {},
         &WindowSet::productWindow},
        {"N10",
         {{"Edit15", "2"}, {"Edit16", "1"}},
         "BitBtn53",
         "BitBtn55",
         {"StringGrid10", "StringGrid11"},
         {},
         &WindowSet::differenceWindow},
        {"N11",
         {{"Edit17", "2"}},
         "BitBtn63",
         "BitBtn64",
         {"StringGrid12"},
         {"Edit18", "Label81", "Label82"}},
        {"N19",
         {{"Edit19", "2"}, {"Edit20", "1"}},
         "BitBtn19",
         "BitBtn20",
         {"StringGrid13"},
         {"StringGrid14", "Label87"}},
    };
}

// Enters the screen and runs its create step by typing and clicking.
bool createScreen(const CalcScreen &s)
{
    // Entering the screen comes first because it also resets it: a screen left over from an
    // earlier calculation is emptied before its fields are typed in. Typing that fails ends the
    // function with false before the create button is touched.
    enterScreen(s.menu);
    for (const auto &[field, text] : s.fields)
        if (!type(field, QString::fromLatin1(text)))
            return false;
    click(s.create);
    // A create step that went through disables its own button, so the button's state serves as the
    // sign of success. A refused step leaves it enabled and gives false.
    return !mainWindow()->button(s.create)->isEnabled();
}

// Fills every body cell of the grid with `text`, the first with 1.
void fillAll(StringGrid *g, const QString &text)
{
    // Sets the texts directly instead of typing them, so this must come after the create step has
    // given the grid its size. A row of two cells filled with "-3" ends up as "1 -3".
    for (int i = 0; i < g->bodyRows(); ++i)
        for (int j = 0; j < g->bodyCols(); ++j)
            g->setText({i, j}, text);
    // Written last, over the text the loop put there. The differing first cell lets a caller tell
    // which cell was stored: 1 can be neither the 0 a test planted beforehand nor the 2 of its
    // neighbours.
    g->setText({0, 0}, QStringLiteral("1"));
}

// What a screen shows of each named control, to compare two moments.
QStringList snapshot(QWidget *panel)
{
    // Builds one line of text per control, so that two snapshots compare as plain string lists and
    // a failed comparison names the control that differs.
    QStringList out;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        // Qt gives its own inner widgets, such as a scroll area's viewport, names that begin with
        // "qt_" or none at all; they are not controls of the screen.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        // isVisibleTo() asks whether the control would show if the panel did, so the answer does
        // not depend on whether the panel or its window is on display at that moment.
        QString s = QStringLiteral("%1 visible=%2 enabled=%3")
                        .arg(w->objectName())
                        .arg(w->isVisibleTo(panel))
                        .arg(w->isEnabled());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            s += " text=" + e->text();
        // The choice of rows or columns survives a reset, so a test that compares snapshots around
        // a reset must not click these buttons in between.
        if (auto *r = qobject_cast<QRadioButton *>(w))
            s += QStringLiteral(" checked=%1").arg(r->isChecked());
        if (auto *g = qobject_cast<StringGrid *>(w)) {
            // Cells are listed with their position and only when they hold text, so a grid of
            // empty cells adds nothing here, whatever its size.
            s += QStringLiteral(" readOnly=%1 cells=").arg(g->isReadOnly());
            for (int i = 0; i < g->bodyRows(); ++i)
                for (int j = 0; j < g->bodyCols(); ++j)
                    if (const QString text = g->text({i, j}); !text.isEmpty())
                        s += QStringLiteral("(%1,%2)%3 ").arg(i).arg(j).arg(text);
        }
        out << s;
    }
    // Sorting makes the comparison independent of the order of the children, which changes when a
    // widget is raised or given a new parent.
    out.sort();
    return out;
}

}  // namespace

// Drives the main window as a user would: enter a screen by its menu name, type the dimensions,
// click create, fill the grid, click result. The checks then look at three places: the controls
// themselves, the workspace where the step stores its matrices and numbers, and the message boxes
// that boxWatch collected. A _data slot supplies the rows for the slot of the same name, and each
// row runs between its own init() and cleanup(), so no row depends on the windows of another.
class TestCalculatorOps : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each data row, so a test begins with newly opened windows and need not undo
        // what the one before it did.
        openWindowSet();
        // The window must be active before a test begins: Qt reports no focus widget while the
        // application has no active window, and the tests both type into the focus and compare it
        // by name.
        QVERIFY(activateMainWindow());
    }
    // Qt Test calls this also after a row that failed, since a failed check merely returns from
    // the test function; the windows are closed either way.
    void cleanup() { closeWindowSet(); }

    void minMax_data()
    {
        // The dimensions are strings because they are typed into fields. `input` has one string
        // per matrix row, with spaces between the cells and a comma as the decimal sign.
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::newRow("single") << "1"
                                << "1" << QStringList{"-7"} << "-7"
                                << "-7";
        QTest::newRow("all equal") << "2"
                                   << "2" << QStringList{"2,5 2,5", "2,5 2,5"} << "2,5"
                                   << "2,5";
        QTest::newRow("one row") << "3"
                                 << "1" << QStringList{"3 -1,5 0"} << "-1,5"
                                 << "3";
        // Both cells are the number 7, and the result shows that number, not the text of either
        // cell.
        QTest::newRow("leading zeros") << "2"
                                       << "1" << QStringList{"007 7,0"} << "7"
                                       << "7";
        // Both extremes sit in the third row, so a search that ended one row early would give 0
        // and 2 instead of -4 and 9.
        QTest::newRow("extremes in the last row")
            << "2"
            << "3" << QStringList{"1 2", "0 1", "-4 9"} << "-4"
            << "9";
        // A zero typed with a minus sign must lose the sign when it is shown.
        QTest::newRow("negative zero") << "2"
                                       << "1" << QStringList{"-0 -0,0"} << "0"
                                       << "0";
        // The result switches to scientific form at both ends of the scale: 0,00001 becomes 1E-5,
        // and a 1 with sixteen zeros becomes 1E16.
        QTest::newRow("tiny and huge") << "2"
                                       << "1" << QStringList{"0,00001 10000000000000000"} << "1E-5"
                                       << "1E16";
    }
    void minMax()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QStringList, input);
        QFETCH(QString, min);
        QFETCH(QString, max);
        // The order of the steps is that of the screen: the dimensions decide the grid that create
        // sets up, and the cells can be filled only after that.
        enterScreen("N6");
        QVERIFY(type("Edit4", cols));
        QVERIFY(type("Edit5", rows));
        click("BitBtn30");
        StringGrid *in = mainWindow()->grid("StringGrid3");
        fill(in, input);
        click("BitBtn29");
        QLineEdit *lo = mainWindow()->edit("Edit6");
        QLineEdit *hi = mainWindow()->edit("Edit7");
        QVERIFY(lo->isVisible() && hi->isVisible());
        QCOMPARE(lo->text(), min);
        QCOMPARE(hi->text(), max);
        // The result fields can be read and copied but not typed into, unlike the input grid,
        // which this screen leaves open.
        QVERIFY(lo->isReadOnly() && hi->isReadOnly());
        for (const char *name : {"Label35", "Label36", "Label38", "Label30"})
            QVERIFY2(mainWindow()->label(name)->isVisible(), name);
        QVERIFY(!mainWindow()->button("BitBtn29")->isEnabled());
        // Both steps stay disabled once the result is shown; entering the screen again is what
        // makes it usable for another matrix.
        QVERIFY(!mainWindow()->button("BitBtn30")->isEnabled());
        // The input stays editable; what is typed now changes no result.
        QVERIFY(!in->isReadOnly());
        QVERIFY(typeCell(in, {0, 0}, "5"));
        in->commitOpenEditor();
        QCOMPARE(in->text({0, 0}), QStringLiteral("5"));
        QCOMPARE(lo->text(), min);
        QCOMPARE(hi->text(), max);
        // Editing a cell does not enable the result step again, so the shown minimum and maximum
        // remain those of the matrix as it was at the click.
        QVERIFY(!mainWindow()->button("BitBtn29")->isEnabled());
    }

    void transpose_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        // The numbers along the result grid, rows before the slash and columns after it. A matrix
        // of 3 rows and 2 columns gives 2 rows and 3 columns, hence "1 2 / 1 2 3".
        QTest::addColumn<QString>("numbering");
        QTest::newRow("3 rows of 2") << "2"
                                     << "3" << QStringList{"1 2", "3 4", "5 6"}
                                     << QStringList{"1 3 5", "2 4 6"} << "1 2 / 1 2 3";
        // A single row turns into a single column: four result rows of one cell each.
        QTest::newRow("one row of 4")
            << "4"
            << "1" << QStringList{"1 2 3 4"} << QStringList{"1", "2", "3", "4"} << "1 2 3 4 / 1";
        QTest::newRow("single") << "1"
                                << "1" << QStringList{"-0,25"} << QStringList{"-0,25"} << "1 / 1";
        QTest::newRow("square") << "3"
                                << "3" << QStringList{"1 2 3", "4 5 6", "7 8 9"}
                                << QStringList{"1 4 7", "2 5 8", "3 6 9"} << "1 2 3 / 1 2 3";
        // The result is written anew from the number, so 007 comes out as 7 and 1,50 as 1,5, while
        // the input grid keeps the texts as typed.
        QTest::newRow("result format")
            << "2"
            << "1" << QStringList{"007 1,50"} << QStringList{"7", "1,5"} << "1 2 / 1";
        // Moved unchanged, rounded once when shown: a tie away from zero (as
        // doubles these showed 0,123456789012345 and -2), and the bounds of
        // the scientific form.
        QTest::newRow("ties") << "2"
                              << "1" << QStringList{"0,1234567890123455 -2,000000000000005"}
                              << QStringList{"0,123456789012346", "-2,00000000000001"} << "1 2 / 1";
        // 1E15 is the smallest of these to take the scientific form from above, as 999999999999999
        // with its 15 digits is still written out. At the lower end 0,0001 is written out and
        // 0,00009 becomes 9E-5.
        QTest::newRow("scientific bounds")
            << "4"
            << "1" << QStringList{"1E15 999999999999999 0,0001 0,00009"}
            << QStringList{"1E15", "999999999999999", "0,0001", "9E-5"} << "1 2 3 4 / 1";
    }
    void transpose()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QFETCH(QString, numbering);
        enterScreen("N7");
        QVERIFY(type("Edit8", cols));
        QVERIFY(type("Edit9", rows));
        click("BitBtn35");
        StringGrid *in = mainWindow()->grid("StringGrid4");
        fill(in, input);
        click("BitBtn32");
        StringGrid *out = mainWindow()->grid("StringGrid5");
        QVERIFY(out->isVisible());
        QVERIFY(mainWindow()->label("Label45")->isVisible());
        QCOMPARE(body(out), expected);
        // The namespace has to be named here, because the fetched column `numbering` hides the
        // function of the same name.
        QCOMPARE(calctest::numbering(out), numbering);
        // The input grid must still hold the typed texts, such as "007", and not the rewritten
        // numbers.
        QCOMPARE(body(in), input);
        QCOMPARE(workspace().b.rows(), cols.toInt());  // b holds the transpose, a the input
        QCOMPARE(workspace().a.rows(), rows.toInt());
        QVERIFY(!mainWindow()->button("BitBtn32")->isEnabled());
        QVERIFY(in->isReadOnly());
        QVERIFY(out->isReadOnly());
    }

    void swap_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("byRows");
        // The two numbers count from 1 and are kept as text, so that a row can also try forms such
        // as "02".
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        // Every cell differs, so exchanging the wrong pair of rows or columns cannot go unnoticed.
        const QStringList nine{"1 2 3", "4 5 6", "7 8 9"};
        QTest::newRow("rows 1 and 3") << "3"
                                      << "3" << true << "1"
                                      << "3" << nine << QStringList{"7 8 9", "4 5 6", "1 2 3"};
        QTest::newRow("columns 1 and 2") << "3"
                                         << "3" << false << "1"
                                         << "2" << nine << QStringList{"2 1 3", "5 4 6", "8 7 9"};
        // Column 3 is valid although the matrix has just two rows, so a limit taken from the rows
        // by mistake would refuse it.
        QTest::newRow("columns 1 and 3 of 2 x 3")
            << "3"
            << "2" << false << "1"
            << "3" << QStringList{"1 2 3", "4 5 6"} << QStringList{"3 2 1", "6 5 4"};
        // The same number twice is accepted, and the result equals the input.
        QTest::newRow("equal numbers") << "3"
                                       << "3" << true << "2"
                                       << "2" << nine << nine;
        QTest::newRow("single") << "1"
                                << "1" << true << "1"
                                << "1" << QStringList{"5"} << QStringList{"5"};
        // Shows three things at once: "02" is read as 2, the larger number may come first, and the
        // cell 007 is written as 7 in the result. Exchanging columns 2 and 1 turns "007 1" into "1
        // 7" and "2 3" into "3 2".
        QTest::newRow("written back")
            << "2"
            << "2" << false << "02"
            << "1" << QStringList{"007 1", "2 3"} << QStringList{"1 7", "3 2"};
    }
    void swap()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(bool, byRows);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        enterScreen("N19");
        QVERIFY(type("Edit19", cols));
        QVERIFY(type("Edit20", rows));
        click("BitBtn19");
        StringGrid *in = mainWindow()->grid("StringGrid13");
        fill(in, input);
        // The choice has to wait until the create step is done, since the radio buttons are hidden
        // while the screen is empty.
        QTest::mouseClick(mainWindow()->radio(byRows ? "RadioButton9" : "RadioButton10"),
                          Qt::LeftButton);
        // Checks both directions: the rows button must be checked for rows and unchecked once the
        // columns button has been clicked.
        QVERIFY(mainWindow()->radio("RadioButton9")->isChecked() == byRows);
        QVERIFY(type("Edit21", x));
        QVERIFY(type("Edit22", y));
        click("BitBtn20");
        StringGrid *out = mainWindow()->grid("StringGrid14");
        QVERIFY(out->isVisible());
        QVERIFY(mainWindow()->label("Label87")->isVisible());
        QCOMPARE(body(out), expected);
        QCOMPARE(body(in), input);  // the input shows the texts as typed
        // The workspace keeps the numbers as the user counts them, from 1: "02" is stored as 2,
        // not as the index 1.
        QCOMPARE(workspace().swapFirst, x.toInt());
        QCOMPARE(workspace().swapSecond, y.toInt());
        // Looked up as plain widgets because the list mixes fields, radio buttons and a push
        // button. After the exchange none of them may accept another choice.
        for (const char *name : {"Edit21", "Edit22", "RadioButton9", "RadioButton10", "BitBtn20"})
            QVERIFY2(!mainWindow()->findChild<QWidget *>(name)->isEnabled(), name);
        QVERIFY(in->isReadOnly());
    }

    // A bad number: the rows branch empties the field, the columns branch keeps it.
    void swapErrors_data()
    {
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("byRows");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // What the two number fields hold after the message. `focus` names the field the user is
        // sent to; with two bad numbers there is still one message and one field in focus.
        QTest::addColumn<QString>("xAfter");
        QTest::addColumn<QString>("yAfter");
        QTest::addColumn<QString>("focus");
        QTest::newRow("rows: second beyond") << "3"
                                             << "2" << true << "1"
                                             << "3"
                                             << "1"
                                             << ""
                                             << "Edit22";
        QTest::newRow("rows: first beyond") << "3"
                                            << "2" << true << "5"
                                            << "1"
                                            << ""
                                            << "1"
                                            << "Edit21";
        // The first number is dealt with alone: 5 is removed, and the second field keeps its 7
        // although that is beyond the two rows as well.
        QTest::newRow("rows: both beyond") << "3"
                                           << "2" << true << "5"
                                           << "7"
                                           << ""
                                           << "7"
                                           << "Edit21";
        QTest::newRow("rows: first zero") << "3"
                                          << "3" << true << "0"
                                          << "2"
                                          << ""
                                          << "2"
                                          << "Edit21";
        // "00" is a zero however many digits it is typed with.
        QTest::newRow("rows: second zero") << "3"
                                           << "3" << true << "2"
                                           << "00"
                                           << "2"
                                           << ""
                                           << "Edit22";
        // Zeros differ from numbers beyond the limit here: both fields are emptied together, and
        // the focus goes to the first.
        QTest::newRow("rows: both zero") << "3"
                                         << "3" << true << "0"
                                         << "0"
                                         << ""
                                         << ""
                                         << "Edit21";
        // A number beyond the limit wins over a zero. With three rows the 4 is removed and gets
        // the focus, while the 0 in the first field stays untouched.
        QTest::newRow("rows: zero and beyond") << "3"
                                               << "3" << true << "0"
                                               << "4"
                                               << "0"
                                               << ""
                                               << "Edit22";
        QTest::newRow("columns: first beyond") << "3"
                                               << "3" << false << "5"
                                               << "1"
                                               << "5"
                                               << "1"
                                               << "Edit21";
        QTest::newRow("columns: first zero") << "3"
                                             << "3" << false << "0"
                                             << "1"
                                             << "0"
                                             << "1"
                                             << "Edit21";
        QTest::newRow("columns: second beyond") << "3"
                                                << "3" << false << "1"
                                                << "4"
                                                << "1"
                                                << "4"
                                                << "Edit22";
        // The same input as in the rows case above, but here both zeros stay in their fields.
        QTest::newRow("columns: both zero") << "3"
                                            << "3" << false << "0"
                                            << "0"
                                            << "0"
                                            << "0"
                                            << "Edit21";
        // The matrix has three rows and two columns, so 3 would do as a row number but not as a
        // column number.
        QTest::newRow("columns: rows' limit") << "2"
                                              << "3" << false << "1"
                                              << "3"
                                              << "1"
                                              << "3"
                                              << "Edit22";
        // A field that was never filled is reported as empty, not as a bad number, even though the
        // other number is fine.
        QTest::newRow("rows: first empty") << "3"
                                           << "3" << true << ""
                                           << "1"
                                           << ""
                                           << "1"
                                           << "Edit21";
        QTest::newRow("rows: second empty") << "3"
                                            << "3" << true << "1"
                                            << ""
                                            << "1"
                                            << ""
                                            << "Edit22";
    }
    void swapErrors()
    {
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        QFETCH(bool, byRows);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, xAfter);
        QFETCH(QString, yAfter);
        QFETCH(QString, focus);
        enterScreen("N19");
        QVERIFY(type("Edit19", cols));
        QVERIFY(type("Edit20", rows));
        click("BitBtn19");
        StringGrid *in = mainWindow()->grid("StringGrid13");
        // Each cell spells its own position: row 1, column 1 holds 11 and row 2, column 3 holds
        // 23. A cell moved by an unwanted exchange would show at once.
        for (int i = 0; i < rows.toInt(); ++i)
            for (int j = 0; j < cols.toInt(); ++j)
                in->setText({i, j}, QString::number((i + 1) * 10 + j + 1));
        QTest::mouseClick(mainWindow()->radio(byRows ? "RadioButton9" : "RadioButton10"),
                          Qt::LeftButton);
        // An empty text stands for a field the user never touched, so nothing is typed into it.
        if (!x.isEmpty())
            QVERIFY(type("Edit21", x));
        if (!y.isEmpty())
            QVERIFY(type("Edit22", y));
        // The workspace outlives the click, so a value no field could supply is planted first.
        // Finding -1 afterwards proves that the refused step stored no number.
        writableWorkspace().swapFirst = writableWorkspace().swapSecond = -1;
        click("BitBtn20");
        const auto boxes = boxWatch->take();
        // A failed check returns from the test here, so boxes[0] below is read only when there is
        // exactly one box.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // An empty field on either side decides the text.
        QCOMPARE(boxes[0].text, x.isEmpty() || y.isEmpty() ? kEmpty : kBadNumber);
        QCOMPARE(mainWindow()->edit("Edit21")->text(), xAfter);
        QCOMPARE(mainWindow()->edit("Edit22")->text(), yAfter);
        QCOMPARE(focusName(), focus);
        // The focused field's text, kept, is selected to be typed over.
        auto *focused = mainWindow()->edit(focus.toLatin1());
        // For an emptied field both sides are empty strings, so this says something new only where
        // the number was kept, as in the columns branch.
        QCOMPARE(focused->selectedText(), focused->text());
        // Nothing exchanged, nothing shown; the screen stays Created.
        QCOMPARE(workspace().swapFirst, -1);
        QCOMPARE(workspace().a(0, 0), num::Decimal(11));
        QVERIFY(!mainWindow()->grid("StringGrid14")->isVisible());
        QVERIFY(mainWindow()->button("BitBtn20")->isEnabled());
        QVERIFY(mainWindow()->edit("Edit21")->isEnabled());
        QVERIFY(mainWindow()->radio("RadioButton10")->isEnabled());
    }

    // The matrix is read before the numbers are looked at.
    void swapReportsAnEmptyCellFirst()
    {
        // Leaves the number fields empty as well, so two errors compete for the one message.
        enterScreen("N19");
        QVERIFY(type("Edit19", "2"));
        QVERIFY(type("Edit20", "2"));
        click("BitBtn19");
        StringGrid *in = mainWindow()->grid("StringGrid13");
        fill(in, {"1 2", "3 _"});
        click("BitBtn20");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kEmpty);
        // Both errors have the same text, so the focus is what tells them apart: it is on the
        // grid, not on Edit21.
        QCOMPARE(focusName(), in->objectName());
    }

    // The chosen branch carries over to the next use of the screen.
    void swapChoiceSurvivesTheReset()
    {
        enterScreen("N19");
        QVERIFY(type("Edit19", "1"));
        QVERIFY(type("Edit20", "1"));
        click("BitBtn19");
        QTest::mouseClick(mainWindow()->radio("RadioButton10"), Qt::LeftButton);
        // Entering the screen again is the reset; the button is then hidden with the rest but
        // keeps its check mark.
        enterScreen("N19");
        QVERIFY(mainWindow()->radio("RadioButton10")->isChecked());
        QVERIFY(!mainWindow()->radio("RadioButton10")->isVisible());
    }

    void determinant_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("det");
        // The matrices are square, so the number of strings gives the order that is typed in.
        QTest::newRow("order 1") << QStringList{"-7"} << "-7";
        QTest::newRow("order 2") << QStringList{"1 2", "3 4"} << "-2";
        // Expanded along the first row: 2 * 4 + 3 * 11 + 1 * 8 = 49.
        QTest::newRow("order 3") << QStringList{"2 -3 1", "2 0 -1", "1 4 5"} << "49";
        QTest::newRow("order 4 a")
            << QStringList{"1 0 2 -1", "3 0 0 5", "2 1 4 -3", "1 0 5 0"} << "30";
        QTest::newRow("order 4 b")
            << QStringList{"1 2 3 4", "5 6 7 8", "2 6 4 8", "3 1 1 2"} << "72";
        QTest::newRow("order 5 diagonal")
            << QStringList{"2 0 0 0 0", "0 3 0 0 0", "0 0 4 0 0", "0 0 0 5 0", "0 0 0 0 6"}
            << "720";
        QTest::newRow("equal rows") << QStringList{"1 2 3", "4 5 6", "1 2 3"} << "0";
        // With zeros down the first column there is no row to exchange for a usable leading
        // element, and the answer must be a plain 0.
        QTest::newRow("zero column") << QStringList{"0 1", "0 7"} << "0";
        // Each cell fits 32 bits but the product, ten to the tenth, does not.
        QTest::newRow("beyond 32 bits") << QStringList{"100000 0", "0 100000"} << "10000000000";
        // 007 is 7 and -02 is -2, so the value is 7 * 1 - (-2) * 1 = 9.
        QTest::newRow("leading zeros") << QStringList{"007 -02", "1 1"} << "9";
    }
    void determinant()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, det);
        enterScreen("N11");
        QVERIFY(type("Edit17", QString::number(rows.size())));
        click("BitBtn63");
        StringGrid *in = mainWindow()->grid("StringGrid12");
        fill(in, rows);
        click("BitBtn64");
        QLineEdit *out = mainWindow()->edit("Edit18");
        for (const char *name : {"Label81", "Label82"})
            QVERIFY2(mainWindow()->label(name)->isVisible(), name);
        QVERIFY(out->isVisible());
        QCOMPARE(out->text(), det);
        QVERIFY(out->isReadOnly());
        QVERIFY(!mainWindow()->button("BitBtn64")->isEnabled());
        QVERIFY(in->isReadOnly());
        QCOMPARE(body(in), rows);
    }

    // Orders the expansion cannot reach, against values known by construction;
    // the whole value can be scrolled through, selected and copied.
    void determinantOfLargeOrders_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("order 20") << 20;
        QTest::newRow("order 99") << 99;
    }
    void determinantOfLargeOrders()
    {
        QFETCH(int, order);
        // Seeded with the order, so each run builds the same matrix and a failure can be repeated.
        QRandomGenerator rng(static_cast<quint32>(order));
        std::vector<int> diagonal(static_cast<size_t>(order));
        // Alternates the two ends of the 32-bit range to make the value as long as possible: a
        // product of 20 such factors is already close to 2 to the power 620 in size.
        for (size_t i = 0; i < diagonal.size(); ++i)
            diagonal[i] = i % 2 ? INT_MIN : INT_MAX;
        const auto [a, expected] = knowndet::scrambledTriangular(diagonal, rng);
        enterScreen("N11");
        QVERIFY(type("Edit17", QString::number(order)));
        click("BitBtn63");
        StringGrid *in = mainWindow()->grid("StringGrid12");
        // Order 99 has 9801 cells, so the texts are set directly instead of being typed.
        for (int i = 0; i < order; ++i)
            for (int j = 0; j < order; ++j)
                in->setText({i, j}, QString::number(a[size_t(i)][size_t(j)]));
        click("BitBtn64");
        QLineEdit *out = mainWindow()->edit("Edit18");
        QCOMPARE(out->text(), QString::fromStdString(expected));
        // The longest 64-bit value takes 20 characters, with its sign if it has one, so a longer
        // text cannot have come from such a type.
        QVERIFY(out->text().size() > 20);   // beyond 64 bits
        QCOMPARE(out->maxLength(), 32767);  // no limit that would cut digits off
        // Every digit on hovering, the first line of the tooltip.
        QCOMPARE(out->toolTip().section('\n', 0, 0), out->text());
        // A read-only field still takes the focus and follows the cursor, selection and copy keys;
        // the steps below depend on that focus.
        QTest::mouseClick(out, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(out));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(out->cursorPosition(), out->text().size());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(out->cursorPosition(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(out->selectedText(), out->text());
        // Emptied first, so that the comparison after Ctrl+C cannot succeed on a text that was on
        // the clipboard before.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(expected));
        // Typing changes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(out->text(), QString::fromStdString(expected));
    }

    void determinantCellIsAWholeNumber_data()
    {
        QTest::addColumn<QString>("cell");
        // The other screens accept fractions, but this one reads its cells as 32-bit whole
        // numbers: 1,5 is refused, and so is 2147483648, one more than the largest such value.
        QTest::newRow("fraction") << "1,5";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("inner minus") << "2-3";
        QTest::newRow("beyond 32 bits") << "2147483648";
    }
    void determinantCellIsAWholeNumber()
    {
        QFETCH(QString, cell);
        enterScreen("N11");
        QVERIFY(type("Edit17", "2"));
        click("BitBtn63");
        StringGrid *in = mainWindow()->grid("StringGrid12");
        // The bad cell is second in its row, so the 4 before it has already been stored when the
        // step stops.
        fill(in, {"4 " + cell, "1 1"});
        click("BitBtn64");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, kAppTitle);
        QCOMPARE(boxes[0].text, "'" + cell + "' is not a valid integer value.");
        QCOMPARE(workspace().d[0][0], 4);
        QVERIFY(!mainWindow()->edit("Edit18")->isVisible());
        QVERIFY(mainWindow()->button("BitBtn64")->isEnabled());
        QVERIFY(!in->isReadOnly());
        // After the message the grid is still open and the step still enabled, so replacing the
        // one cell is enough: 4 * 1 - 3 * 1 = 1.
        in->setText({0, 1}, "3");
        click("BitBtn64");
        QCOMPARE(mainWindow()->edit("Edit18")->text(), QStringLiteral("1"));
    }

    // The determinant's click repaints what it changed: of the input grid
    // only its focus frame and its current cell, whose focus mark goes, and the focus goes to the
    // result without passing through the grid.
    void determinantRepaintsWhatChanged()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "3"));
        click("BitBtn63");
        StringGrid *in = mainWindow()->grid("StringGrid12");
        fill(in, {"1 2 3", "4 5 6", "7 8 10"});
        // Puts both the focus and the current cell on the last cell, so there is a focus mark for
        // the result step to take away.
        clickCell(in, {2, 2});
        QTest::qWait(50);  // the user's pause: the grid has painted what the click changed
        QCOMPARE(focusName(), in->objectName());
        // Set up only after the pause, so that painting caused by the click on the cell is not
        // counted. The grid is watched for focus, its viewport for painting, since that is where a
        // scroll area draws its contents.
        SeenEvents grid(in), cells(in->viewport());
        click("BitBtn64");
        // Qt puts repaints off until events are handled; without this the painted region would be
        // checked before the painting was done.
        QApplication::processEvents();
        QCOMPARE(mainWindow()->edit("Edit18")->text(), QStringLiteral("-3"));
        QCOMPARE(focusName(), QStringLiteral("Edit18"));
        QCOMPARE(grid.focusIns, 0);
        // These two checks hold the painting from both sides: the old current cell must be painted
        // again, and nothing outside the focus marks may be.
        QVERIFY(cells.painted.intersects(in->visualRect(in->model()->index(2, 2))));
        QVERIFY(cells.painted.subtracted(in->focusMarks()).isEmpty());
        // What the window shows is what painting it all anew shows.
        const QImage shown = mainWindow()->screen()->grabWindow(mainWindow()->winId()).toImage();
        // Images of different formats do not compare equal, so both are brought to the same one;
        // RGB32 also leaves transparency out of the comparison.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 mainWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // A blank cell in row 2: the message after row 1 is stored; filled, the value.
    void determinantBlankCell()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "2"));
        click("BitBtn63");
        StringGrid *in = mainWindow()->grid("StringGrid12");
        fill(in, {"1 2", "_ 4"});
        // Clears the cell in the workspace, so that the 2 found there later can only have been
        // stored by this click.
        writableWorkspace().d[0][1] = 0;
        click("BitBtn64");
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes[0].text, kEmpty);
        QCOMPARE(focusName(), in->objectName());
        // The second cell of row 1 is stored although the step stopped at the start of row 2.
        QCOMPARE(workspace().d[0][1], 2);
        QVERIFY(!mainWindow()->edit("Edit18")->isVisible());
        QVERIFY(activateMainWindow());  // as the user clicks back into the window
        // Completes the matrix to 1 2 / 3 4, whose value is 1 * 4 - 2 * 3 = -2.
        QVERIFY(typeCell(in, {1, 0}, "3"));
        click("BitBtn64");
        QCOMPARE(mainWindow()->edit("Edit18")->text(), QStringLiteral("-2"));
    }

    // On every screen an empty or bad cell in either grid ends the result step
    // with the cells before it stored and nothing shown; completed, it goes on.
    void resultStepStopsEarly_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("grid");      // which input grid holds the bad cell
        QTest::addColumn<QString>("cell");  // its text
        const auto screens = smallScreens();
        // One pair of rows for each input grid: screens with two matrices get four rows, the
        // others two. The grid's name makes the row names unique.
        for (int s = 0; s < int(screens.size()); ++s)
            for (int g = 0; g < int(screens[size_t(s)].grids.size()); ++g) {
                const char *name = screens[size_t(s)].grids[size_t(g)];
                QTest::addRow("%s empty", name) << s << g << "";
                QTest::addRow("%s lone minus", name) << s << g << "-";
            }
    }
    void resultStepStopsEarly()
    {
        QFETCH(int, screen);
        QFETCH(int, grid);
        QFETCH(QString, cell);
        const CalcScreen s = smallScreens()[size_t(screen)];
        QVERIFY(createScreen(s));
        // The swap needs its two numbers for the final, successful click. 1 is within the limit
        // for rows and for columns, so it does not matter which branch is chosen.
        if (QByteArray(s.menu) == "N19") {
            QVERIFY(type("Edit21", "1"));
            QVERIFY(type("Edit22", "1"));
        }
        for (const char *g : s.grids)
            fillAll(mainWindow()->grid(g), "2");
        StringGrid *bad = mainWindow()->grid(s.grids[size_t(grid)]);
        // The last cell in reading order, so that the good cells of that grid come before it.
        bad->setText({bad->bodyRows() - 1, bad->bodyCols() - 1}, cell);
        // The determinant reads whole numbers into d; the other screens read decimals into a and
        // b. Both the place to look and the wording of the message depend on this.
        const bool whole = QByteArray(s.menu) == "N11";
        // Shows that the step stored the first cell.
        if (whole)
            writableWorkspace().d[0][0] = 0;
        else
            writableWorkspace().a(0, 0) = 0;
        click(s.result);

        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        // An empty cell also gets the focus. For an unreadable one, just the title and the text
        // are checked.
        if (cell.isEmpty()) {
            QCOMPARE(boxes[0].title, QStringLiteral("Error"));
            QCOMPARE(boxes[0].text, kEmpty);
            QCOMPARE(focusName(), bad->objectName());
        } else {
            QCOMPARE(boxes[0].title, kAppTitle);
            QCOMPARE(boxes[0].text, whole ? "'-' is not a valid integer value."
                                          : "'-' is not a valid floating point value.");
        }
        // The cells before the bad one are stored, the first grid whole.
        QCOMPARE(whole ? num::Decimal(workspace().d[0][0]) : workspace().a(0, 0), num::Decimal(1));
        // With the fault in the second grid, the first one has been read to its end: a holds 1 and
        // 2, and b has its first cell.
        if (grid == 1) {
            QCOMPARE(workspace().a(0, 1), num::Decimal(2));
            QCOMPARE(workspace().b(0, 0), num::Decimal(1));
        }
        QVERIFY(mainWindow()->button(s.result)->isEnabled());
        for (const char *g : s.grids)
            QVERIFY(!mainWindow()->grid(g)->isReadOnly());
        for (const char *name : s.outputs)
            QVERIFY2(!mainWindow()->findChild<QWidget *>(name)->isVisible(), name);
        if (s.window)
            QVERIFY(!(windowSet->*s.window)()->isVisible());

        // No new create step is needed: the grids are still open, so putting the cell right and
        // clicking again completes the calculation.
        bad->setText({bad->bodyRows() - 1, bad->bodyCols() - 1}, "2");
        click(s.result);
        QVERIFY(!mainWindow()->button(s.result)->isEnabled());
        for (const char *name : s.outputs)
            QVERIFY2(mainWindow()->findChild<QWidget *>(name)->isVisible(), name);
        if (s.window) {
            QVERIFY((windowSet->*s.window)()->isVisible());
            (windowSet->*s.window)()->close();
        }
    }

    // After a completed calculation, entering the screen again returns every
    // control it has to what it showed when first entered.
    void resetReachesEveryControl_data()
    {
        QTest::addColumn<int>("screen");
        const auto screens = smallScreens();
        for (int s = 0; s < int(screens.size()); ++s)
            QTest::addRow("%s", screens[size_t(s)].menu) << s;
    }
    void resetReachesEveryControl()
    {
        QFETCH(int, screen);
        const CalcScreen s = smallScreens()[size_t(screen)];
        enterScreen(s.menu);
        // The panel is found through the create button, so it need not be named for each screen.
        QWidget *panel = mainWindow()->button(s.create)->parentWidget();
        // Taken before anything is typed; this is the state the reset has to bring back.
        const QStringList empty = snapshot(panel);
        QVERIFY(createScreen(s));
        // The numbers are typed but the radio buttons are left alone, since their choice would
        // survive the reset and spoil the comparison.
        if (QByteArray(s.menu) == "N19") {
            QVERIFY(type("Edit21", "1"));
            QVERIFY(type("Edit22", "1"));
        }
        for (const char *g : s.grids)
            fillAll(mainWindow()->grid(g), "-3");
        click(s.result);
        QVERIFY(!mainWindow()->button(s.result)->isEnabled());
        // Makes sure the calculation left a visible trace; otherwise the comparison after the
        // reset would succeed without proving anything.
        QVERIFY(snapshot(panel) != empty);
        if (s.window)
            (windowSet->*s.window)()->close();
        enterScreen(s.menu);
        QCOMPARE(snapshot(panel), empty);
        // And the screen works again from its Empty state.
        QVERIFY(createScreen(s));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header; without it the class's meta-object code would be undefined at link time.
ZELGARIN_UITEST_MAIN(TestCalculatorOps)
#include "tst_calculator_ops.moc"
