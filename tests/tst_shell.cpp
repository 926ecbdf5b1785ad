// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, window set, screens, menu, navigation and the calculator reset.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/memo.h"
#include "widgets/stringgrid.h"
#include "core/workspace.h"
#include "exercises/scalarexercise.h"
#include "theory/aboutwindow.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "uitest.h"

namespace {

using S = Screen;

// Asks each panel in turn whether it is shown relative to the main window, so the answer holds
// even while the main window itself is hidden. Tests compare the result with a one-element list,
// which checks two things at once: the wanted screen shows, and no other shows with it.
QList<Screen> visibleScreens()
{
    QList<Screen> out;
    for (Screen s : kAllScreens)
        if (screenPanel(s)->isVisibleTo(mainWindow()))
            out << s;
    return out;
}

// Activates a menu item or clicks a button, both found by name.
void activate(const QString &name)
{
    // Actions are looked up before buttons, so the same call serves menu items such as "N12" and
    // buttons such as "BitBtn3". The action is triggered directly, without opening its menu; tests
    // that depend on how the menu moves the focus use chooseFromMenu instead.
    if (auto *act = mainWindow()->findChild<QAction *>(name)) {
        act->trigger();
        return;
    }
    auto *btn = child<QPushButton>(mainWindow(), name);
    // A failed check here records the failure and leaves this helper only. The click is then not
    // made, but the calling test runs on to its next line. The check also keeps a test from
    // pressing a button the pupil could not reach on the current screen.
    QVERIFY2(btn->isVisibleTo(mainWindow()), qPrintable(name + " is not on the visible screen"));
    QTest::mouseClick(btn, Qt::LeftButton);
}

// The controls in `container` (its own, not an item view's inner parts) whose
// box, or the text of a text block or a label, leaves it: "BitBtn3 at 653,576 137x35".
QStringList leaving(QWidget *container)
{
    QStringList out;
    // The search is recursive and takes hidden controls too, so a screen can be checked without
    // being shown. An empty list means that nothing leaves the container.
    for (QWidget *w : container->findChildren<QWidget *>()) {
        // Names that begin with "qt_" belong to the inner widgets Qt makes for itself, such as a
        // scroll area's viewport; their boxes say nothing about the layout under test.
        if (insideItemView(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A nested control's own position is relative to its direct parent, so it is mapped into
        // the container's coordinates before it is compared with the container's rectangle.
        QRect box(w->mapTo(container, QPoint(0, 0)), w->size());
        // A text block's box may run past the edge; its text must not.
        if (const auto *memo = qobject_cast<const Memo *>(w)) {
            // The box keeps its top left corner and takes the width of the widest line and the
            // height of the whole text. A text block that is wider than its container therefore
            // passes as long as its lines end inside.
            int widest = 0;
            for (const QString &line : memo->lines())
                widest = std::max(widest, memo->lineWidth(line));
            box.setSize({widest, memo->textHeight()});
        } else if (const auto *label = qobject_cast<const QLabel *>(w);
                   label && !label->text().isEmpty()) {
            // So may a label's box; the ink of the text it shows must not.
            const QFontMetrics fm(label->font());
            // The font metrics know nothing of the label, so its alignment and word wrap are
            // handed over as flags. Without them a centred or wrapped text would be measured in
            // the wrong place or on one long line.
            const int flags =
                int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            // This rectangle is in the label's own coordinates. Wrapped or multi-line text uses it
            // whole, moved by the label's place in the container. A single line is measured more
            // tightly: tightBoundingRect counts from the baseline, so the ink is moved down by the
            // line's top plus the font's ascent to land where it is drawn.
            const QRect lines = fm.boundingRect(label->contentsRect(), flags, label->text());
            if (label->wordWrap() || label->text().contains(u'\n'))
                box = lines.translated(box.topLeft());
            else
                box = fm.tightBoundingRect(label->text())
                          .translated(box.topLeft() +
                                      QPoint(lines.left(), lines.top() + fm.ascent()));
        }
        // Touching the edge from inside is allowed. A button at 653,576 of size 137x35 ends at x =
        // 790 and y = 611, so it passes in a container of 790 x 611 or larger and is reported in
        // one a pixel narrower.
        if (!container->rect().contains(box))
            out << QStringLiteral("%1 at %2,%3 %4x%5")
                       .arg(widgetPath(w))
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height());
    }
    return out;
}

// The screen that holds the focused widget, if one does.
std::optional<Screen> focusedScreen()
{
    // With no focused widget the loop finds nothing and the result is empty, so a comparison with
    // a screen fails instead of crashing. A panel that held the focus itself would not count
    // either, because isAncestorOf is false for the widget itself.
    QWidget *f = QApplication::focusWidget();
    for (Screen s : kAllScreens)
        if (f && screenPanel(s)->isAncestorOf(f))
            return s;
    return std::nullopt;
}

}  // namespace

// The test framework runs the private slots in the order they are declared. A slot ending in _data
// fills the table for the slot of the same name, and init and cleanup run around each row of it,
// so no row sees the fields, screens or windows another row left behind.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    // A fresh window set, its main window shown, for every test function.
    void init() { openWindowSet(); }
    // Runs after a failed check as well, since a failing QVERIFY or QCOMPARE only returns from the
    // test function. Tests therefore leave their windows open without closing them on each path.
    void cleanup() { closeWindowSet(); }

    // "zelgarin --scale 1.5", as the projector's launcher starts it: the
    // factor, written with a full stop or a comma; before the application has
    // taken Qt's own options they pass, after it they are refused. A bad
    // factor is refused either way (tst_options runs the program on them).
    void scaleFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<double>("factor");  // 0: none; -1: refused
        // No factor at all is a valid command line: the scale stays unset and value_or(0) turns
        // that into the 0 expected here.
        QTest::newRow("none") << QStringList{} << true << 0.0;
        QTest::newRow("the launcher's") << QStringList{"--scale", "1.5"} << true << 1.5;
        QTest::newRow("a comma") << QStringList{"--scale", "1,5"} << true << 1.5;
        QTest::newRow("with =") << QStringList{"--scale=2"} << true << 2.0;
        // Together with "0,49" further down this pins the lower bound: 0.5 itself is accepted and
        // the next hundredth below it is refused. The row for 4 does the same for the accepted end
        // of the range at the top.
        QTest::newRow("the least") << QStringList{"--scale=0,5"} << true << 0.5;
        QTest::newRow("the largest") << QStringList{"--scale", "4"} << true << 4.0;
        QTest::newRow("after Qt's own")
            << QStringList{"-style", "fusion", "--scale", "1.25"} << false << 1.25;
        // The same Qt options pass in the row above, where strict is false. Here strict is true,
        // so whatever Qt left over is an unknown option and the line is refused although it holds
        // no factor.
        QTest::newRow("Qt's own, left after Qt took them")
            << QStringList{"-style", "fusion"} << true << -1.0;
        QTest::newRow("no value") << QStringList{"--scale"} << false << -1.0;
        QTest::newRow("empty") << QStringList{"--scale="} << false << -1.0;
        QTest::newRow("not a number") << QStringList{"--scale", "big"} << false << -1.0;
        // A text that converts to a number without being one. NaN compares false with both bounds,
        // so a check written as "below the least or above the largest" would let it through.
        QTest::newRow("nan") << QStringList{"--scale", "nan"} << false << -1.0;
        QTest::newRow("too small") << QStringList{"--scale", "0.1"} << false << -1.0;
        QTest::newRow("just below") << QStringList{"--scale", "0,49"} << false << -1.0;
        QTest::newRow("too large") << QStringList{"--scale=10"} << false << -1.0;
        // The expected -1.0 is the mark for a refusal, as in the rows above, and not the -1 given
        // on the command line.
        QTest::newRow("negative") << QStringList{"--scale", "-1"} << false << -1.0;
    }
    void scaleFromTheCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, strict);
        QFETCH(double, factor);
        // The program's name goes first, as in a real argument list, so the options under test
        // begin at index 1.
        const app::CommandLine line = app::readCommandLine(QStringList{"zelgarin"} + args, strict);
        // A refusal has to give one line that starts with the program's name. The permitted range
        // is demanded only where the row gives a factor option, either as the separate word
        // "--scale" or joined as "--scale="; the row with only Qt's options needs no word about
        // the range.
        if (factor < 0) {
            QCOMPARE(line.action, app::CommandLine::Action::Refuse);
            QVERIFY2(!line.message.contains('\n'), qPrintable(line.message));
            QVERIFY2(line.message.startsWith("zelgarin: "), qPrintable(line.message));
            if (args.contains("--scale") || args.join(' ').contains("--scale="))
                QVERIFY2(line.message.contains(QStringLiteral("от 0,5 до 4")),
                         qPrintable(line.message));
            return;
        }
        QCOMPARE(line.action, app::CommandLine::Action::Run);
        QCOMPARE(line.scale.value_or(0), factor);
    }

    // The factor lowered to what fits: a window and a room measured at the
    // factor asked for; the steps are twentieths.
    void scaleThatFits_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("fits");
        // 984 x 715 at 3 on 1600 x 1000 is 533 x 333 of room: 1000 / 715 = 1.398...
        QTest::newRow("a projector's 3") << 3.0 << QSize(992, 715) << QSize(533, 333) << 1.35;
        // The window would fit up to 768 / 715 = 1.074, yet the factor stays at 1: it is lowered
        // when needed and not raised to fill the room.
        QTest::newRow("fits as it is") << 1.0 << QSize(992, 715) << QSize(1366, 768) << 1.0;
        // A window exactly as large as its room still fits. The row also guards against rounding:
        // a quotient a hair below 2 must not drop a whole step to 1.95.
        QTest::newRow("exactly") << 2.0 << QSize(500, 400) << QSize(500, 400) << 2.0;
        // 1366 x 768 at 1.5 is 910 x 512: 768 / (715 x 1.5) = 0.716...
        QTest::newRow("a laptop's 1.5") << 1.5 << QSize(992, 715) << QSize(910, 512) << 1.05;
        // The room would allow only 4 x 30 / 715 = 0.168, so the least factor the command line
        // accepts is the answer, even though the window does not fit at it.
        QTest::newRow("never below the least") << 4.0 << QSize(992, 715) << QSize(50, 30) << 0.5;
    }
    // The tighter side decides, and the result goes down to a multiple of 0.05. For the projector
    // 3 x 533 / 992 is 1.61 and 3 x 333 / 715 is 1.397, which gives 1.35; the nearest step, 1.40,
    // would need 1001 pixels of height. For the laptop 1.5 x 512 / 715 is 1.074, which gives 1.05.
    void scaleThatFits()
    {
        QFETCH(double, wanted);
        QFETCH(QSize, window);
        QFETCH(QSize, room);
        QFETCH(double, fits);
        // QCOMPARE compares doubles with a relative tolerance, so a result built from steps of a
        // twentieth need not match the decimal literal to the last bit.
        QCOMPARE(app::fittingScale(wanted, window, room), fits);
    }

    void startsWithMainWindowOnTitleScreen()
    {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Зелгарин матриц"));
        // The comparison is with the whole list, so a secondary window that showed itself at
        // start-up would fail here as well.
        QCOMPARE(visibleNamedTopLevels(), QList<QWidget *>{mainWindow()});
        QCOMPARE(visibleScreens(), QList<Screen>{S::Title});
        QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Зелгарин матриц"));
        QCOMPARE(child<QLabel>(mainWindow(), "Label1")->text(), QStringLiteral("Зелгарин"));
        QCOMPARE(child<QLabel>(mainWindow(), "Label2")->text(), QStringLiteral("матриц"));
        QVERIFY(mainWindow()->menuBar()->isVisible());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), 6);
        QVERIFY(!QApplication::windowIcon().pixmap(256, 256).isNull());
    }

    // Start-up builds the title screen only; the rest appears on first use.
    void screensBuiltOnFirstUseShowTheirControls()
    {
        // The set made by init is replaced, because the checks below look for controls that must
        // not exist yet.
        restartWindowSet();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // RadioButton1 belongs to the chooser. Its absence, and not just its being hidden, is what
        // shows that the chooser has not been built.
        QVERIFY(!mainWindow()->findChild<QWidget *>("RadioButton1"));
        QTest::mouseClick(child<QPushButton>(mainWindow(), "BitBtn31"), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QList<Screen>{S::Chooser});
        QVERIFY(child<QRadioButton>(mainWindow(), "RadioButton8")->isVisible());
        // No choice has been made in this set, so the first one, RadioButton1, still holds and
        // leads to the theory of the scalar screen.
        QTest::mouseClick(child<QPushButton>(mainWindow(), "BitBtn57"), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QList<Screen>{S::ScalarTheory});
        QVERIFY(child<QWidget>(mainWindow(), "Memo7")->isVisible());
        QVERIFY(child<QPushButton>(mainWindow(), "BitBtn6")->isVisible());
        mainWindow()->findChild<QAction *>("N5")->trigger();
        QVERIFY(child<QLineEdit>(mainWindow(), "Edit3")->isVisible());
        // The grid has been built along with its screen but stays hidden until the create button
        // is pressed. That is why the control is expected to be found and not visible.
        QVERIFY(!child<QWidget>(mainWindow(), "StringGrid1")->isVisible());

        // The menu reaches every screen straight from a fresh title screen.
        restartWindowSet();
        mainWindow()->findChild<QAction *>("N19")->trigger();
        QCOMPARE(visibleScreens(), QList<Screen>{S::Swap});
        QVERIFY(child<QLineEdit>(mainWindow(), "Edit19")->isVisible());
        QVERIFY(!child<QLineEdit>(mainWindow(), "Edit21")->isVisible());
    }

    // Secondary windows build their controls when first shown, and show them.
    void secondaryWindowsBuiltOnFirstShowShowTheirControls()
    {
        restartWindowSet();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // The window objects exist from the start; only their contents are missing. Looking inside
        // the window itself matters, as the main window has grids with the same names.
        QVERIFY(!windowSet->sumExercise()->findChild<QWidget *>("StringGrid1"));
        QVERIFY(!windowSet->sumWindow()->findChild<QWidget *>("StringGrid7"));
        mainWindow()->findChild<QAction *>("N23")->trigger();
        QVERIFY(windowSet->sumExercise()->isVisible());
        QVERIFY(child<QWidget>(windowSet->sumExercise(), "StringGrid1")->isVisible());
        QVERIFY(child<QWidget>(windowSet->sumExercise(), "BitBtn1")->isVisible());
        // An open exercise hides the main window. Closing it brings the main window back, which
        // the mouse clicks on its buttons below rely on.
        windowSet->sumExercise()->close();
        mainWindow()->findChild<QAction *>("N8")->trigger();
        // The order of the steps is fixed: the sizes first, then the create button, which makes
        // the grids, then the cells, then the result. With a size of 1 by 1 and the cells 2 and 3
        // the sum window must show 5.
        for (const char *f : {"Edit10", "Edit11"})
            mainWindow()->edit(f)->setText("1");
        QTest::mouseClick(mainWindow()->button("BitBtn40"), Qt::LeftButton);
        mainWindow()->grid("StringGrid6")->setText({0, 0}, "2");
        mainWindow()->grid("StringGrid7")->setText({0, 0}, "3");
        QTest::mouseClick(mainWindow()->button("BitBtn39"), Qt::LeftButton);
        QVERIFY(windowSet->sumWindow()->isVisible());
        // Object names repeat between windows. StringGrid7 in the main window is the second matrix
        // of the sum, while StringGrid7 in the sum window holds the result, so the search starts
        // from the sum window.
        auto *sum = child<StringGrid>(windowSet->sumWindow(), "StringGrid7");
        QVERIFY(sum->isVisible());
        QCOMPARE(sum->text({0, 0}), QStringLiteral("5"));
    }

    void windowTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Formsum") << "Formsum"
                                 << "Сумма матриц";
        QTest::newRow("Formpro") << "Formpro"
                                 << "Произведение матриц";
        QTest::newRow("Formrazn") << "Formrazn"
                                  << "Разность матриц";
        QTest::newRow("Formavtor") << "Formavtor"
                                   << "Авторы";
        QTest::newRow("Prov1") << "Prov1"
                               << "Проверь себя";
        QTest::newRow("Form2") << "Form2"
                               << "Проверь себя";
        QTest::newRow("Form3") << "Form3"
                               << "Проверь себя";
        QTest::newRow("Form4") << "Form4"
                               << "Проверь себя";
        QTest::newRow("Form5") << "Form5"
                               << "Проверь себя";
        QTest::newRow("FormVariants") << "FormVariants"
                                      << "Варианты для класса";
    }
    // Each secondary window: its caption, a fixed size that holds every one
    // of its controls, a tool window without minimise and maximise.
    void windowTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QWidget *w = nullptr;
        // Hidden windows are listed too, so a window can be found before it has ever been shown.
        // The search goes by object name because the caption "Проверь себя" is shared by five of
        // the windows.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                w = top;
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), caption);
        // Works from the controls' geometry and not from what is painted, so the window may stay
        // hidden while it is measured.
        const QStringList out = leaving(w);
        QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
        QCOMPARE(w->minimumSize(), w->maximumSize());  // not resizable
        QCOMPARE(w->size(), w->minimumSize());
        // windowType() drops the hint bits and leaves only the kind of window, so the comparison
        // is exact whatever hints are set. The hints for the two unwanted buttons are tested
        // separately below.
        QCOMPARE(w->windowType(), Qt::Tool);
        QVERIFY(
            !(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    void mainWindowFrame()
    {
        // An equal minimum and maximum size is what makes the window fixed. The line below then
        // checks that the window really has that size.
        QCOMPARE(mainWindow()->minimumSize(), mainWindow()->maximumSize());
        QCOMPARE(mainWindow()->size(), mainWindow()->minimumSize());
        const Qt::WindowFlags f = mainWindow()->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(f & Qt::WindowSystemMenuHint);
        QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Every screen lies in the window, below the menu, and holds its controls.
        QWidget *client = mainWindow()->centralWidget();
        QVERIFY(client->geometry().top() >= mainWindow()->menuBar()->geometry().bottom());
        // A panel's geometry is relative to its parent. The parent is therefore checked first;
        // only then is it meaningful to compare the panel with the client area's rectangle, which
        // starts at 0,0.
        for (Screen s : kAllScreens) {
            QWidget *panel = screenPanel(s);
            QCOMPARE(panel->parentWidget(), client);
            QVERIFY2(client->rect().contains(panel->geometry()), qPrintable(panel->objectName()));
            const QStringList out = leaving(panel);
            QVERIFY2(out.isEmpty(), qPrintable(out.join("; ")));
        }
    }

    void menuHasPicturesAndDistinctAccessKeys()
    {
        const QList<QAction *> tops = mainWindow()->menuBar()->actions();
        QCOMPARE(tops.size(), 4);
        // An access key has to be unique only among the entries seen together, so the check runs
        // once for the bar and once for each drop-down menu, with a new set each time. Letters are
        // compared in lower case because the key works the same with or without Shift.
        auto checkLevel = [](const QList<QAction *> &actions) {
            QSet<QChar> keys;
            for (QAction *a : actions) {
                const QString t = a->text();
                const int amp = t.indexOf('&');
                // The character after the ampersand is the access key, so an entry without an
                // ampersand has none and fails. Inside this lambda a failure ends only the current
                // level; the levels after it are still checked.
                QVERIFY2(amp >= 0, qPrintable(t));
                QVERIFY2(!keys.contains(t.at(amp + 1).toLower()), qPrintable(t));
                keys.insert(t.at(amp + 1).toLower());
            }
        };
        checkLevel(tops);
        for (QAction *top : tops) {
            QVERIFY(!top->icon().pixmap(16, 16).isNull());
            checkLevel(top->menu()->actions());
            for (QAction *sub : top->menu()->actions())
                QVERIFY(sub->icon().isNull());
        }
        // The ampersand is taken out before comparing, so the access key may move to another
        // letter without breaking the caption check.
        QCOMPARE(QString(tops[0]->text()).remove('&'), QStringLiteral("Немного о матрицах"));
        QCOMPARE(QString(tops[3]->text()).remove('&'), QStringLiteral("Справка"));
        // The bar is wider than the captions alone: pictures stand beside them.
        const QFontMetrics fm(mainWindow()->menuBar()->font());
        const QRect item = mainWindow()->menuBar()->actionGeometry(tops[1]);
        QVERIFY(item.width() > fm.horizontalAdvance(QStringLiteral("Работа с матрицами")) + 16);
    }

    void navigation_data()
    {
        QTest::addColumn<Screen>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Screen>("to");
        QTest::addColumn<bool>("resets");
        const QList<std::pair<const char *, Screen>> items = {{"N12", S::MatrixTheory},
                                                              {"N13", S::ScalarTheory},
                                                              {"N14", S::TransposeTheory},
                                                              {"N15", S::SumTheory},
                                                              {"N16", S::ProductTheory},
                                                              {"N17", S::DifferenceTheory},
                                                              {"N20", S::DeterminantTheory},
                                                              {"N201", S::KindsTheory},
                                                              {"N5", S::Scalar},
                                                              {"N6", S::MinMax},
                                                              {"N7", S::Transpose},
                                                              {"N8", S::Sum},
                                                              {"N9", S::Product},
                                                              {"N10", S::Difference},
                                                              {"N11", S::Determinant},
                                                              {"N19", S::Swap}};
        // Sixteen menu items from four starting screens each give 64 rows. The last start is the
        // target itself: choosing the screen that is already shown must still reset the
        // calculators.
        for (const auto &[name, to] : items) {
            for (Screen from : {S::Title, S::Chooser, S::Scalar, to})
                QTest::addRow("%s from %d", name, screenNumber(from)) << from << name << to << true;
        }
        // The last value tells whether the move resets the calculators. Moves forward do not:
        // title to chooser, chooser to a topic, theory to its own exercise. A move back to the
        // chooser or from a calculator to its theory does, just as each menu item above does.
        const QList<std::tuple<Screen, const char *, Screen, bool>> buttons = {
            {S::Title, "BitBtn31", S::Chooser, false},
            {S::Chooser, "BitBtn57", S::ScalarTheory, false},
            {S::MatrixTheory, "BitBtn3", S::Chooser, true},
            {S::KindsTheory, "BitBtn59", S::Chooser, true},
            {S::ScalarTheory, "BitBtn5", S::Chooser, true},
            {S::ScalarTheory, "BitBtn6", S::Scalar, false},
            {S::TransposeTheory, "BitBtn8", S::Chooser, true},
            {S::TransposeTheory, "BitBtn9", S::Transpose, false},
            {S::SumTheory, "BitBtn11", S::Chooser, true},
            {S::SumTheory, "BitBtn12", S::Sum, false},
            {S::ProductTheory, "BitBtn15", S::Chooser, true},
            {S::ProductTheory, "BitBtn13", S::Product, false},
            {S::DifferenceTheory, "BitBtn61", S::Chooser, true},
            {S::DifferenceTheory, "BitBtn62", S::Difference, false},
            {S::DeterminantTheory, "BitBtn18", S::Chooser, true},
            {S::DeterminantTheory, "BitBtn16", S::Determinant, false},
            {S::Scalar, "BitBtn23", S::Chooser, true},
            {S::Scalar, "BitBtn22", S::ScalarTheory, true},
            {S::MinMax, "BitBtn28", S::Chooser, true},
            {S::Transpose, "BitBtn34", S::Chooser, true},
            {S::Transpose, "BitBtn41", S::TransposeTheory, true},
            {S::Sum, "BitBtn37", S::Chooser, true},
            {S::Sum, "BitBtn38", S::SumTheory, true},
            {S::Product, "BitBtn43", S::Chooser, true},
            {S::Product, "BitBtn44", S::ProductTheory, true},
            {S::Difference, "BitBtn49", S::Chooser, true},
            {S::Difference, "BitBtn47", S::DifferenceTheory, true},
            {S::Determinant, "BitBtn52", S::Chooser, true},
            {S::Determinant, "BitBtn50", S::DeterminantTheory, true},
            {S::Swap, "BitBtn58", S::Chooser, true},
        };
        for (const auto &[from, name, to, resets] : buttons)
            QTest::addRow("%s on Panel%d", name, screenNumber(from))
                << from << name << to << resets;
    }
    void navigation()
    {
        QFETCH(Screen, from);
        QFETCH(QString, control);
        QFETCH(Screen, to);
        QFETCH(bool, resets);
        // A half-done calculator screen shows whether the reset ran.
        mainWindow()->edit("Edit1")->setText("3");
        mainWindow()->edit("Edit19")->setText("2");
        showScreen(from);
        activate(control);
        QCOMPARE(visibleScreens(), QList<Screen>{to});
        // One comparison covers both kinds of row. Where a reset is expected the field must be
        // empty; where none is expected the "3" must still be there, so an unwanted reset fails as
        // surely as a missing one.
        QCOMPARE(mainWindow()->edit("Edit1")->text().isEmpty(), resets);
        QCOMPARE(mainWindow()->edit("Edit19")->text().isEmpty(), resets);
        QVERIFY(mainWindow()->isVisible());
    }

    void bottomButtonsSitInTheirRow()
    {
        for (auto *b : mainWindow()->findChildren<QPushButton *>()) {
            const QString t = b->text();
            // The captions pick out the buttons, with and without an access key for "Выход". Only
            // the row and the size are compared here, because the horizontal place differs between
            // screens: "В меню" starts at 653 on one page and at 662 on another.
            if (t == "Выход" || t == "&Выход" || t == "В меню" || t == "Далее") {
                QCOMPARE(b->geometry().top(), 576);
                QCOMPARE(b->size(), QSize(137, 35));
                QVERIFY2(!b->icon().pixmap(16, 16).isNull(), qPrintable(b->objectName()));
            } else if (t == "Теория" || t == "Упражнение") {
                // The button for theory or exercise stands at one place on each screen that has
                // it. It ends at 456 + 172 = 628, which leaves 25 pixels before the nearest "В
                // меню" at 653.
                QCOMPARE(b->geometry(), QRect(456, 576, 172, 35));
            }
        }
        QCOMPARE(child<QPushButton>(mainWindow(), "BitBtn61")->x(), 662);
        QCOMPARE(child<QPushButton>(mainWindow(), "BitBtn3")->x(), 653);
        // The pointing hand is on every button of the difference screen, on
        // "Создать матрицу" and "Результат" of the swap screen, on "Выход" of
        // the scalar screen and on "В меню" of the kinds-of-matrices page,
        // and on no other button.
        auto caption = [](const QPushButton *b) { return QString(b->text()).remove('&'); };
        // Collects the buttons expected to have the hand; the loop at the end compares each button
        // with this set in both directions.
        QSet<QPushButton *> hand;
        const auto difference = screenPanel(S::Difference)->findChildren<QPushButton *>();
        QCOMPARE(difference.size(), 5);
        for (QPushButton *b : difference)
            hand.insert(b);
        for (QPushButton *b : screenPanel(S::Swap)->findChildren<QPushButton *>())
            if (caption(b) == QStringLiteral("Создать матрицу") ||
                caption(b) == QStringLiteral("Результат"))
                hand.insert(b);
        for (QPushButton *b : screenPanel(S::Scalar)->findChildren<QPushButton *>())
            if (caption(b) == QStringLiteral("Выход"))
                hand.insert(b);
        for (QPushButton *b : screenPanel(S::KindsTheory)->findChildren<QPushButton *>())
            if (caption(b) == QStringLiteral("В меню"))
                hand.insert(b);
        // Five buttons of the difference screen, two of the swap screen and one each from the
        // scalar screen and the kinds page make 9. A changed caption would drop a button from the
        // set without a word, and this count catches it.
        QCOMPARE(hand.size(), 9);
        const auto buttons = mainWindow()->findChildren<QPushButton *>();
        // Guards the loop below, which would pass without checking anything if the list were empty
        // or the screens had not been built.
        QVERIFY(buttons.size() > 60);
        // Equality of two yes-or-no values: a button in the set without the hand fails, and so
        // does a button outside the set that has it.
        for (QPushButton *b : buttons)
            QVERIFY2((b->cursor().shape() == Qt::PointingHandCursor) == hand.contains(b),
                     qPrintable(widgetPath(b)));
    }

    void exitButtonsAndFrameEndTheProgram_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("title") << S::Title << "BitBtn1";
        QTest::newRow("chooser") << S::Chooser << "BitBtn56";
        QTest::newRow("kinds theory") << S::KindsTheory << "BitBtn21";
        QTest::newRow("scalar") << S::Scalar << "BitBtn24";
        QTest::newRow("swap") << S::Swap << "BitBtn54";
        // An empty name stands for closing the window by its frame instead of pressing a button.
        QTest::newRow("frame") << S::Scalar << "";
    }
    void exitButtonsAndFrameEndTheProgram()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, button);
        // The about window and a result window are opened beside the main window, which makes the
        // three counted below. Ending the program must take these two along, or they would keep
        // standing without a main window.
        mainWindow()->findChild<QAction *>("N25")->trigger();
        windowSet->sumWindow()->show();
        QCOMPARE(visibleNamedTopLevels().size(), 3);
        showScreen(screen);
        if (button.isEmpty())
            mainWindow()->close();
        else
            activate(button);
        QVERIFY(programEnded());
        QVERIFY(visibleNamedTopLevels().isEmpty());
    }

    void chooserLeadsToChoiceAndRemembersIt_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<Screen>("to");
        // Six of the choices lead to a theory page. The second and the eighth go straight to a
        // calculator screen.
        QTest::newRow("1") << "RadioButton1" << S::ScalarTheory;
        QTest::newRow("2") << "RadioButton2" << S::MinMax;
        QTest::newRow("3") << "RadioButton3" << S::TransposeTheory;
        QTest::newRow("4") << "RadioButton4" << S::SumTheory;
        QTest::newRow("5") << "RadioButton5" << S::ProductTheory;
        QTest::newRow("6") << "RadioButton6" << S::DifferenceTheory;
        QTest::newRow("7") << "RadioButton7" << S::DeterminantTheory;
        QTest::newRow("8") << "RadioButton8" << S::Swap;
    }
    void chooserLeadsToChoiceAndRemembersIt()
    {
        QFETCH(QString, radio);
        QFETCH(Screen, to);
        // The first choice is set before the chooser has been used, so pressing "Далее" at once
        // has somewhere to go.
        QVERIFY(mainWindow()->radio("RadioButton1")->isChecked());
        activate("BitBtn31");
        // The click goes near the left edge, where the round mark is. A mouse click without a
        // position lands in the centre of the widget, which can lie past the end of a short
        // caption, and a radio button ignores a click there.
        QTest::mouseClick(mainWindow()->radio(radio.toLatin1()), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(mainWindow()->radio(radio.toLatin1())->isChecked());
        activate("BitBtn57");
        QCOMPARE(visibleScreens(), QList<Screen>{to});
        // Back to the chooser through "В меню" (or the menu): the choice stays.
        mainWindow()->findChild<QAction *>("N12")->trigger();
        activate("BitBtn3");
        QCOMPARE(visibleScreens(), QList<Screen>{S::Chooser});
        // Each checked button adds one, so a total of 1 shows that the chosen button is still set
        // and that coming back has not set a second one.
        int checked = 0;
        for (int i = 1; i <= 8; ++i)
            checked +=
                mainWindow()->radio(QStringLiteral("RadioButton%1").arg(i).toLatin1())->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(mainWindow()->radio(radio.toLatin1())->isChecked());
        activate("BitBtn57");
        QCOMPARE(visibleScreens(), QList<Screen>{to});
    }

    void exerciseWindowHidesAndRestoresMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("N18") << "N18"
                             << "Prov1";
        QTest::newRow("N23") << "N23"
                             << "Form2";
        QTest::newRow("N3") << "N3"
                            << "Form3";
        QTest::newRow("N21") << "N21"
                             << "Form4";
        QTest::newRow("N22") << "N22"
                             << "Form5";
    }
    void exerciseWindowHidesAndRestoresMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        // Brings the scalar screen into a half-done state: three fields filled, the create button
        // used and a 7 in the first cell. The checks after the exercise look for exactly this.
        mainWindow()->findChild<QAction *>("N5")->trigger();
        mainWindow()->edit("Edit1")->setText("2");
        mainWindow()->edit("Edit2")->setText("2");
        mainWindow()->edit("Edit3")->setText("4");
        activate("BitBtn25");
        mainWindow()->grid("StringGrid1")->setText({0, 0}, "7");
        mainWindow()->findChild<QAction *>(item)->trigger();
        // The count comes first: it shows that the main window has gone, and that the list is not
        // empty when first() is called.
        QCOMPARE(visibleNamedTopLevels().size(), 1);
        QWidget *w = visibleNamedTopLevels().first();
        QCOMPARE(w->objectName(), window);
        QVERIFY(!mainWindow()->isVisible());
        w->close();
        QCOMPARE(visibleNamedTopLevels(), QList<QWidget *>{mainWindow()});
        QCOMPARE(visibleScreens(), QList<Screen>{S::Scalar});
        QCOMPARE(mainWindow()->grid("StringGrid1")->text({0, 0}), QStringLiteral("7"));
        QVERIFY(mainWindow()->grid("StringGrid1")->isVisible());
        QCOMPARE(mainWindow()->edit("Edit3")->text(), QStringLiteral("4"));
        // A pressed create button stays disabled until a reset. Finding it disabled shows that
        // opening and closing an exercise does not reset the calculators, unlike the menu items
        // that switch screens.
        QVERIFY(!mainWindow()->button("BitBtn25")->isEnabled());
    }

    void calculatorResetReturnsEveryScreenToItsOpeningState()
    {
        // Bring every calculator screen to its Created state with filled cells.
        const QList<std::tuple<Screen, QStringList, const char *>> steps = {
            {S::Scalar, {"Edit1", "Edit2", "Edit3"}, "BitBtn25"},
            {S::MinMax, {"Edit4", "Edit5"}, "BitBtn30"},
            {S::Transpose, {"Edit8", "Edit9"}, "BitBtn35"},
            {S::Sum, {"Edit10", "Edit11"}, "BitBtn40"},
            {S::Difference, {"Edit15", "Edit16"}, "BitBtn53"},
            {S::Swap, {"Edit19", "Edit20"}, "BitBtn19"},
            {S::Product, {"Edit12", "Edit13", "Edit14"}, "BitBtn45"},
            {S::Determinant, {"Edit17"}, "BitBtn63"},
        };
        // The orders are all 3, so whichever screen wrote to the shared workspace last, its bounds
        // are 3 and the reset covers the full 3 by 3 body of each grid.
        for (const auto &[screen, fields, create] : steps) {
            showScreen(screen);
            for (const QString &f : fields)
                mainWindow()->edit(f.toLatin1())->setText("3");
            activate(create);
            // The create button disables itself when it has done its work, so this shows that the
            // orders were accepted. Without it a refused step would leave a screen in its opening
            // state and the test would prove less.
            QVERIFY(!mainWindow()->button(create)->isEnabled());
        }
        QCOMPARE(workspace().rows, 3);
        QCOMPARE(workspace().cols, 3);
        QCOMPARE(workspace().colsB, 3);
        // The screens' grids, not those of the result windows the main window owns.
        auto grids = mainWindow()->centralWidget()->findChildren<StringGrid *>();
        QCOMPARE(grids.size(), 14);
        // Result grids are filled and shown by hand as well, although no result has been computed.
        // Each grid thus starts out with something for the reset to clear and hide.
        for (StringGrid *g : grids) {
            g->setBodySize(3, 3);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    g->setText({r, c}, "9");
            g->show();
        }
        // StringGrid1 is one the pupil types into. Locking it here shows that the reset gives it
        // back its editing, while the three result grids listed further down must remain locked.
        mainWindow()->grid("StringGrid1")->setReadOnly(true);
        const QStringList captions = {
            "Label24", "Label25", "Label30", "Label35", "Label36", "Label38", "Label39",
            "Label45", "Label49", "Label57", "Label58", "Label61", "Label71", "Label72",
            "Label80", "Label81", "Label82", "Label85", "Label86", "Label19", "Label87"};
        for (const QString &c : captions)
            mainWindow()->label(c.toLatin1())->show();
        mainWindow()->radio("RadioButton9")->show();
        mainWindow()->edit("Edit18")->setText("5");
        mainWindow()->edit("Edit18")->show();
        mainWindow()->edit("Edit6")->show();
        mainWindow()->label("Label25")->show();
        // Checked, then locked. After the reset the button must be enabled and hidden again and
        // still be the checked one.
        mainWindow()->radio("RadioButton10")->setChecked(true);
        mainWindow()->radio("RadioButton10")->setEnabled(false);
        mainWindow()->button("BitBtn26")->setEnabled(false);
        // A result window the pupil has left open is not part of the screens, and the reset must
        // not close it.
        windowSet->sumWindow()->show();

        // Everything above is undone by this one menu choice, so the checks below see the reset in
        // the way a pupil causes it.
        mainWindow()->findChild<QAction *>("N5")->trigger();

        for (int e = 1; e <= 22; ++e) {
            QLineEdit *f = mainWindow()->edit(QStringLiteral("Edit%1").arg(e).toLatin1());
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
            QVERIFY(f->isEnabled());
            const bool hiddenField = QList<int>{6, 7, 18, 21, 22}.contains(e);
            // Asks relative to the field's parent, because after the reset only the scalar screen
            // shows. Asked relative to the main window, a field of another screen, such as Edit4,
            // would count as hidden even when it is ready for use.
            QCOMPARE(f->isVisibleTo(f->parentWidget()), !hiddenField);
        }
        for (StringGrid *g : grids) {
            QVERIFY(!g->isVisibleTo(mainWindow()));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    QVERIFY2(g->text({r, c}).isEmpty(), qPrintable(g->objectName()));
            // The reset empties the cells but keeps the size and the numbering, so the first row
            // and the first column are still headed "1" and there are still three columns.
            QCOMPARE(g->headerText(Qt::Vertical, 0), QStringLiteral("1"));  // headers stay
            QCOMPARE(g->headerText(Qt::Horizontal, 0), QStringLiteral("1"));
            QCOMPARE(g->bodyCols(), 3);
            const bool result =
                QStringList{"StringGrid2", "StringGrid5", "StringGrid14"}.contains(g->objectName());
            QCOMPARE(g->isReadOnly(), result);
        }
        for (const char *create : {"BitBtn25", "BitBtn30", "BitBtn35", "BitBtn40", "BitBtn45",
                                   "BitBtn53", "BitBtn63", "BitBtn19"})
            QVERIFY(mainWindow()->button(create)->isEnabled());
        for (const char *result : {"BitBtn26", "BitBtn29", "BitBtn32", "BitBtn39", "BitBtn46",
                                   "BitBtn55", "BitBtn64", "BitBtn20"}) {
            // The result buttons come back enabled although hidden, so the next create step only
            // has to show them. BitBtn26 was disabled by hand above and proves that the reset sets
            // this itself.
            QVERIFY(mainWindow()->button(result)->isEnabled());
            QVERIFY(!mainWindow()->button(result)->isVisibleTo(mainWindow()));
        }
        for (const QString &c : captions)
            QVERIFY2(!mainWindow()->label(c.toLatin1())->isVisibleTo(mainWindow()), qPrintable(c));
        // Titles and prompts stay.
        QVERIFY(mainWindow()->label("Label21")->isVisibleTo(screenPanel(S::Scalar)));
        // Asked relative to its own screen, because the determinant screen is not the one shown
        // after the reset.
        QVERIFY(mainWindow()->label("Label77")->isVisibleTo(screenPanel(S::Determinant)));
        QVERIFY(!mainWindow()->radio("RadioButton9")->isVisibleTo(mainWindow()));
        QVERIFY(mainWindow()->radio("RadioButton10")->isChecked());
        QVERIFY(mainWindow()->radio("RadioButton10")->isEnabled());
        QVERIFY(!mainWindow()->radio("RadioButton10")->isVisibleTo(mainWindow()));
        // Also shows that the main window's reset leaves the windows it owns as they were.
        QVERIFY(windowSet->sumWindow()->isVisible());
        QCOMPARE(workspace().rows, 3);  // the workspace is left alone
        QCOMPARE(workspace().cols, 3);
    }

    void fieldsAreNamedByTheirPrompts()
    {
        const QList<std::pair<const char *, const char *>> pairs = {
            {"Label20", "Edit1"},  {"Label23", "Edit3"},  {"Label36", "Edit6"},
            {"Label77", "Edit17"}, {"Label82", "Edit18"}, {"Label19", "Edit21"}};
        // A label's buddy is what a screen reader uses to name the field, and the label's access
        // key moves the focus there. A field without one would be read out with no name.
        for (const auto &[label, field] : pairs)
            QCOMPARE(mainWindow()->label(label)->buddy(), mainWindow()->edit(field));
        QCOMPARE(mainWindow()->grid("StringGrid2")->accessibleName(),
                 QStringLiteral("Полученный результат"));
        // The caption's Cyrillic В is matrix B, read as on every screen.
        QCOMPARE(mainWindow()->grid("StringGrid7")->accessibleName(),
                 QStringLiteral("Исходная матрица бэ"));
    }

    void titlesFitTheirBoxes()
    {
        for (Screen screen : {S::Scalar, S::MinMax, S::Transpose, S::Sum, S::Product, S::Difference,
                              S::Determinant, S::Swap})
            for (QLabel *l : screenPanel(screen)->findChildren<QLabel *>()) {
                // Measures the text on one line in the label's own font, so a larger font or a
                // longer title fails here before it is cut off on the screen. A text exactly as
                // wide as its label passes.
                const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
                QVERIFY2(needed <= l->width(), qPrintable(l->objectName() + ": " + l->text()));
            }
    }

    // Whatever switches the screen, the focus moves onto the screen shown, so
    // a key can never press a control of a hidden one.
    void keysAfterScreenSwitchStayOnTheShownScreen_data()
    {
        QTest::addColumn<QString>("before");  // menu item to start from, or empty
        QTest::addColumn<QString>("button");  // clicked with the mouse
        QTest::addColumn<QString>("item");    // then chosen from the menu
        QTest::addColumn<Screen>("shown");
        QTest::addColumn<int>("key");
        // The menu item N15 opens the theory page; the click on "В меню" gives that button the
        // focus, and its page is then hidden. If the focus stayed there after N5, the Space would
        // press a button the pupil no longer sees. The other rows repeat this with other buttons
        // and with Enter.
        QTest::newRow("theory В меню, scalar, Space") << "N15"
                                                      << "BitBtn11"
                                                      << "N5" << S::Scalar << int(Qt::Key_Space);
        QTest::newRow("theory В меню, scalar, Enter") << "N15"
                                                      << "BitBtn11"
                                                      << "N5" << S::Scalar << int(Qt::Key_Return);
        // The empty first value means the row starts on the title screen, where init leaves the
        // program.
        QTest::newRow("title Далее, theory, Enter")
            << ""
            << "BitBtn31"
            << "N12" << S::MatrixTheory << int(Qt::Key_Return);
        QTest::newRow("title Далее, swap, Space") << ""
                                                  << "BitBtn31"
                                                  << "N19" << S::Swap << int(Qt::Key_Space);
        QTest::newRow("chooser Далее, sum, Space") << "N5"
                                                   << "BitBtn23"
                                                   << "N8" << S::Sum << int(Qt::Key_Space);
        QTest::newRow("Теория, swap, Enter") << "N5"
                                             << "BitBtn22"
                                             << "N19" << S::Swap << int(Qt::Key_Return);
        QTest::newRow("Упражнение, kinds, Space") << "N13"
                                                  << "BitBtn6"
                                                  << "N201" << S::KindsTheory << int(Qt::Key_Space);
        QTest::newRow("calculator В меню, minmax, Enter")
            << "N11"
            << "BitBtn52"
            << "N6" << S::MinMax << int(Qt::Key_Return);
    }
    void keysAfterScreenSwitchStayOnTheShownScreen()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(Screen, shown);
        QFETCH(int, key);
        // Widgets get the keyboard focus only in an active window. Without the wait below,
        // focusWidget() could be null and the key would have no target.
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        if (!before.isEmpty())
            QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>(before)));
        // A real mouse click is used because it moves the focus to the button, and that is the
        // starting point the test needs.
        QTest::mouseClick(child<QPushButton>(mainWindow(), button), Qt::LeftButton);
        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>(item)));
        QCOMPARE(visibleScreens(), QList<Screen>{shown});
        // An empty result from focusedScreen() fails this comparison too, so losing the focus
        // altogether is not accepted. It also makes the use of focusWidget() on the next line
        // possible.
        QCOMPARE(focusedScreen(), shown);
        QVERIFY(QApplication::focusWidget()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(mainWindow()->isVisible());
        // The key may press a control on the shown screen and lead on to another one. The test
        // therefore does not ask for the same screen as before, only for a single visible screen
        // that holds the focus.
        QCOMPARE(visibleScreens().size(), 1);
        QCOMPARE(focusedScreen(), visibleScreens().first());
    }

    // Back from an exercise window, the focus is on the screen that shows.
    void focusReturnsToTheScreenAfterAnExercise()
    {
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QTest::mouseClick(child<QPushButton>(mainWindow(), "BitBtn31"), Qt::LeftButton);
        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N18")));
        // The main window is hidden while an exercise is open, so the exercise is the first in the
        // list.
        QWidget *exercise = visibleNamedTopLevels().first();
        QCOMPARE(exercise->objectName(), QStringLiteral("Prov1"));
        exercise->close();
        // Closing the exercise shows the main window again but need not make it active, and the
        // focus is settled only once it is.
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QCOMPARE(visibleScreens(), QList<Screen>{S::Chooser});
        QCOMPARE(focusedScreen(), S::Chooser);
        // The key goes to whatever has the focus on the chooser. It may change a choice there, but
        // it must not bring up a second screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(visibleScreens().size(), 1);
    }

    void keyboardAloneGetsPastTheTitleScreen()
    {
        QApplication::setActiveWindow(mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // Activation focuses the first control of the tab chain, "Далее"; a
        // Tab from nowhere would reach it as well.
        if (!QApplication::focusWidget())
            QTest::keyClick(mainWindow(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(mainWindow(), "BitBtn31"));
        // Enter on the focused "Далее" must work like a click, since a pupil without a mouse has
        // no other way on from here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(visibleScreens(), QList<Screen>{S::Chooser});
    }

    // A cell still being edited when the screen is left must not come back.
    void calculatorResetDropsAnOpenCellEditor()
    {
        mainWindow()->findChild<QAction *>("N5")->trigger();
        for (const char *f : {"Edit1", "Edit2", "Edit3"})
            mainWindow()->edit(f)->setText("2");
        activate("BitBtn25");
        StringGrid *g = mainWindow()->grid("StringGrid1");
        // The current cell is set first, because a typed key opens the editor on the current cell.
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_5);
        // Makes sure that an editor is open and holds a 5 that is not yet in the grid. Without it
        // the rest would pass even if typing had done nothing.
        QVERIFY(g->findChild<QLineEdit *>());
        // The same screen is chosen again, which resets it while the editor is open. If the editor
        // were closed after the cells are cleared, it would write its 5 into the empty cell.
        mainWindow()->findChild<QAction *>("N5")->trigger();
        QVERIFY(g->text({0, 0}).isEmpty());
        for (const char *f : {"Edit1", "Edit2", "Edit3"})
            mainWindow()->edit(f)->setText("2");
        // The grid is made again in the same size and the cell is looked at a second time, so a
        // value that arrives late or survives unseen in the hidden grid is found as well.
        activate("BitBtn25");
        QVERIFY(g->text({0, 0}).isEmpty());
    }

    void calculatorResetBeforeAnyCreateStepClearsNoCell()
    {
        // No matrix has been created yet, so the bounds in the workspace are 0 and the reset has
        // no cells to go through. The 5 written directly into the grid stays, while the field is
        // emptied, because fields are cleared whatever the bounds are.
        QCOMPARE(workspace().rows, 0);
        StringGrid *g = mainWindow()->grid("StringGrid1");
        g->setText({0, 0}, "5");
        mainWindow()->edit("Edit2")->setText("4");
        mainWindow()->resetScreens();
        QCOMPARE(g->text({0, 0}), QStringLiteral("5"));
        QVERIFY(mainWindow()->edit("Edit2")->text().isEmpty());
    }

    void calculatorResetClearsOnlyTheWorkspaceRange()
    {
        // Three different bounds, so that a mix-up of rows and columns shows. With 2, 3 and 1 the
        // grids must lose 2 x 3, 3 x 1 and 3 x 3 cells.
        writableWorkspace().rows = 2;
        writableWorkspace().cols = 3;
        writableWorkspace().colsB = 1;
        StringGrid *g1 = mainWindow()->grid("StringGrid1");
        StringGrid *g9 = mainWindow()->grid("StringGrid9");
        StringGrid *g12 = mainWindow()->grid("StringGrid12");
        // Four rows and four columns are filled, more than any of the three ranges covers, so that
        // there are cells outside each range that must keep their "x".
        for (StringGrid *g : {g1, g9, g12})
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    g->setText({r, c}, "x");
        mainWindow()->resetScreens();
        // True only when the empty cells are exactly those in the top left corner of the given
        // size. A cell cleared outside it fails just as a cell left over inside it does: for
        // StringGrid1 6 of the 16 must be empty and 10 must not.
        auto cleared = [](StringGrid *g, int rows, int cols) {
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    if (g->text({r, c}).isEmpty() != (r < rows && c < cols))
                        return false;
            return true;
        };
        QVERIFY(cleared(g1, 2, 3));     // m rows, n columns
        QVERIFY(cleared(g9, 3, 1));     // n rows, p columns
        QVERIFY(cleared(g12, 3, 3));    // n by n
        writableWorkspace().rows = -1;  // a bound below 1 clears nothing
        // The first reset emptied this cell, so it is filled again before the second one. The
        // other bounds are still 3 and 1; the negative number of rows alone must stop the
        // clearing.
        g1->setText({0, 0}, "x");
        mainWindow()->resetScreens();
        QCOMPARE(g1->text({0, 0}), QStringLiteral("x"));
    }

    // The about window and a result window: a screen reader sees each as a
    // dialog, and Escape closes it as its close box does.
    void secondaryWindowsTakeTheKeyboardAndCloseOnEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "Formavtor";
        QTest::newRow("sum") << "Formsum";
    }
    void secondaryWindowsTakeTheKeyboardAndCloseOnEscape()
    {
        QFETCH(QString, window);
        QWidget *w = nullptr;
        if (window == "Formavtor") {
            QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N25")));
            w = windowSet->aboutWindow();
        } else {
            // The sum window gets a real result first: a size of 1 by 1, the cells 2 and 3, then
            // the result button. The sizes are clicked and typed, so the focus is in the main
            // window before the new window takes it over.
            mainWindow()->findChild<QAction *>("N8")->trigger();
            for (const char *f : {"Edit10", "Edit11"}) {
                QTest::mouseClick(mainWindow()->edit(f), Qt::LeftButton);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            }
            QTest::mouseClick(mainWindow()->button("BitBtn40"), Qt::LeftButton);
            mainWindow()->grid("StringGrid6")->setText({0, 0}, "2");
            mainWindow()->grid("StringGrid7")->setText({0, 0}, "3");
            QTest::mouseClick(mainWindow()->button("BitBtn39"), Qt::LeftButton);
            w = windowSet->sumWindow();
        }
        QVERIFY(w->isVisible());
        // The window has to become active by itself when it opens; otherwise Escape would go to
        // the main window behind it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Dialog);
        // The headless platform can leave QApplication's own idea of the
        // active window behind (the atspi test sees the activation on a real
        // desktop); a window manager would have made it so.
        w->activateWindow();
        // Activation arrives through the event loop, so the comparison is tried again until it
        // holds or the time runs out.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // Keys go to the window's focus, or to the window when nothing in it has it.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Closing a secondary window leaves the program running, in contrast to closing the main
        // window, which ends it.
        QVERIFY(mainWindow()->isVisible());
    }
};

// The test class is defined in this source file and not in a header, so the meta-object code
// generated for it is included after it. Without that include the program would not link.
ZELGARIN_UITEST_MAIN(TestShell)
#include "tst_shell.moc"
