// SPDX-License-Identifier: GPL-3.0-or-later
// Matrices copied and pasted as blocks of cells, and the spreadsheet keys of an
// open cell editor: driven with the mouse and the keyboard, as a user does.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "widgets/stringgrid.h"
#include "shell/mainwindow.h"
#include "uitest.h"

namespace {

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

// Each key to the widget that has the focus then: the first one typed into a
// grid opens the cell editor, which takes the rest.
void type(const QString &text)
{
    for (QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
}

QString clipboard() { return QGuiApplication::clipboard()->text(); }
void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

// Fails the test whenever the grid's model breaks Qt's rules for models.
std::unique_ptr<QAbstractItemModelTester> checkModel(StringGrid *grid)
{
    return std::make_unique<QAbstractItemModelTester>(
        grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// A grid of 3 x 3 body cells in a window of its own, shown.
struct GridWindow {
    explicit GridWindow(keys::KeyFilter filter = keys::KeyFilter::SignedDecimal,
                        bool readOnly = false)
    {
        window.resize(400, 200);
        grid = new StringGrid(&window);
        grid->setGeometry(0, 0, 400, 200);
        modelCheck = checkModel(grid);
        grid->setBodySize(3, 3);
        grid->setKeyFilter(filter);
        grid->setReadOnly(readOnly);
        window.show();
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&window));
    }
    QLineEdit *editor() const
    {
        return qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    }
    Cell current() const { return {grid->currentIndex().row(), grid->currentIndex().column()}; }
    QWidget window;
    StringGrid *grid;
    std::unique_ptr<QAbstractItemModelTester> modelCheck;
};

const QStringList kFull = {"a b c", "d e f", "g h i"};

}  // namespace

class TestGridClipboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { VERIFY_NO_STRAY_BOX(); }

    void copyBlock_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("input grid") << false;
        QTest::newRow("read-only result grid") << true;
    }
    void copyBlock()
    {
        QFETCH(bool, readOnly);
        GridWindow w(keys::KeyFilter::SignedDecimal, readOnly);
        fill(w.grid, kFull);

        // One cell clicked: that cell alone.
        clickCell(w.grid, {2, 1});
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("h"));

        // A block from a click to a shift-click, rows as lines, cells tab-separated.
        clickCell(w.grid, {0, 1});
        clickCell(w.grid, {1, 2}, Qt::ShiftModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("b\tc\ne\tf"));

        // Ctrl+A takes every body cell and never the numbers of the fixed cells.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("a\tb\tc\nd\te\tf\ng\th\ti"));

        // Neither key opened an editor or changed a cell.
        QVERIFY(!w.editor());
        QCOMPARE(body(w.grid), kFull);
    }

    void readOnlyGridTakesNoPaste()
    {
        GridWindow w(keys::KeyFilter::None, true);
        fill(w.grid, kFull);
        clickCell(w.grid, {0, 0});
        setClipboard(QStringLiteral("1\t2\n3\t4"));
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(body(w.grid), kFull);
    }

    void pasteBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one line replaces the cell")
            << "75" << 1 << 1 << QStringList{"a b c", "d 75 f", "g h i"};
        QTest::newRow("block from the current cell")
            << "1\t2\n3\t4" << 0 << 1 << QStringList{"a 1 2", "d 3 4", "g h i"};
        QTest::newRow("clipped at the right and bottom")
            << "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n13\t14\t15\t16" << 1 << 1
            << QStringList{"a b c", "d 1 2", "g 5 6"};
        QTest::newRow("spreadsheet lines: CR LF and a final break")
            << "1\t2\r\n3\t4\r\n"
            << 1 << 0 << QStringList{"a b c", "1 2 f", "3 4 i"};
        QTest::newRow("ragged lines fill what they have")
            << "1\n2\t3\t4" << 0 << 0 << QStringList{"1 b c", "2 3 4", "g h i"};
        QTest::newRow("a column") << "1\n2\n3" << 0 << 2 << QStringList{"a b 1", "d e 2", "g h 3"};
        QTest::newRow("an empty field empties its cell")
            << "\t5" << 2 << 0 << QStringList{"a b c", "d e f", "_ 5 i"};
        // Each text as the keys would type it: the refused ones leave their cells.
        QTest::newRow("texts pass the filter")
            << "x\t1.5\n-\t 2" << 0 << 0 << QStringList{"a b c", "d 2 f", "g h i"};
    }
    void pasteBlock()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, expected);
        // The digit filter refuses most of these characters when typed.
        GridWindow w(keys::KeyFilter::Digit);
        fill(w.grid, kFull);
        clickCell(w.grid, {row, col});
        setClipboard(text);
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(body(w.grid), expected);
        QCOMPARE(w.grid->bodyRows(), 3);
        QCOMPARE(w.grid->bodyCols(), 3);
        QVERIFY(!w.editor());
        // The fixed cells keep their numbers.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.grid->headerText(Qt::Vertical, i), QString::number(i + 1));
            QCOMPARE(w.grid->headerText(Qt::Horizontal, i), QString::number(i + 1));
        }
    }

    void pastedBlockIsSelectedForCopy()
    {
        GridWindow w;
        clickCell(w.grid, {1, 1});
        setClipboard(QStringLiteral("1\t2\n3\t4\n"));
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("1\t2\n3\t4"));
    }

    // The platform's other clipboard keys work alike.
    void insertKeys()
    {
        GridWindow w;
        fill(w.grid, {"1 2 3", "4 5 6", "7 8 9"});
        clickCell(w.grid, {0, 0});
        clickCell(w.grid, {1, 1}, Qt::ShiftModifier);
        key(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("1\t2\n4\t5"));
        clickCell(w.grid, {1, 1});
        key(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(body(w.grid), (QStringList{"1 2 3", "4 1 2", "7 4 5"}));
    }

    void openEditorKeepsItsClipboardKeys()
    {
        GridWindow w;
        fill(w.grid, kFull);
        clickCell(w.grid, {0, 0});
        type(QStringLiteral("12"));
        QVERIFY(w.editor());
        // One value goes in at the caret.
        key(Qt::Key_Left);
        setClipboard(QStringLiteral("5"));
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.editor()->text(), QStringLiteral("152"));
        // A block closes the editor and fills the cells from the edited one,
        // as a paste on the grid does.
        setClipboard(QStringLiteral("3\t4"));
        key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!w.editor());
        QCOMPARE(w.grid->text({0, 0}), QStringLiteral("3"));
        QCOMPARE(w.grid->text({0, 1}), QStringLiteral("4"));
        QCOMPARE(w.grid->text({0, 2}), QStringLiteral("c"));
        // Copy stays dead in the editor.
        type(QStringLiteral("12"));
        QVERIFY(w.editor());
        setClipboard(QStringLiteral("kept"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("kept"));
    }

    void spreadsheetKeys()
    {
        GridWindow w;
        clickCell(w.grid, {1, 1});

        // Up and Down commit the text and move, wherever the caret is.
        type(QStringLiteral("56"));
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        QVERIFY(!w.editor());
        QCOMPARE(w.grid->model()->index(1, 1).data().toString(), QStringLiteral("56"));
        QCOMPARE(w.current(), (Cell{0, 1}));
        type(QStringLiteral("7"));
        key(Qt::Key_Down);
        QCOMPARE(w.grid->text({0, 1}), QStringLiteral("7"));
        QCOMPARE(w.current(), (Cell{1, 1}));

        // Right leaves from the end of the text only; before it, it moves the caret.
        type(QStringLiteral("12"));
        key(Qt::Key_Left);
        key(Qt::Key_Right);
        QVERIFY(w.editor());
        QCOMPARE(w.editor()->cursorPosition(), 2);
        key(Qt::Key_Right);
        QVERIFY(!w.editor());
        QCOMPARE(w.grid->text({1, 1}), QStringLiteral("12"));
        QCOMPARE(w.current(), (Cell{1, 2}));

        // Left leaves from the start only.
        type(QStringLiteral("34"));
        key(Qt::Key_Left);
        QVERIFY(w.editor());
        key(Qt::Key_Home);
        key(Qt::Key_Left);
        QVERIFY(!w.editor());
        QCOMPARE(w.grid->text({1, 2}), QStringLiteral("34"));
        QCOMPARE(w.current(), (Cell{1, 1}));

        // A selected text is collapsed by an arrow, not left.
        type(QStringLiteral("9"));
        key(Qt::Key_Home);
        key(Qt::Key_End, Qt::ShiftModifier);
        key(Qt::Key_Right);
        QVERIFY(w.editor());
        QCOMPARE(w.current(), (Cell{1, 1}));

        // At the edge of the grid the text is committed and the cell stays current.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        type(QStringLiteral("8"));
        key(Qt::Key_Down);
        QVERIFY(!w.editor());
        QCOMPARE(w.grid->text({2, 1}), QStringLiteral("8"));
        QCOMPARE(w.current(), (Cell{2, 1}));
        QCOMPARE(QApplication::focusWidget(), w.grid);
    }

    void tabStillLeavesTheGrid()
    {
        GridWindow w;
        auto *after = new QLineEdit(&w.window);
        after->setGeometry(0, 180, 50, 20);
        after->show();
        QWidget::setTabOrder(w.grid, after);
        clickCell(w.grid, {2, 2});  // the last cell: Tab goes on to the next control
        type(QStringLiteral("4"));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QCOMPARE(w.grid->text({2, 2}), QStringLiteral("4"));
    }

    // A result copied from a read-only result grid is pasted as a whole into
    // an input grid and computed again.
    void resultPastesBackAndComputes()
    {
        // Released whatever way the test ends, so no later test meets these windows.
        struct OpenWindows {
            OpenWindows() { openWindowSet(); }
            ~OpenWindows() { delete std::exchange(windowSet, nullptr); }
        } windows;
        QVERIFY(mainWindow() && mainWindow()->isVisible());
        auto scalarScreen = [](const char *k) {
            mainWindow()->findChild<QAction *>("N5")->trigger();
            for (const auto &[field, text] :
                 {std::pair{"Edit1", "3"}, std::pair{"Edit2", "2"}, std::pair{"Edit3", k}}) {
                QTest::mouseClick(mainWindow()->edit(field), Qt::LeftButton);
                type(QString::fromLatin1(text));
            }
            QTest::mouseClick(mainWindow()->button("BitBtn25"), Qt::LeftButton);
            clickCell(mainWindow()->grid("StringGrid1"), {0, 0});
            key(Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(mainWindow()->button("BitBtn26"), Qt::LeftButton);
        };
        StringGrid *out = mainWindow()->grid("StringGrid2");
        const auto inCheck = checkModel(mainWindow()->grid("StringGrid1"));
        const auto outCheck = checkModel(out);

        setClipboard(QStringLiteral("1\t2\t3\r\n4\t5\t-6,5\r\n"));
        scalarScreen("3");
        QCOMPARE(body(out), (QStringList{"3 6 9", "12 15 -19,5"}));
        clickCell(out, {0, 0});
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("3\t6\t9\n12\t15\t-19,5"));

        scalarScreen("2");
        QCOMPARE(body(out), (QStringList{"6 12 18", "24 30 -39"}));
    }
};

ZELGARIN_UITEST_MAIN(TestGridClipboard)
#include "tst_grid_clipboard.moc"
