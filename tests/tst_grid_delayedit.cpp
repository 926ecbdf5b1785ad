// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the grid's selected cell opens its editor once the double-click
// interval has passed: not in a grid hidden or left meanwhile, not over keys
// typed meanwhile, and with the cell's text. Driven with the mouse and the
// keyboard in a window of its own, at a real desktop's interval.
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimer>
#include <memory>

#include "uitest.h"
#include "widgets/stringgrid.h"

namespace {

constexpr int kInterval = 400;  // ms, a desktop's usual double-click interval

// Sets the double-click interval for as long as it lives.
class ClickInterval {
public:
    explicit ClickInterval(int ms)
        : saved_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    ~ClickInterval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(saved_); }
    ClickInterval(const ClickInterval &) = delete;
    ClickInterval &operator=(const ClickInterval &) = delete;

private:
    int saved_;
};

// Two screens in one window, as the main window has them: a 3 x 3 grid on
// the first, a field on the second, and a field beside the grid.
struct Window {
    Window()
    {
        window.resize(400, 240);
        first = new QWidget(&window);
        first->setGeometry(0, 0, 400, 240);
        grid = new StringGrid(first);
        grid->setGeometry(0, 0, 400, 200);
        // Fails the test whenever the grid's model breaks Qt's rules for models.
        modelCheck = std::make_unique<QAbstractItemModelTester>(
            grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid->setBodySize(3, 3);
        beside = new QLineEdit(first);
        beside->setGeometry(0, 210, 100, 24);
        second = new QWidget(&window);
        second->setGeometry(0, 0, 400, 240);
        other = new QLineEdit(second);
        other->setGeometry(0, 0, 100, 24);
        second->hide();
        window.show();
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }
    // The switch to the second screen, focus included, as the program's
    // screen switch makes it.
    void showSecondScreen()
    {
        first->hide();
        second->show();
        other->setFocus();
    }
    QLineEdit *editor() const
    {
        return qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    }

    QWidget window;
    QWidget *first, *second;
    StringGrid *grid;
    QLineEdit *beside, *other;
    std::unique_ptr<QAbstractItemModelTester> modelCheck;
};

// Waits until a delayed edit started before this call has had its turn: the
// grid's timer runs with the interval (coarse, at most 5 % late), this one
// with twice as much.
[[nodiscard]] bool intervalPassed()
{
    bool passed = false;
    QObject scope;  // a timer still pending when this returns never fires
    QTimer::singleShot(2 * kInterval, Qt::PreciseTimer, &scope, [&passed] { passed = true; });
    return QTest::qWaitFor([&passed] { return passed; }, 20 * kInterval);
}

}  // namespace

class TestGridDelayedEdit : public QObject {
    Q_OBJECT
    std::unique_ptr<ClickInterval> interval_;
    std::unique_ptr<Window> w_;

private slots:
    void init()
    {
        interval_ = std::make_unique<ClickInterval>(kInterval);
        w_ = std::make_unique<Window>();
        // Cell 1,1 current and selected, no editor open: the next click on it
        // is a click on the selected cell.
        clickCell(w_->grid, {0, 0});
        QVERIFY(intervalPassed());
        if (w_->editor())
            QTest::mouseClick(w_->beside, Qt::LeftButton);  // leaves the editor
        QVERIFY(!w_->editor());
        QCOMPARE(w_->grid->currentIndex(), w_->grid->model()->index(0, 0));
    }
    void cleanup()
    {
        w_.reset();
        interval_.reset();  // the interval back, however the test ended
        VERIFY_NO_STRAY_BOX();
    }

    // The editor opens after the interval, with the cell's text; not before.
    void clickOnSelectedCellOpensItsEditor()
    {
        w_->grid->setText({0, 0}, QStringLiteral("12"));
        clickCell(w_->grid, {0, 0});
        QVERIFY(!w_->editor());
        QTRY_VERIFY_WITH_TIMEOUT(w_->editor(), 20 * kInterval);
        QCOMPARE(w_->editor()->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), w_->editor());
    }

    // Keys typed at once go to the editor the first key opens; the editor of
    // the click must not wipe them when the interval has passed.
    void typingRightAfterClickOnSelectedCell()
    {
        QTest::mouseClick(w_->beside, Qt::LeftButton);
        clickCell(w_->grid, {0, 0});
        clickCell(w_->grid, {0, 0});  // on the selected cell
        typeKeys(QStringLiteral("479"));
        QVERIFY(intervalPassed());
        QVERIFY(w_->editor());
        QCOMPARE(w_->editor()->text(), QStringLiteral("479"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // commits the editor
        QCOMPARE(w_->grid->text({0, 0}), QStringLiteral("479"));
    }

    // Leaving the screen before the interval has passed must not put the
    // keyboard into the editor of a grid nobody sees.
    void delayedCellEditAfterLeavingTheScreen()
    {
        clickCell(w_->grid, {0, 0});  // on the selected cell: the editor would open later
        w_->showSecondScreen();
        QVERIFY(intervalPassed());
        QVERIFY(!w_->editor());
        QWidget *f = QApplication::focusWidget();
        QVERIFY2(f == w_->other,
                 qPrintable("focus on " + (f ? widgetPath(f) : QStringLiteral("nothing"))));
        typeKeys(QStringLiteral("5"));
        QCOMPARE(w_->other->text(), QStringLiteral("5"));
    }

    // A screen hidden while its grid keeps the focus (Qt leaves the focus on
    // a hidden child): still no editor in a grid nobody sees.
    void delayedCellEditInAHiddenGridWithTheFocus()
    {
        clickCell(w_->grid, {0, 0});
        w_->first->hide();
        QCOMPARE(QApplication::focusWidget(), w_->grid);
        QVERIFY(intervalPassed());
        QVERIFY(!w_->editor());
    }

    // A click elsewhere in the window before the interval has passed: the
    // grid has lost the focus, and no editor takes it back.
    void delayedCellEditAfterClickingElsewhere()
    {
        clickCell(w_->grid, {0, 0});
        QTest::mouseClick(w_->beside, Qt::LeftButton);
        QVERIFY(intervalPassed());
        QVERIFY(!w_->editor());
        QCOMPARE(QApplication::focusWidget(), w_->beside);
    }
};

ZELGARIN_UITEST_MAIN(TestGridDelayedEdit)
#include "tst_grid_delayedit.moc"
