// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "calculator/calcscreens.h"
#include "core/accesskeys.h"
#include "practice/rowoperationswindow.h"
#include "shell/application.h"
#include "shell/menubar.h"
#include "shell/navigation.h"
#include "theory/theory.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/layout.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

namespace {

// The client area holds the widest panel with a margin: 8 + 969 = 977 of 984 across and 8 + 625 =
// 633 of 644 down.
constexpr int kClientWidth = 984;
constexpr int kClientHeight = 644;

// Tab passes over the unselected radio buttons of a group; so does the focus
// a screen takes when shown, which must not change the choice on Space.
bool isUncheckedChoice(const QWidget *w)
{
    // Anything that is not a radio button gives false and so may take the focus.
    auto *r = qobject_cast<const QRadioButton *>(w);
    return r && r->autoExclusive() && !r->isChecked();
}

}  // namespace

// Builds only the menu, the title screen and an empty panel for each other screen; ensureScreens
// fills those panels later.
MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    // Made before its screens are built, so setSecondaryWindows can pass it the result windows at
    // any time.
    calc_ = new CalcScreens(this);
    setWindowTitle(QString::fromUtf8(app::kTitleUtf8));
    setFont(look::font(look::Face::Sans, 11));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client->setPalette(pal);
    setCentralWidget(client);

    // All panels exist from the start, so panel() and visibleScreen() work before ensureScreens
    // has run.
    for (Screen s : kAllScreens) {
        auto *p = new QWidget(client);
        p->setObjectName(QStringLiteral("Panel%1").arg(screenNumber(s)));
        // The title screen is narrower than the others.
        p->setGeometry(8, 8, s == Screen::Title ? 962 : 969, 625);
        p->setAutoFillBackground(true);
        p->setPalette(pal);
        panels_[size_t(screenNumber(s) - 1)] = p;
    }
    buildMenu();
    buildTitleScreen();
    // The layout holds the window at the size of its fixed contents, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The other panels must be hidden explicitly, or they would appear together with the window
    // when it is first shown.
    showTitleScreenOnly();
}

// May come before or after the screens are built. If they exist, the grids get their menu entry
// here; otherwise ensureScreens adds it at its end.
void MainWindow::setSecondaryWindows(const SecondaryWindows &windows)
{
    windows_ = windows;
    calc_->setResultWindows(windows.results);
    if (screensBuilt_)
        offerRowOperations();
}

void MainWindow::showTitleScreenOnly()
{
    for (Screen s : kAllScreens)
        panel(s)->setVisible(s == Screen::Title);
}

QWidget *MainWindow::panel(Screen screen) const
{
    return panels_[size_t(screenNumber(screen) - 1)];
}

// isVisibleTo(this) ignores whether the window itself is shown, so the answer holds while the
// window is hidden behind an exercise.
std::optional<Screen> MainWindow::visibleScreen() const
{
    for (Screen s : kAllScreens)
        if (panel(s)->isVisibleTo(this))
            return s;
    return std::nullopt;
}

void MainWindow::showScreen(Screen screen) { switchScreen(std::nullopt, screen, false); }

// A bottom button knows the screen it stands on and hides just that one. The menu does not know
// which screen is showing, so it passes none and all the others are hidden.
void MainWindow::switchScreen(std::optional<Screen> from, Screen to, bool reset)
{
    ensureScreens();
    if (from)
        panel(*from)->hide();
    panel(to)->show();
    if (!from)
        for (Screen s : kAllScreens)
            if (s != to)
                panel(s)->hide();
    if (reset)
        resetScreens();
    // After the reset, which may hide the control that would have taken it.
    focusScreen(to);
}

void MainWindow::focusScreen(Screen shown)
{
    // Hiding a screen leaves the focus on its hidden control, whose keys still
    // arrive; the focus must move onto the screen now shown.
    QWidget *screen = panel(shown);
    // The focus chain is a ring through the whole window, so the walk stops when it comes back to
    // the panel or reaches the window. Widgets of other panels lie on it too, hence the
    // isAncestorOf test.
    QWidget *w = screen->nextInFocusChain();
    for (; w && w != screen && w != this; w = w->nextInFocusChain())
        if (screen->isAncestorOf(w) && w->isVisibleTo(screen) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !isUncheckedChoice(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Nothing on the screen can take the focus, so it is at least taken from a control that is no
    // longer visible.
    if (QWidget *f = focusWidget(); f && !f->isVisibleTo(this))
        f->clearFocus();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // the focus then stays where the user left it.
    QMainWindow::showEvent(event);
    // Back from an exercise window (or at start) the visible screen takes the focus.
    if (!event->spontaneous())
        if (const std::optional<Screen> screen = visibleScreen())
            focusScreen(*screen);
}

void MainWindow::buildTitleScreen()
{
    QWidget *title = panel(Screen::Title);
    const QFont big = look::monoBold(107);
    const struct {
        const char *name;
        const char *text;
        QFont font;
        QColor colour;
        int left;  // -1: centred
        int top;
    } labels[] = {
        // clang-format off
        {.name = "Label1", .text = "Зелгарин", .font = big, .colour = look::kBlue, .left = -1, .top = 94},
        {.name = "Label2", .text = "матриц", .font = big, .colour = look::kBlue, .left = -1, .top = 211},
        {.name = "Label5", .text = "Для продолжения выберите действие из главного меню или нажмите Далее",
         .font = look::font(look::Face::Sans, 24), .colour = look::kBlack, .left = 62, .top = 456},
        // clang-format on
    };
    // The label's width is known only after adjustSize, so centring comes after it: a label 500
    // wide on the 962 panel starts at 231.
    for (const auto &d : labels) {
        auto *l = new QLabel(QString::fromUtf8(d.text), title);
        l->setObjectName(QString::fromLatin1(d.name));
        l->setFont(d.font);
        look::setTextColor(l, d.colour);
        l->adjustSize();
        l->move(d.left < 0 ? (title->width() - l->width()) / 2 : d.left, d.top);
    }
    addBottomButtons(true);
}

// Repeated calls cost only the test of the flag, so callers need not check whether the screens
// exist.
void MainWindow::ensureScreens()
{
    // The title screen is all that start-up shows; the other seventeen are
    // built when first needed, which halves the time to the first window.
    if (screensBuilt_)
        return;
    // Set before the building starts, so a call that comes back here from one of the steps below
    // returns at once instead of building twice.
    screensBuilt_ = true;

    buildChooser();
    for (Screen s : theory::kScreens)
        theory::buildPage(s, panel(s));
    calc_->build([this](Screen s) { return panel(s); });
    // The title screen got its buttons in buildTitleScreen; these are the remaining ones.
    addBottomButtons(false);
    calc_->setTabOrders();
    // Has to follow calc_->build, because it searches the window for grids that exist by then.
    offerRowOperations();
}

// choices_ is filled in the order of nav::chooserChoices(), and the bottom buttons use the same
// index in both.
void MainWindow::buildChooser()
{
    QWidget *chooser = panel(Screen::Chooser);
    auto *heading = new QLabel(QStringLiteral("Выберите действие:"), chooser);
    heading->setObjectName(QStringLiteral("Label73"));
    heading->setFont(look::monoBold(32));
    look::setTextColor(heading, look::kRed);
    heading->adjustSize();
    heading->move((chooser->width() - heading->width()) / 2, 10);
    // The radio buttons stand in a group of their own named by the heading,
    // which a screen reader says as the focus comes into it. The group is
    // invisible and adds nothing to the look.
    constexpr int kFirstTop = 65;
    auto *group = new AccessibleGroup(heading->text(), chooser);
    group->setObjectName(QStringLiteral("ChooserGroup"));
    // Counted from the top of the group, not of the panel. Each choice takes 50 pixels, so the
    // final value is also the group's height: three choices would give 150.
    int top = 0;
    for (const nav::Choice &c : nav::chooserChoices()) {
        auto *r = new QRadioButton(QString::fromUtf8(c.caption), group);
        r->setObjectName(QString::fromLatin1(c.radio));
        r->setFont(look::monoBold(24));
        r->adjustSize();
        r->move(24, top);
        top += 50;
        choices_.push_back(r);
    }
    group->setGeometry(0, kFirstTop, chooser->width(), top);
    // One choice is checked from the start, so the button that follows the choice has a target.
    // This needs at least one entry in the list.
    choices_.front()->setChecked(true);
}

void MainWindow::buildMenu()
{
    auto *bar = new MainMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    for (const nav::TopMenu &top : nav::mainMenu()) {
        QMenu *menu = bar->addTopMenu(top.name, top.caption, top.icon);
        // The captions of a menu go to assignAccessKeys together, so the keys can be chosen with
        // the whole menu in view. The result is read by the index of the item and must keep the
        // order.
        QStringList captions;
        for (const nav::MenuItem &item : top.items)
            captions << QString::fromUtf8(item.caption);
        captions = keys::assignAccessKeys(captions);
        for (size_t i = 0; i < top.items.size(); ++i) {
            // A copy, which the lambda captures by value because it runs long after this loop has
            // ended.
            const nav::MenuItem item = top.items[i];
            QAction *act = menu->addAction(captions[int(i)]);
            act->setObjectName(QString::fromLatin1(item.name));
            connect(act, &QAction::triggered, this, [this, item] {
                ui::guarded([&] {
                    switch (item.action) {
                    case nav::Action::ShowScreen:
                        // From the menu a screen is always entered with a reset of the calculator
                        // screens.
                        switchScreen(std::nullopt, item.screen, true);
                        break;
                    case nav::Action::OpenExercise:
                        // No window may be showing for a moment here, which is one reason the
                        // program must not end with its last window. When the main window is shown
                        // again, showEvent gives the focus back to its screen.
                        hide();
                        exerciseWindow(item.exercise)->show();
                        break;
                    case nav::Action::OpenAbout:
                        windows_.about->show();
                        // show() does nothing for a window that is already open, perhaps behind
                        // this one; raise() brings it to the front.
                        windows_.about->raise();
                        break;
                    case nav::Action::OpenVariants:
                        // Beside the main window, which stays usable.
                        windows_.variants->show();
                        windows_.variants->raise();
                        break;
                    case nav::Action::OpenRowOperations:
                        windows_.rowOperations->show();
                        windows_.rowOperations->raise();
                        break;
                    }
                });
            });
        }
    }
    bar->finishTopLevel();
}

// Runs once for the title screen and once for the rest, so that each button in the table is made
// exactly once.
void MainWindow::addBottomButtons(bool titleScreen)
{
    for (const nav::BottomButton &b : nav::bottomButtons()) {
        if ((b.on == Screen::Title) != titleScreen)
            continue;
        auto *btn = new QPushButton(QString::fromUtf8(b.caption), panel(b.on));
        btn->setObjectName(QString::fromLatin1(b.name));
        btn->setFont(look::monoBold(27));
        btn->setAutoDefault(true);  // Enter clicks a focused button
        if (b.handCursor)
            btn->setCursor(Qt::PointingHandCursor);
        if (b.icon) {
            btn->setIcon(QIcon(QString::fromLatin1(b.icon)));
            btn->setIconSize(QSize(16, 16));
        }
        // The buttons end at 576 + 35 = 611, inside the panel's height of 625.
        btn->setGeometry(b.left, 576, b.width, 35);
        connect(btn, &QPushButton::clicked, this, [this, b] {
            ui::guarded([&] {
                // Leaving through Exit does not need the other screens; every other button does,
                // and the chooser's loop below reads choices_, which is empty until they are
                // built.
                if (b.go != nav::Go::Exit)
                    ensureScreens();
                switch (b.go) {
                // Goes through closeEvent, which ends the program.
                case nav::Go::Exit: close(); return;
                case nav::Go::Screen:
                case nav::Go::ScreenWithReset:
                    switchScreen(b.on, b.target, b.go == nav::Go::ScreenWithReset);
                    return;
                case nav::Go::ChooserChoice:
                    // The radio buttons share a parent and exclude one another, so at most one of
                    // them matches.
                    for (std::size_t i = 0; i < choices_.size(); ++i)
                        if (choices_[i]->isChecked())
                            switchScreen(Screen::Chooser, nav::chooserChoices()[i].target, false);
                    return;
                }
            });
        });
    }
}

// Called from setSecondaryWindows and from ensureScreens; whichever comes second finds both the
// window and the grids.
void MainWindow::offerRowOperations()
{
    RowOperationsWindow *rows = windows_.rowOperations;
    if (!rows)
        return;
    for (StringGrid *grid : findChildren<StringGrid *>()) {
        // Read-only grids are passed over, and the action's object name shows that a grid already
        // has its entry, so repeated calls add no second one.
        if (grid->isReadOnly() || grid->findChild<QAction *>(QStringLiteral("transformRows")))
            continue;
        auto *action = new QAction(QStringLiteral("Преобразовать строки…"), grid);
        action->setObjectName(QStringLiteral("transformRows"));
        grid->addCellMenuAction(action);
        // The matrix is read when the entry is chosen, so the window opens with what the grid
        // holds at that moment.
        connect(action, &QAction::triggered, this,
                [rows, grid] { ui::guarded([&] { rows->openWith(grid->readMatrix()); }); });
    }
}

// Gives null for a window that setSecondaryWindows has not supplied; the menu uses the result
// without a check.
QWidget *MainWindow::exerciseWindow(ExerciseKind exercise) const
{
    const SecondaryWindows::Exercises &e = windows_.exercises;
    switch (exercise) {
    case ExerciseKind::Scalar: return e.scalar;
    case ExerciseKind::Sum: return e.sum;
    case ExerciseKind::Product: return e.product;
    case ExerciseKind::Difference: return e.difference;
    case ExerciseKind::Determinant: return e.determinant;
    }
    Q_UNREACHABLE();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program and takes every other window along.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this)
            w->hide();
    event->accept();
    // Needed because prepareApplication turns off quitting with the last window, so hiding and
    // closing windows would not end the event loop.
    QCoreApplication::quit();
}

// Builds the screens first, since the name may belong to a control of a screen not yet shown. The
// template is defined here because only the functions at the end of this file use it.
template <class T>
T *MainWindow::control(const char *name)
{
    ensureScreens();
    return layout::control<T>(this, name);
}

CalcScreens *MainWindow::calculator()
{
    ensureScreens();
    return calc_;
}

// Goes through calculator() so that the screens exist before they are reset.
void MainWindow::resetScreens() { calculator()->resetScreens(); }

QLineEdit *MainWindow::edit(const char *name) { return control<QLineEdit>(name); }
StringGrid *MainWindow::grid(const char *name) { return control<StringGrid>(name); }
QPushButton *MainWindow::button(const char *name) { return control<QPushButton>(name); }
QLabel *MainWindow::label(const char *name) { return control<QLabel>(name); }
QRadioButton *MainWindow::radio(const char *name) { return control<QRadioButton>(name); }
