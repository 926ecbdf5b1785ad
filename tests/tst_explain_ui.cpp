// SPDX-License-Identifier: GPL-3.0-or-later
// "Как получено?" as the mouse, the keyboard and a screen reader meet it: a
// grid whose cells explain themselves on demand, a result field, the
// "Решение" window that follows the current cell, and the calculator's
// determinant field.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "calctest.h"
#include "core/explain.h"
#include "uitest.h"
#include "widgets/explainable.h"
#include "widgets/look.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

namespace {

using explain::Form;

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// A = (2 −3 7 / 1 4 0), B = (6 5 −1 / 0 −2 3); the grid shows A + B.
const IntMatrix kA{{2, -3, 7}, {1, 4, 0}};
const IntMatrix kB{{6, 5, -1}, {0, -2, 3}};

// A window with a field, a grid of A + B whose cells explain themselves, and
// a result field; the "Решение" window belongs to it as to the main window.
struct Fixture {
    Fixture()
    {
        window.resize(420, 200);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 100, 24);
        grid = new StringGrid(&window);
        grid->setGeometry(0, 30, 420, 100);
        grid->setReadOnly(true);
        grid->setBodySize(2, 3);
        fill(grid, {"8 2 6", "1 2 3"});
        field = new QLineEdit(&window);
        field->setGeometry(0, 140, 200, 28);
        field->setReadOnly(true);
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, field);
        solution = new SolutionWindow(&window);
        grid->setExplainer(
            [this](explain::Cell at, Form form) {
                asked << QStringLiteral("%1,%2").arg(at.row).arg(at.col);
                return explain::task::sum(kA, kB, at.row, at.col, form);
            },
            solution);
        window.show();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }
    QRect cellRect(Cell at) const { return grid->visualRect(grid->model()->index(at.row, at.col)); }
    QAccessibleInterface *cellInterface(Cell at) const
    {
        return QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(at.row,
                                                                                     at.col);
    }
    // The tooltip the cell shows when the pointer rests on it.
    QString tooltip(Cell cell)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return QStringLiteral("(an old tooltip stays)");
        const QPoint at = cellRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget window;
    QLineEdit *before;
    StringGrid *grid;
    QLineEdit *field;
    SolutionWindow *solution;
    QStringList asked;  // the cells explained, "row,col"
};

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

QAction *howItem(QMenu *menu)
{
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Как получено?"))
            return a;
    return nullptr;
}

// Chooses "Как получено?" with the mouse.
bool chooseHowByMouse()
{
    QMenu *menu = openMenu();
    if (!menu || !howItem(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(howItem(menu)).center());
    return !openMenu();  // the window opens once the menu has closed
}

// The right button on a cell, as the platform delivers it: the press, then
// the context-menu event at the same place.
void rightClick(QWidget *w, QPoint at)
{
    QTest::mouseClick(w, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
}

// The tooltip a widget shows when the pointer rests on it.
QString tooltipOf(QWidget *w)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("(an old tooltip stays)");
    const QPoint at = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The window's text with its subscripts as plain digits, lines by '\n'.
QString shown(const SolutionWindow *w) { return w->plainText().replace(QChar(0x2028), '\n'); }

}  // namespace

class TestExplainUi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::loadFonts(); }

    // Each cell tells its own working, to the pointer and to a screen
    // reader, and only the cells asked about are worked out.
    void cellTooltipAndDescription_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("said");  // the description, in words
        QTest::newRow("first") << 0 << 0 << u("c₁₁ = a₁₁ + b₁₁ = 2 + 6 = 8")
                               << u("цэ 1 1 равно а 1 1 плюс бэ 1 1 равно 2 плюс 6 равно 8");
        QTest::newRow("negative head")
            << 0 << 1 << u("c₁₂ = a₁₂ + b₁₂ = −3 + 5 = 2")
            << u("цэ 1 2 равно а 1 2 плюс бэ 1 2 равно минус 3 плюс 5 равно 2");
        QTest::newRow("negative term")
            << 1 << 1 << u("c₂₂ = a₂₂ + b₂₂ = 4 + (−2) = 2")
            << u("цэ 2 2 равно а 2 2 плюс бэ 2 2 равно 4 плюс минус 2 равно 2");
        QTest::newRow("last") << 1 << 2 << u("c₂₃ = a₂₃ + b₂₃ = 0 + 3 = 3")
                              << u("цэ 2 3 равно а 2 3 плюс бэ 2 3 равно 0 плюс 3 равно 3");
    }
    void cellTooltipAndDescription()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        QFETCH(QString, said);
        Fixture f;
        QTest::qWait(20);  // drawn: nothing is explained for that
        QCOMPARE(f.asked, QStringList());
        QAccessibleInterface *cell = f.cellInterface({row, col});
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), f.grid->text({row, col}));
        QCOMPARE(cell->text(QAccessible::Description), said);
        QCOMPARE(f.tooltip({row, col}), expected);  // the value fits: its explanation says it
        QCOMPARE(f.asked, (QStringList{QStringLiteral("%1,%2").arg(row).arg(col)}
                           << QStringLiteral("%1,%2").arg(row).arg(col)));
    }

    // A value cut at the column's width leads the tooltip whole; an empty
    // cell has no explanation; a grid without an explainer keeps its old tip.
    void tooltipOfCutAndEmptyCells()
    {
        Fixture f;
        f.grid->setText({0, 0}, QStringLiteral("123456789012345678"));
        QVERIFY(!f.grid->cellTextFits({0, 0}));
        QCOMPARE(f.tooltip({0, 0}), u("123456789012345678\nc₁₁ = a₁₁ + b₁₁ = 2 + 6 = 8"));
        f.grid->setText({1, 1}, QString());
        QCOMPARE(f.cellInterface({1, 1})->text(QAccessible::Description), QString());
        QCOMPARE(f.tooltip({1, 1}), QString());
        QCOMPARE(f.asked, QStringList{QStringLiteral("0,0")});
        f.grid->setExplainer({}, nullptr);
        QCOMPARE(f.tooltip({0, 0}), QStringLiteral("123456789012345678"));
        QCOMPARE(f.tooltip({0, 1}), QString());
        QCOMPARE(f.cellInterface({0, 1})->text(QAccessible::Description), QString());
    }

    // Wrong cells: a colour of their own and "неверно" after their text.
    void marks()
    {
        Fixture f;
        f.grid->setMarks([](explain::Cell at) { return at.row == 1 && at.col != 1; });
        QCOMPARE(f.cellInterface({1, 0})->text(QAccessible::Name), u("1, неверно"));
        QCOMPARE(f.cellInterface({1, 2})->text(QAccessible::Name), u("3, неверно"));
        QCOMPARE(f.cellInterface({1, 1})->text(QAccessible::Name), u("2"));
        QCOMPARE(f.cellInterface({0, 0})->text(QAccessible::Name), u("8"));
        const QModelIndex wrong = f.grid->model()->index(1, 0),
                          right = f.grid->model()->index(1, 1);
        QVERIFY(wrong.data(Qt::BackgroundRole).value<QColor>().isValid());
        QVERIFY(!right.data(Qt::BackgroundRole).isValid());
        QVERIFY(f.grid->isMarked({1, 0}) && !f.grid->isMarked({1, 1}));
        f.grid->setMarks({});
        QCOMPARE(f.cellInterface({1, 0})->text(QAccessible::Name), u("1"));
        QVERIFY(!wrong.data(Qt::BackgroundRole).isValid());
    }

    // Right button, "Как получено?": the whole working of that cell; the
    // window then follows the current cell; Escape closes it and gives the
    // keyboard back to the grid.
    void solutionByMouse()
    {
        Fixture f;
        rightClick(f.grid->viewport(), f.cellRect({0, 1}).center());
        QVERIFY(openMenu());
        QVERIFY(howItem(openMenu())->isEnabled());
        QVERIFY(!openMenu()->activeAction());  // the pointer chooses
        QVERIFY(chooseHowByMouse());
        QTRY_VERIFY(f.solution->isVisible());
        QCOMPARE(f.solution->windowTitle(), u("Решение"));
        QCOMPARE(shown(f.solution), u("c12 = a12 + b12 = −3 + 5 = 2"));
        QCOMPARE(f.solution->source(), static_cast<QObject *>(f.grid));

        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellRect({1, 0}).center());
        QCOMPARE(shown(f.solution), u("c21 = a21 + b21 = 1 + 0 = 1"));
        // As the window manager activates the window clicked into (the
        // headless platform does not).
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.grid));
        key(Qt::Key_Right);
        QCOMPARE(shown(f.solution), u("c22 = a22 + b22 = 4 + (−2) = 2"));

        QApplication::setActiveWindow(f.solution);  // back to it, as by Alt+Tab
        QVERIFY(QTest::qWaitForWindowActive(f.solution));
        key(Qt::Key_Escape);
        QVERIFY(!f.solution->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.grid));
    }

    // The Menu key and Shift+F10 open the menu of the current cell with its
    // item active, which is how a screen reader hears of the menu; the
    // window's text can be selected and copied.
    void solutionByKeyboard_data()
    {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("mods");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void solutionByKeyboard()
    {
        QFETCH(int, menuKey);
        QFETCH(int, mods);
        Fixture f;
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellRect({1, 2}).center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.grid));
        key(Qt::Key(menuKey), Qt::KeyboardModifiers(mods));
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->activeAction(), howItem(menu));
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!openMenu());
        QTRY_VERIFY(f.solution->isVisible());
        QCOMPARE(shown(f.solution), u("c23 = a23 + b23 = 0 + 3 = 3"));
        QVERIFY(QTest::qWaitForWindowActive(f.solution));
        QGuiApplication::clipboard()->clear();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u("c23 = a23 + b23 = 0 + 3 = 3"));
        // The keys of an editable grid stay its own when nothing is explained.
        f.grid->setExplainer({}, nullptr);
        QVERIFY(!f.solution->isVisible());  // its explanation went with it
    }

    // Escape in "Решение" gives the focus back to the grid it was opened
    // from, on the same cell, even when the main window's focus went
    // elsewhere meanwhile; the grid then tells a screen reader that cell.
    void escapeReturnsToTheCell()
    {
        Fixture f;
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellRect({1, 1}).center());
        key(Qt::Key_Menu);
        QVERIFY(openMenu());
        QTest::keyClick(openMenu(), Qt::Key_Return);
        QTRY_VERIFY(f.solution->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f.solution));

        QApplication::setActiveWindow(&f.window);  // as the window manager on a click
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::mouseClick(f.before, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.before));
        QApplication::setActiveWindow(f.solution);  // back to it, as by Alt+Tab
        QVERIFY(QTest::qWaitForWindowActive(f.solution));
        key(Qt::Key_Escape);
        QVERIFY(!f.solution->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.grid));
        QCOMPARE(f.grid->currentIndex(), f.grid->model()->index(1, 1));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.grid)->text(QAccessible::Description),
                 u("строка 2, столбец 2: 2"));
    }

    // "Решение" tells a screen reader its working in words, a line of words
    // for each line shown, and has no description that would say it again;
    // the caret a reader moves is the shown one, line for line.
    void solutionIsReadInWords()
    {
        openWindowSet();
        using namespace calctest;
        enterScreen("N11");
        QVERIFY(type("Edit17", QStringLiteral("3")));
        click("BitBtn63");
        fill(mainWindow()->grid("StringGrid12"), {"40 42 30", "38 17 26", "1 23 4"});
        click("BitBtn64");
        key(Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(openMenu());
        QTest::keyClick(openMenu(), Qt::Key_Return);
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        auto *memo = child<QTextEdit>(solution, "Memo1");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(memo);
        QCOMPARE(a->text(QAccessible::Name), u("Решение"));
        QCOMPARE(a->text(QAccessible::Description), QString());
        QAccessibleTextInterface *text = a->textInterface();
        QVERIFY(text);
        const QStringList lines = text->text(0, text->characterCount()).split('\n');
        QCOMPARE(lines.size(), shown(solution).split('\n').size());
        QCOMPARE(lines[0], u("определитель а равно а 1 1 умножить на эм 1 1 минус а 2 1 умножить "
                             "на эм 2 1 плюс а 3 1 умножить на эм 3 1"));
        QCOMPARE(lines[2], u("эм 1 1 равно а 2 2 умножить на а 3 3 минус а 3 2 умножить на а 2 3 "
                             "равно 17 умножить на 4 минус 23 умножить на 26 равно 68 минус 598 "
                             "равно минус 530"));
        // The reader puts the caret at the third line of words: the shown
        // caret goes to the third line shown.
        const int third = int(lines[0].size() + lines[1].size()) + 2;
        text->setCursorPosition(third);
        QTextCursor c = memo->textCursor();
        c.movePosition(QTextCursor::StartOfLine);
        const QString shownThird = shown(solution).split('\n')[2];
        QCOMPARE(memo->document()->toPlainText().mid(c.position(), shownThird.size()), shownThird);
        QCOMPARE(text->cursorPosition(), third);
        int start = -1, end = -1;
        // The line a reader reads there, with its line break.
        QCOMPARE(text->textAtOffset(third, QAccessible::LineBoundary, &start, &end),
                 lines[2] + '\n');
        QCOMPARE(start, third);
        closeWindowSet();
    }

    // A result field: tooltip and description, its own copy items beside
    // "Как получено?", and a new value takes the explanation away.
    void field()
    {
        Fixture f;
        f.field->setText(QStringLiteral("-2"));
        explain::explainField(
            f.field,
            [](Form form) {
                return explain::task::determinant({{1, 2}, {3, 4}}, 2, form);
            },
            f.solution);
        const QString brief = u("det A = a₁₁·a₂₂ − a₂₁·a₁₂ = 1·4 − 3·2 = −2");
        QCOMPARE(tooltipOf(f.field), brief);
        QTest::mouseClick(f.field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.field));
        // The description in words, as a voice reads it.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.field)->text(QAccessible::Description),
                 u("определитель а равно а 1 1 умножить на а 2 2 минус а 2 1 умножить на а 1 2 "
                   "равно 1 умножить на 4 минус 3 умножить на 2 равно минус 2"));
        key(Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        // "Как получено?" first, and active: the keyboard opened the menu.
        QCOMPARE(menu->actions().first(), howItem(menu));
        QCOMPARE(menu->activeAction(), howItem(menu));
        int copies = 0;
        for (QAction *a : menu->actions())
            copies += (a->text() == u("Копировать") && a->shortcut() == QKeySequence::Copy) ||
                      (a->text() == u("Выделить всё") && a->shortcut() == QKeySequence::SelectAll);
        QCOMPARE(copies, 2);
        QVERIFY(chooseHowByMouse());
        QTRY_VERIFY(f.solution->isVisible());
        QCOMPARE(shown(f.solution), u("det A = a11·a22 − a21·a12 = 1·4 − 3·2 = 4 − 6 = −2"));

        f.field->setText(QStringLiteral("5"));
        QVERIFY(!f.solution->isVisible());
        QCOMPARE(f.field->toolTip(), QString());
        QCOMPARE(f.field->accessibleDescription(), QString());
        QVERIFY(!explain::hasFieldExplanation(f.field));
    }

    // The calculator's determinant: the field explains itself, "Решение"
    // shows each minor worked out, and the screen's reset takes it away.
    void calculatorDeterminant()
    {
        openWindowSet();
        using namespace calctest;
        enterScreen("N11");
        QVERIFY(type("Edit17", QStringLiteral("3")));
        click("BitBtn63");
        fill(mainWindow()->grid("StringGrid12"), {"40 42 30", "38 17 26", "1 23 4"});
        click("BitBtn64");
        QLineEdit *out = mainWindow()->edit("Edit18");
        QCOMPARE(out->text(), QStringLiteral("-782"));
        // 40·(17·4 − 23·26) − 38·(42·4 − 23·30) + 1·(42·26 − 17·30)
        const QString brief =
            u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 40·(−530) − 38·(−522) + 1·582 = −782");
        QTest::mouseClick(out, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(out));
        QCOMPARE(out->accessibleDescription(),
                 u("определитель а равно а 1 1 умножить на эм 1 1 минус а 2 1 умножить на эм 2 1 "
                   "плюс а 3 1 умножить на эм 3 1 равно 40 умножить на минус 530 минус 38 "
                   "умножить на минус 522 плюс 1 умножить на 582 равно минус 782"));
        QCOMPARE(tooltipOf(out), brief);
        key(Qt::Key_Menu);
        QVERIFY(chooseHowByMouse());
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        const QString text = shown(solution);
        QVERIFY2(text.contains(u("M11 = a22·a33 − a32·a23 = 17·4 − 23·26 = 68 − 598 = −530\n"
                                 "M21 = a12·a33 − a32·a13 = 42·4 − 23·30 = 168 − 690 = −522\n"
                                 "M31 = a12·a23 − a22·a13 = 42·26 − 17·30 = 1092 − 510 = 582\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(u("= −782")), qPrintable(text));

        enterScreen("N11");  // the reset
        QVERIFY(out->text().isEmpty());
        QCOMPARE(out->accessibleDescription(), QString());
        QVERIFY(!solution->isVisible());
        closeWindowSet();
    }

    // Every calculator result cell tells its calculation with the pupil's
    // numbers, as its accessible description and its "Решение".
    void calculatorCells_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");  // "Edit=text", in the order typed
        QTest::addColumn<QString>("create");
        QTest::addColumn<QStringList>("inputs");   // "grid=row;row", cells blank-separated
        QTest::addColumn<QStringList>("numbers");  // fields typed before the result
        QTest::addColumn<QString>("compute");
        QTest::addColumn<QString>("window");  // the result window, "" for the screen
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("explained");  // in words, as a voice reads it
        QTest::newRow("k·A") << "N5" << QStringList{"Edit1=2", "Edit2=1", "Edit3=5"} << "BitBtn25"
                             << QStringList{"StringGrid1=1 -2"} << QStringList{} << "BitBtn26"
                             << ""
                             << "StringGrid2" << 0 << 1
                             << u("цэ 1 2 равно ка умножить на а 1 2 равно 5 умножить на минус 2 "
                                  "равно минус 10");
        QTest::newRow("sum") << "N8" << QStringList{"Edit10=2", "Edit11=1"} << "BitBtn40"
                             << QStringList{"StringGrid6=1 2", "StringGrid7=3 6"} << QStringList{}
                             << "BitBtn39"
                             << "Formsum"
                             << "StringGrid7" << 0 << 1
                             << u("цэ 1 2 равно а 1 2 плюс бэ 1 2 равно 2 плюс 6 равно 8");
        QTest::newRow("difference")
            << "N10" << QStringList{"Edit15=2", "Edit16=1"} << "BitBtn53"
            << QStringList{"StringGrid10=1 2", "StringGrid11=3 6"} << QStringList{} << "BitBtn55"
            << "Formrazn"
            << "StringGrid7" << 0 << 1
            << u("цэ 1 2 равно а 1 2 минус бэ 1 2 равно 2 минус 6 равно минус 4");
        QTest::newRow("product")
            << "N9" << QStringList{"Edit12=2", "Edit13=2", "Edit14=1"} << "BitBtn45"
            << QStringList{"StringGrid8=1 2;3 4", "StringGrid9=5;7"} << QStringList{} << "BitBtn46"
            << "Formpro"
            << "StringGrid7" << 1 << 0
            << u("цэ 2 1 равно а 2 1 умножить на бэ 1 1 плюс а 2 2 умножить на бэ 2 1 "
                 "равно 3 умножить на 5 плюс 4 умножить на 7 равно 15 плюс 28 равно 43");
        QTest::newRow("transposition")
            << "N7" << QStringList{"Edit8=2", "Edit9=1"} << "BitBtn35"
            << QStringList{"StringGrid4=1 7"} << QStringList{} << "BitBtn32"
            << ""
            << "StringGrid5" << 1 << 0 << u("а транспонированная 2 1 равно а 1 2 равно 7");
        // Rows 1 and 2 of (1 2 / 3 4) exchanged: the 3 at row 1 came from row 2.
        QTest::newRow("swap") << "N19" << QStringList{"Edit19=2", "Edit20=2"} << "BitBtn19"
                              << QStringList{"StringGrid13=1 2;3 4"}
                              << QStringList{"Edit21=1", "Edit22=2"} << "BitBtn20"
                              << ""
                              << "StringGrid14" << 0 << 0
                              << u("из строки 2, столбца 1: а 2 1 равно 3");
    }
    void calculatorCells()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, numbers);
        QFETCH(QString, compute);
        QFETCH(QString, window);
        QFETCH(QString, result);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, explained);
        openWindowSet();
        using namespace calctest;
        enterScreen(menu.toLatin1());
        for (const QString &f : fields)
            QVERIFY(type(f.section('=', 0, 0).toLatin1(), f.section('=', 1)));
        click(create.toLatin1());
        for (const QString &in : inputs)
            fill(mainWindow()->grid(in.section('=', 0, 0).toLatin1()),
                 in.section('=', 1).split(';'));
        for (const QString &f : numbers)
            QVERIFY(type(f.section('=', 0, 0).toLatin1(), f.section('=', 1)));
        click(compute.toLatin1());
        StringGrid *out = window.isEmpty()
                              ? mainWindow()->grid(result.toLatin1())
                              : child<StringGrid>(child<QWidget>(mainWindow(), window), result);
        const QModelIndex cell = out->model()->index(row, col);
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), explained);
        // The window's working ends in the same number.
        const QString last = explained.section(' ', -1);
        QVERIFY2(out->explanation({row, col}, explain::Form::Long).plain().endsWith(last),
                 qPrintable(out->explanation({row, col}, explain::Form::Long).plain()));
        closeWindowSet();
    }

    // Minimum and maximum: the fields name the element, and the input cells
    // that hold them are marked while the result shows.
    void calculatorMinMax()
    {
        openWindowSet();
        using namespace calctest;
        enterScreen("N6");
        QVERIFY(type("Edit4", "2"));
        QVERIFY(type("Edit5", "2"));
        click("BitBtn30");
        StringGrid *in = mainWindow()->grid("StringGrid3");
        fill(in, {"5 -3", "7 7"});
        click("BitBtn29");
        QLineEdit *lo = mainWindow()->edit("Edit6");
        QLineEdit *hi = mainWindow()->edit("Edit7");
        QCOMPARE(lo->text(), QStringLiteral("-3"));
        QCOMPARE(hi->text(), QStringLiteral("7"));
        QCOMPARE(tooltipOf(lo), u("min = a₁₂ = −3"));
        QCOMPARE(tooltipOf(hi), u("max = a₂₁ = 7"));  // the first 7 read row by row
        QCOMPARE(in->highlightOf({0, 1}), QStringLiteral("наименьший"));
        QCOMPARE(in->highlightOf({1, 0}), QStringLiteral("наибольший"));
        QVERIFY(in->highlightOf({0, 0}).isEmpty());
        QVERIFY(in->highlightOf({1, 1}).isEmpty());
        QCOMPARE(in->model()->index(0, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("-3, наименьший"));
        enterScreen("N6");  // the reset takes the marks away
        QVERIFY(in->highlightOf({0, 1}).isEmpty());
        closeWindowSet();
    }
};

ZELGARIN_UITEST_MAIN(TestExplainUi)
#include "tst_explain_ui.moc"
