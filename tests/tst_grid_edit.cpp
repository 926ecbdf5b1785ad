// SPDX-License-Identifier: GPL-3.0-or-later
// A grid on its own, as the keyboard, the mouse and a screen reader meet it:
// Tab through the cells and out, long values, scrolling, accessible texts;
// and the message boxes, which must show their titles whole.
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "core/errors.h"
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

// A field, a grid of cols x rows body cells numbered in its fixed row and
// column, and a button, in that tab order, in a window of their own.
struct GridWindow {
    GridWindow(int cols, int rows, QSize size = {400, 200})
    {
        window.resize(size.width(), size.height() + 60);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 100, 24);
        grid = new StringGrid(&window);
        grid->setGeometry(0, 30, size.width(), size.height());
        grid->setAccessibleName(QStringLiteral("Исходная матрица"));
        grid->setColCount(cols + 1);
        grid->setRowCount(rows + 1);
        for (int i = 1; i <= rows; ++i)
            grid->setCell(0, i, QString::number(i));
        for (int j = 1; j <= cols; ++j)
            grid->setCell(j, 0, QString::number(j));
        after = new QPushButton(QStringLiteral("Выход"), &window);
        after->setGeometry(0, size.height() + 34, 100, 24);
        QWidget::setTabOrder(before, grid);
        QWidget::setTabOrder(grid, after);
        window.show();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }
    QRect cellRect(int col, int row) const
    {
        return grid->visualRect(grid->model()->index(row - 1, col - 1));
    }
    void clickCell(int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(col, row).center());
    }
    // Where the focus is: "grid c,r" for the grid at its current cell (its
    // editor included), else the focused control's name.
    QString focus() const
    {
        QWidget *f = QApplication::focusWidget();
        if (f == grid || (f && grid->isAncestorOf(f)))
            return QStringLiteral("grid %1,%2")
                .arg(grid->currentIndex().column() + 1)
                .arg(grid->currentIndex().row() + 1);
        return f == before  ? QStringLiteral("before")
               : f == after ? QStringLiteral("after")
                            : QStringLiteral("?");
    }
    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(); }
    QImage shot(int col, int row) const
    {
        return grid->viewport()->grab(cellRect(col, row)).toImage();
    }

    QWidget window;
    QLineEdit *before;
    StringGrid *grid;
    QPushButton *after;
};

// The text area of a cell as the style lays out an item's text.
int textWidth(const StringGrid &g, int col)
{
    const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    return g.columnWidth(col - 1) - 1 - 2 * margin;
}

QString toolTipAt(GridWindow &w, int col, int row)
{
    QToolTip::hideText();
    QTest::mouseMove(w.before);  // from elsewhere, so that the pointer moves
    QTest::qWait(50);
    QTest::mouseMove(w.grid->viewport(), w.cellRect(col, row).center());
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
        const QStringList ahead{"grid 1,1", "grid 2,1", "grid 1,2", "grid 2,2", "after"};
        const QStringList back{"grid 2,2", "grid 1,2", "grid 2,1", "grid 1,1", "before"};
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
            QCOMPARE((QStringList{w.grid->cell(1, 1), w.grid->cell(2, 1), w.grid->cell(1, 2),
                                  w.grid->cell(2, 2)}),
                     cells);
        }
        // The headers were never entered and never changed.
        QCOMPARE((QStringList{w.grid->cell(0, 0), w.grid->cell(1, 0), w.grid->cell(2, 0),
                              w.grid->cell(0, 1), w.grid->cell(0, 2)}),
                 (QStringList{"", "1", "2", "1", "2"}));
    }

    // Ctrl+Tab leaves the grid from any cell, an open editor's text kept.
    void ctrlTabLeavesAtOnce_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Ctrl+Tab from the first cell") << 1 << 1 << "" << true << "after";
        QTest::newRow("Ctrl+Tab from an open editor") << 1 << 1 << "5" << true << "after";
        QTest::newRow("Ctrl+Shift+Tab from the last cell") << 2 << 2 << "" << false << "before";
        QTest::newRow("Ctrl+Shift+Tab from an open editor") << 2 << 2 << "7" << false << "before";
    }
    void ctrlTabLeavesAtOnce()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, forward);
        QFETCH(QString, lands);
        GridWindow w(2, 2);
        w.clickCell(col, row);
        type(typed);
        QCOMPARE(bool(w.editor()), !typed.isEmpty());
        // As X11 sends it: Shift+Tab arrives as Backtab.
        if (forward)
            key(Qt::Key_Tab, Qt::ControlModifier);
        else
            key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.focus(), lands);
        QCOMPARE(w.grid->cell(col, row), typed);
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
        GridWindow w(3, 2);
        QCOMPARE(w.grid->columnWidth(0), 64);
        w.grid->setCell(1, 1, value);
        const QImage shown = w.shot(1, 1);

        const QFontMetrics fm(w.grid->font());
        const QString elided = fm.elidedText(value, Qt::ElideRight, textWidth(*w.grid, 1));
        QCOMPARE(elided == value, fits);
        if (!fits) {
            QVERIFY(elided.endsWith(QChar(0x2026)));
            // What the cell shows is the value cut before an ellipsis.
            w.grid->setCell(2, 1, elided);
            QCOMPARE(shown, w.shot(2, 1));
        }
        QCOMPARE(toolTipAt(w, 1, 1), fits ? QString() : value);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w.grid);
        QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), value);
    }

    // A result grid widens its columns to their longest values; columns of
    // short values keep the default width.
    void fitColumnsShowsEveryValueWhole()
    {
        GridWindow w(3, 3, {600, 200});
        const QString wide = QStringLiteral("-99999,9999999999");
        w.grid->setCell(2, 1, QStringLiteral("1"));
        w.grid->setCell(2, 3, wide);
        w.grid->setCell(3, 2, QStringLiteral("300000000000000"));
        w.grid->setCell(1, 2, QStringLiteral("7"));
        w.grid->setCell(0, 3, QStringLiteral("строка три"));  // a long row header
        w.grid->fitColumnsToContents();

        QCOMPARE(w.grid->columnWidth(0), 64);
        QVERIFY(w.grid->columnWidth(1) > 64);
        QVERIFY(w.grid->columnWidth(2) > 64);
        QVERIFY(w.grid->verticalHeader()->width() >
                QFontMetrics(w.grid->font()).horizontalAdvance(QStringLiteral("строка три")));
        for (const auto &[col, row] : {std::pair{2, 3}, std::pair{3, 2}}) {
            const QString text = w.grid->cell(col, row);
            QVERIFY(QFontMetrics(w.grid->font())
                        .elidedText(text, Qt::ElideRight, textWidth(*w.grid, col)) == text);
            // The cell looks the same as in a column far too wide for it.
            const QImage fitted = w.shot(col, row);
            const int width = w.grid->columnWidth(col - 1);
            w.grid->setColumnWidth(col - 1, 400);
            QCOMPARE(w.shot(col, row).copy(0, 0, fitted.width() - 2, fitted.height()),
                     fitted.copy(0, 0, fitted.width() - 2, fitted.height()));
            w.grid->setColumnWidth(col - 1, width);
            QCOMPARE(toolTipAt(w, col, row), QString());
        }
    }

    // Scrolling to the far columns keeps whole cells in view: the first
    // header seen starts at the view's left edge, so "15" never reads "5".
    void scrollsByWholeCells()
    {
        GridWindow w(20, 20, {300, 150});
        QCOMPARE(w.grid->horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
        QCOMPARE(w.grid->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
        w.clickCell(1, 1);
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
        GridWindow w(3, 2);
        w.grid->setCell(1, 1, QStringLiteral("4"));
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(w.grid)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("4"));
        QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("пусто"));
        // The copy of a block gives the empty cell as empty still.
        QCOMPARE(w.grid->cell(3, 2), QString());

        w.clickCell(3, 2);
        type(QStringLiteral("8"));
        QVERIFY(w.editor());
        QAccessibleInterface *edit =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QCOMPARE(edit->text(QAccessible::Name),
                 QStringLiteral("Исходная матрица, строка 2, столбец 3"));
    }

    void numberHeaders()
    {
        StringGrid g;
        g.setCell(1, 1, QStringLiteral("x"));
        g.setCell(0, 0, QStringLiteral("угол"));
        g.numberHeaders(3, 2);
        QCOMPARE(g.rowCount(), 4);
        QCOMPARE(g.colCount(), 3);
        QCOMPARE((QStringList{g.cell(0, 0), g.cell(0, 1), g.cell(0, 2), g.cell(0, 3)}),
                 (QStringList{"", "1", "2", "3"}));
        QCOMPARE((QStringList{g.cell(1, 0), g.cell(2, 0)}), (QStringList{"1", "2"}));
        QCOMPARE(g.cell(1, 1), QStringLiteral("x"));
        g.numberHeaders(1, 12);
        QCOMPARE(g.rowCount(), 2);
        QCOMPARE(g.colCount(), 13);
        QCOMPARE(g.cell(12, 0), QStringLiteral("12"));
        QCOMPARE(g.cell(0, 1), QStringLiteral("1"));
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
        connect(&poll, &QTimer::timeout, [&] {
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
