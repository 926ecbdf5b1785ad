// SPDX-License-Identifier: GPL-3.0-or-later
// A grid on its own, as the keyboard, the mouse and a screen reader meet it:
// Tab through the cells and out, long values, scrolling, accessible texts;
// and the message boxes, which must show their titles whole.
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <random>

#include "core/errors.h"
#include "seenevents.h"
#include "widgets/errorbox.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

namespace {

const QString kTitle = QStringLiteral("Зелгарин матриц");

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

void type(const QString &text)
{
    for (QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
}

// Fails the test whenever the grid's model breaks Qt's rules for models,
// from the grid's sizing on.
std::unique_ptr<QAbstractItemModelTester> checkModel(StringGrid *grid)
{
    return std::make_unique<QAbstractItemModelTester>(
        grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// A field, a grid of rows x cols body cells numbered in its fixed row and
// column, and a button, in that tab order, in a window of their own.
struct GridWindow {
    GridWindow(int rows, int cols, QSize size = {400, 200})
    {
        window.resize(size.width(), size.height() + 60);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 100, 24);
        grid = new StringGrid(&window);
        grid->setGeometry(0, 30, size.width(), size.height());
        grid->setAccessibleName(QStringLiteral("Исходная матрица"));
        modelCheck = checkModel(grid);
        grid->setBodySize(rows, cols);
        after = new QPushButton(QStringLiteral("Выход"), &window);
        after->setGeometry(0, size.height() + 34, 100, 24);
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, after);
        window.show();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }
    QRect cellRect(Cell at) const { return grid->visualRect(grid->model()->index(at.row, at.col)); }
    void clickCell(Cell at)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(at).center());
    }
    // Where the focus is: "grid r,c" for the grid at its current cell (its
    // editor included), row and column from 0, else the focused control's name.
    QString focus() const
    {
        QWidget *f = QApplication::focusWidget();
        if (f == grid || (f && grid->isAncestorOf(f)))
            return QStringLiteral("grid %1,%2")
                .arg(grid->currentIndex().row())
                .arg(grid->currentIndex().column());
        return f == before  ? QStringLiteral("before")
               : f == after ? QStringLiteral("after")
                            : QStringLiteral("?");
    }
    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(); }
    QImage shot(Cell at) const { return grid->viewport()->grab(cellRect(at)).toImage(); }

    QWidget window;
    QLineEdit *before;
    StringGrid *grid;
    QPushButton *after;
    std::unique_ptr<QAbstractItemModelTester> modelCheck;
};

// The texts of the fixed row (Qt::Horizontal) or column, in order.
QStringList headers(const StringGrid &g, Qt::Orientation o)
{
    QStringList texts;
    for (int i = 0; i < (o == Qt::Horizontal ? g.bodyCols() : g.bodyRows()); ++i)
        texts << g.headerText(o, i);
    return texts;
}

// The text area of a body column's cells as the style lays out an item's text.
int textWidth(const StringGrid &g, int col)
{
    const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    return g.columnWidth(col) - 1 - 2 * margin;
}

QString toolTipAt(GridWindow &w, Cell at)
{
    QToolTip::hideText();
    QTest::mouseMove(w.before);  // from elsewhere, so that the pointer moves
    QTest::qWait(50);
    QTest::mouseMove(w.grid->viewport(), w.cellRect(at).center());
    // The tooltip comes after the pointer rests a while.
    QTest::qWait(1200);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class TestGridEdit : public QObject {
    Q_OBJECT
private slots:
    void init() { QToolTip::hideText(); }

    // Tab and Shift+Tab walk the body cells row by row, then leave the grid;
    // what is typed into an open editor stays in its cell.
    void tabWalksTheCells_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QStringList>("path");
        const QStringList ahead{"grid 0,0", "grid 0,1", "grid 1,0", "grid 1,1", "after"};
        const QStringList back{"grid 1,1", "grid 1,0", "grid 0,1", "grid 0,0", "before"};
        QTest::newRow("Tab") << true << false << ahead;
        QTest::newRow("Tab with an open editor") << true << true << ahead;
        QTest::newRow("Shift+Tab") << false << false << back;
        QTest::newRow("Shift+Tab with an open editor") << false << true << back;
    }
    void tabWalksTheCells()
    {
        QFETCH(bool, forward);
        QFETCH(bool, typing);
        QFETCH(QStringList, path);
        GridWindow w(2, 2);
        QTest::mouseClick(forward ? static_cast<QWidget *>(w.before) : w.after, Qt::LeftButton);
        key(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(w.focus(), path[0]);
        for (int i = 1; i < path.size(); ++i) {
            if (typing) {
                type(QString::number(i));
                QVERIFY(w.editor());
            }
            key(forward ? Qt::Key_Tab : Qt::Key_Backtab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
            QCOMPARE(w.focus(), path[i]);
            QVERIFY(!w.editor() || !w.editor()->isVisible());
        }
        if (typing) {
            // Cells typed into, in the order of the path: 1, 2, 3, 4.
            const QStringList cells =
                forward ? QStringList{"1", "2", "3", "4"} : QStringList{"4", "3", "2", "1"};
            QCOMPARE((QStringList{w.grid->text({0, 0}), w.grid->text({0, 1}), w.grid->text({1, 0}),
                                  w.grid->text({1, 1})}),
                     cells);
        }
        // The headers were never entered and never changed.
        QCOMPARE(headers(*w.grid, Qt::Horizontal), (QStringList{"1", "2"}));
        QCOMPARE(headers(*w.grid, Qt::Vertical), (QStringList{"1", "2"}));
    }

    // Ctrl+Tab leaves the grid from any cell, an open editor's text kept.
    void ctrlTabLeavesAtOnce_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Ctrl+Tab from the first cell") << 0 << 0 << "" << true << "after";
        QTest::newRow("Ctrl+Tab from an open editor") << 0 << 0 << "5" << true << "after";
        QTest::newRow("Ctrl+Shift+Tab from the last cell") << 1 << 1 << "" << false << "before";
        QTest::newRow("Ctrl+Shift+Tab from an open editor") << 1 << 1 << "7" << false << "before";
    }
    void ctrlTabLeavesAtOnce()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, forward);
        QFETCH(QString, lands);
        GridWindow w(2, 2);
        w.clickCell({row, col});
        type(typed);
        QCOMPARE(bool(w.editor()), !typed.isEmpty());
        // As X11 sends it: Shift+Tab arrives as Backtab.
        if (forward)
            key(Qt::Key_Tab, Qt::ControlModifier);
        else
            key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.focus(), lands);
        QCOMPARE(w.grid->text({row, col}), typed);
    }

    // A value wider than its 64-px column ends in an ellipsis, and hovering
    // it or reading it gives the whole value; a short one shows whole.
    void longValueIsElidedAndWholeAtHand_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fraction") << "99999,9999999999" << false;
        QTest::newRow("whole number") << "300000000000000" << false;
        QTest::newRow("short") << "-12,5" << true;
    }
    void longValueIsElidedAndWholeAtHand()
    {
        QFETCH(QString, value);
        QFETCH(bool, fits);
        GridWindow w(2, 3);
        QCOMPARE(w.grid->columnWidth(0), 64);
        w.grid->setText({0, 0}, value);
        const QImage shown = w.shot({0, 0});

        const QFontMetrics fm(w.grid->font());
        const QString elided = fm.elidedText(value, Qt::ElideRight, textWidth(*w.grid, 0));
        QCOMPARE(elided == value, fits);
        QCOMPARE(w.grid->cellTextFits({0, 0}), fits);
        if (!fits) {
            QVERIFY(elided.endsWith(QChar(0x2026)));
            // What the cell shows is the value cut before an ellipsis.
            w.grid->setText({0, 1}, elided);
            QCOMPARE(shown, w.shot({0, 1}));
        }
        QCOMPARE(toolTipAt(w, {0, 0}), fits ? QString() : value);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w.grid);
        QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), value);
    }

    // A result grid widens its columns to their longest values; columns of
    // short values keep the default width.
    void fitColumnsShowsEveryValueWhole()
    {
        GridWindow w(3, 3, {600, 200});
        const QString wide = QStringLiteral("-99999,9999999999");
        w.grid->setText({0, 1}, QStringLiteral("1"));
        w.grid->setText({2, 1}, wide);
        w.grid->setText({1, 2}, QStringLiteral("300000000000000"));
        w.grid->setText({1, 0}, QStringLiteral("7"));
        w.grid->fitColumnsToContents();

        QCOMPARE(w.grid->columnWidth(0), 64);
        QVERIFY(w.grid->columnWidth(1) > 64);
        QVERIFY(w.grid->columnWidth(2) > 64);
        QCOMPARE(w.grid->verticalHeader()->width(), 64);  // "1" to "3"
        for (const Cell at : {Cell{2, 1}, Cell{1, 2}}) {
            const QString text = w.grid->text(at);
            QVERIFY(QFontMetrics(w.grid->font())
                        .elidedText(text, Qt::ElideRight, textWidth(*w.grid, at.col)) == text);
            QVERIFY(w.grid->cellTextFits(at));
            // The cell looks the same as in a column far too wide for it.
            const QImage fitted = w.shot(at);
            const int width = w.grid->columnWidth(at.col);
            w.grid->setColumnWidth(at.col, 400);
            QCOMPARE(w.shot(at).copy(0, 0, fitted.width() - 2, fitted.height()),
                     fitted.copy(0, 0, fitted.width() - 2, fitted.height()));
            w.grid->setColumnWidth(at.col, width);
            QCOMPARE(toolTipAt(w, at), QString());
        }
    }

    // The fixed column is fitted as well: in a large face the row numbers
    // need more than the default width.
    void fitColumnsFitsTheRowNumbers()
    {
        GridWindow w(12, 1);
        w.grid->setFont(look::font(look::Face::Sans, 60));
        const int numbers = QFontMetrics(w.grid->font()).horizontalAdvance(QStringLiteral("12"));
        QVERIFY(numbers > 64);
        w.grid->fitColumnsToContents();
        QVERIFY(w.grid->verticalHeader()->width() > numbers);
    }

    // Scrolling to the far columns keeps whole cells in view: the first
    // header seen starts at the view's left edge, so "15" never reads "5".
    void scrollsByWholeCells()
    {
        GridWindow w(20, 20, {300, 150});
        QCOMPARE(w.grid->horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
        QCOMPARE(w.grid->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
        w.clickCell({0, 0});
        QHeaderView *top = w.grid->horizontalHeader();
        QHeaderView *side = w.grid->verticalHeader();
        for (int i = 0; i < 14; ++i) {
            key(Qt::Key_Right);
            key(Qt::Key_Down);
            QCOMPARE(top->sectionViewportPosition(top->logicalIndexAt(0)), 0);
            QCOMPARE(side->sectionViewportPosition(side->logicalIndexAt(0)), 0);
        }
        QVERIFY(top->logicalIndexAt(0) > 0);
        // One step of the scroll bar is one column.
        const int first = top->logicalIndexAt(0);
        w.grid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(top->logicalIndexAt(0), first - 1);
        QCOMPARE(top->sectionViewportPosition(first - 1), 0);
    }

    // A screen reader hears "пусто" for an empty cell and the grid, row and
    // column of an open editor.
    void screenReaderTexts()
    {
        GridWindow w(2, 3);
        w.grid->setText({0, 0}, QStringLiteral("4"));
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(w.grid)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("4"));
        QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("пусто"));
        // The copy of a block gives the empty cell as empty still.
        QCOMPARE(w.grid->text({1, 2}), QString());

        w.clickCell({1, 2});
        type(QStringLiteral("8"));
        QVERIFY(w.editor());
        QAccessibleInterface *edit =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(edit->text(QAccessible::Name),
                 QStringLiteral("Исходная матрица, строка 2, столбец 3"));
    }

    void setBodySizeNumbersTheHeaders()
    {
        StringGrid g;
        const auto modelCheck = checkModel(&g);
        g.setText({0, 0}, QStringLiteral("x"));
        g.setBodySize(3, 2);
        QCOMPARE(g.bodyRows(), 3);
        QCOMPARE(g.bodyCols(), 2);
        QCOMPARE(headers(g, Qt::Vertical), (QStringList{"1", "2", "3"}));
        QCOMPARE(headers(g, Qt::Horizontal), (QStringList{"1", "2"}));
        QCOMPARE(g.text({0, 0}), QStringLiteral("x"));
        g.setBodySize(1, 12);
        QCOMPARE(g.bodyRows(), 1);
        QCOMPARE(g.bodyCols(), 12);
        QCOMPARE(g.headerText(Qt::Horizontal, 11), QStringLiteral("12"));
        QCOMPARE(g.headerText(Qt::Vertical, 0), QStringLiteral("1"));
        QCOMPARE(g.headerText(Qt::Vertical, 1), QString());  // past the body
    }

    // The body read as a matrix takes what is typed into an open editor, which
    // stays open for more.
    void readMatrixTakesTheOpenEditor()
    {
        GridWindow w(2, 3);
        w.grid->setText({0, 0}, QStringLiteral("1"));
        w.grid->setText({1, 2}, QStringLiteral("6"));
        w.clickCell({1, 1});
        type(QStringLiteral("45"));
        QVERIFY(w.editor() && w.editor()->isVisible());
        const TextMatrix m = w.grid->readMatrix();
        QCOMPARE(m.rows, 2);
        QCOMPARE(m.cols, 3);
        QCOMPARE(QStringList(m.texts.begin(), m.texts.end()),
                 (QStringList{"1", "", "", "", "45", "6"}));
        QVERIFY(w.editor() && w.editor()->isVisible());
        QCOMPARE(w.grid->model()->index(1, 1).data().toString(), QStringLiteral("45"));
    }

    // A matrix shown sizes the body to itself, numbered, and replaces every text.
    void showMatrixSizesAndNumbersTheBody()
    {
        GridWindow w(3, 3);
        w.grid->setText({1, 1}, QStringLiteral("old"));
        TextMatrix m(2, 4);
        m[{0, 3}] = QStringLiteral("a");
        m[{1, 0}] = QStringLiteral("b");
        w.grid->showMatrix(m);
        QCOMPARE(w.grid->bodyRows(), 2);
        QCOMPARE(w.grid->bodyCols(), 4);
        QCOMPARE(headers(*w.grid, Qt::Vertical), (QStringList{"1", "2"}));
        QCOMPARE(headers(*w.grid, Qt::Horizontal), (QStringList{"1", "2", "3", "4"}));
        QStringList shown;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                shown << w.grid->text({r, c});
        QCOMPARE(shown, (QStringList{"", "", "", "a", "b", "", "", ""}));
        QCOMPARE(w.grid->model()->rowCount(), 2);
        QCOMPARE(w.grid->model()->columnCount(), 4);
    }

    // A matrix shown over the one there is writes its changed cells as one
    // block: one change signal round them (none when nothing changed), so a
    // view and a screen reader hear of it once; an open editor shows its
    // cell's new text.
    void showMatrixIsOneChange()
    {
        GridWindow w(3, 4);
        TextMatrix m(3, 4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                m[{r, c}] = QString::number(10 * r + c);
        w.grid->showMatrix(m);
        w.clickCell({1, 1});
        type(QStringLiteral("7"));
        QVERIFY(w.editor() && w.editor()->isVisible());
        QSignalSpy changes(w.grid->model(), &QAbstractItemModel::dataChanged);
        m[{1, 1}] = QStringLiteral("-5,5");
        m[{2, 3}] = QStringLiteral("1E300");
        m[{1, 2}] = QStringLiteral("0");
        w.grid->showMatrix(m);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex(), w.grid->model()->index(1, 1));
        QCOMPARE(changes[0][1].toModelIndex(), w.grid->model()->index(2, 3));
        QCOMPARE(w.editor()->text(), QStringLiteral("-5,5"));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                const Cell at{r, c};
                QCOMPARE(w.grid->text(at), m[at]);
            }
        changes.clear();
        w.grid->showMatrix(m);
        QCOMPARE(changes.count(), 0);
    }

    // When the focus leaves a grid only its current cell is repainted, for
    // its focus mark, and the window then shows what painting it all anew
    // shows.
    void focusOutRepaintsTheCurrentCell()
    {
        GridWindow w(30, 30);
        TextMatrix m(30, 30);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 30; ++c)
                m[{r, c}] = QString::number(r * c) + QStringLiteral(",5");
        w.grid->showMatrix(m);
        w.clickCell({1, 2});
        QTest::qWait(50);  // the user's pause: the grid has painted what the click changed
        QVERIFY(w.grid->hasFocus());
        SeenEvents seen(w.grid->viewport());
        QTest::mouseClick(w.after, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(w.after->hasFocus());
        // The focus frame and the current cell, nothing else.
        QVERIFY(seen.painted.intersects(w.cellRect({1, 2})));
        QVERIFY(seen.painted.subtracted(w.grid->focusMarks()).isEmpty());
        const QImage shown = w.window.screen()
                                 ->grabWindow(w.window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, w.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Fitted columns are as wide as their widest values need and no wider:
    // every value is whole, and a pixel less cuts the widest, on many values
    // of many lengths.
    void fitColumnsIsExact()
    {
        GridWindow w(40, 12, {800, 300});
        std::mt19937_64 rng(31);
        TextMatrix m(40, 12);
        for (QString &t : m.texts) {
            t = rng() % 2 ? QStringLiteral("-") : QString();
            for (int n = 1 + int(rng() % (rng() % 6 == 0 ? 30 : 12)); n > 0; --n)
                t += QChar(u'0' + int(rng() % 10));
            if (rng() % 3 == 0)
                t.insert(t.size() - 1, u',');
            if (rng() % 7 == 0)
                t += QStringLiteral("E-") + QString::number(rng() % 300);
        }
        w.grid->showMatrix(m);
        w.grid->fitColumnsToContents();
        for (int c = 0; c < 12; ++c) {
            const int width = w.grid->columnWidth(c);
            bool allFit = true;
            for (int r = 0; r < 40; ++r)
                allFit = allFit && w.grid->cellTextFits({r, c});
            QVERIFY(allFit);
            if (width == 64)
                continue;
            w.grid->setColumnWidth(c, width - 1);
            bool oneCut = false;
            for (int r = 0; r < 40; ++r)
                oneCut = oneCut || !w.grid->cellTextFits({r, c});
            QVERIFY2(oneCut, qPrintable(QStringLiteral("column %1 is wider than needed").arg(c)));
            w.grid->setColumnWidth(c, width);
        }
    }

    // Every box shown through errorbox is wide enough for its title in the
    // title bar's font, with room for the window's icon and three buttons.
    void boxesShowTheirTitlesWhole_data()
    {
        QTest::addColumn<bool>("uncaught");
        QTest::addColumn<QString>("title");
        QTest::newRow("user error") << false << "Error";
        QTest::newRow("uncaught error") << true << kTitle;
    }
    void boxesShowTheirTitlesWhole()
    {
        QFETCH(bool, uncaught);
        QFETCH(QString, title);
        int width = 0;
        QString seen;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            width = box->width();
            seen = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        // The shortest message: the box is as narrow as it gets.
        if (uncaught)
            ui::guarded([] { throw RangeError(); });
        else
            ui::showErrorBox(nullptr, QStringLiteral("1"));
        QCOMPARE(seen, title);
        const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int text = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont))
                             .horizontalAdvance(title);
        QVERIFY2(width >= text + 4 * bar,
                 qPrintable(QStringLiteral("%1 px for a %2 px title and %3 px buttons")
                                .arg(width)
                                .arg(text)
                                .arg(bar)));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QApplication::setApplicationName(kTitle);
    look::loadFonts();
    QApplication::setFont(look::font(look::Face::Sans, 11));
    TestGridEdit tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_grid_edit.moc"
