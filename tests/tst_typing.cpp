// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil types, as he types it: every key goes to the focused widget
// after a mouse click has put the focus there. A key must never silently
// change a number, a refused key says why, and a create step leaves the
// keyboard in the matrix the pupil is to fill.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include "calctest.h"
#include "uitest.h"
#include "widgets/keyhint.h"

using namespace calctest;

namespace {

QWidget *focus() { return QApplication::focusWidget(); }

// The note beside a refused key, if it shows in the main window.
KeyHint *shownHint()
{
    KeyHint *hint = KeyHint::of(mainWindow());
    return hint && hint->isVisible() ? hint : nullptr;
}

// The visible controls of the note's window that it lies over: buttons,
// fields, labels, grids (a grid whole), not the panels that hold them.
QStringList controlsUnder(const KeyHint *note)
{
    QStringList out;
    QWidget *window = note->window();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w == note || !w->isVisibleTo(window) || insideItemView(w))
            continue;
        const bool holdsControls =
            std::any_of(w->children().cbegin(), w->children().cend(), [window](const QObject *o) {
                auto *c = qobject_cast<const QWidget *>(o);
                return c && c->isVisibleTo(window);
            });
        if (holdsControls && !qobject_cast<QAbstractItemView *>(w))
            continue;
        if (QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(note->geometry()))
            out << widgetPath(w);
    }
    return out;
}

}  // namespace

class TestTyping : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        openWindowSet();
        QVERIFY(activateMainWindow());
    }
    void cleanup()
    {
        VERIFY_NO_STRAY_BOX();
        closeWindowSet();
    }

    // A full stop can only mean the decimal separator: typed on the main
    // keyboard or the keypad into a cell that takes decimals, it enters the
    // comma. It used to be dropped, and 1.5 became 15.
    void fullStopEntersTheComma()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "2"));
        QVERIFY(type("Edit11", "1"));
        click("BitBtn40");
        StringGrid *a = mainWindow()->grid("StringGrid6");
        StringGrid *b = mainWindow()->grid("StringGrid7");
        QCOMPARE(focus(), a);
        typeKeys(QStringLiteral("1.5"));
        QCOMPARE(a->text({0, 0}), QStringLiteral("1,5"));
        clickCell(a, {0, 1});
        typeKeys(QStringLiteral("3"));
        QTest::keyClick(focus(), Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(focus(), Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(a->text({0, 1}), QStringLiteral("3,5"));
        clickCell(b, {0, 0});
        QTest::keyClick(focus(), Qt::Key_Period, Qt::KeypadModifier);  // the editor opens with it
        typeKeys(QStringLiteral("25"));
        QVERIFY(typeCell(b, {0, 1}, "-0.5"));
        click("BitBtn39");
        QCOMPARE(body(child<StringGrid>(windowSet->sumWindow(), "StringGrid7")),
                 QStringList{"1,75 3"});
        QVERIFY(!shownHint());
    }

    // "Введите любое целое число": -3 is a whole number, and k·A takes it.
    // The filter used to drop the minus, and the pupil got 3·A.
    void scalarTakesANegativeNumber()
    {
        enterScreen("N5");
        QVERIFY(type("Edit1", "2"));
        QVERIFY(type("Edit2", "1"));
        QVERIFY(type("Edit3", "-3"));
        QCOMPARE(mainWindow()->edit("Edit3")->text(), QStringLiteral("-3"));
        click("BitBtn25");
        StringGrid *a = mainWindow()->grid("StringGrid1");
        QVERIFY(typeCell(a, {0, 0}, "2"));
        QVERIFY(typeCell(a, {0, 1}, "-5"));
        click("BitBtn26");
        QCOMPARE(body(mainWindow()->grid("StringGrid2")), QStringList{"-6 15"});
    }

    // A refused key leaves the field as it was and the focus where it was,
    // opens no box, and a note beside the field says what it takes; a screen
    // reader hears it as a notification.
    void refusedKeySaysWhy_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("hint");
        QTest::newRow("letter in a dimension") << "N8"
                                               << "Edit10"
                                               << "1E"
                                               << "1"
                                               << "Можно вводить только цифры";
        QTest::newRow("comma in a dimension") << "N11"
                                              << "Edit17"
                                              << "2,"
                                              << "2"
                                              << "Можно вводить только цифры";
        QTest::newRow("full stop in k") << "N5"
                                        << "Edit3"
                                        << "-1."
                                        << "-1"
                                        << "Можно вводить только цифры и знак «-»";
    }
    void refusedKeySaysWhy()
    {
        QFETCH(QString, menu);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        QFETCH(QString, hint);
        enterScreen(menu.toLatin1());
        QLineEdit *edit = mainWindow()->edit(field.toLatin1());
        QVERIFY(type(field.toLatin1(), keys.chopped(1)));
        QVERIFY(!shownHint());
        QTest::keyClicks(focus(), keys.right(1));
        QCOMPARE(edit->text(), kept);
        QCOMPARE(focus(), edit);
        KeyHint *note = shownHint();
        QVERIFY(note);
        QCOMPARE(note->text(), hint);
        // Beside the field, within the window, covering none of the field.
        const QRect fieldArea(edit->mapTo(mainWindow(), QPoint()), edit->size());
        QVERIFY(!note->geometry().intersects(fieldArea));
        QVERIFY(mainWindow()->rect().contains(note->geometry()));
        const QStringList under = controlsUnder(note);
        QVERIFY2(under.isEmpty(), qPrintable(under.join(", ")));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(note);
        QCOMPARE(a->role(), QAccessible::Notification);
        QCOMPARE(a->text(QAccessible::Name), hint);
        QVERIFY(boxWatch->empty());

        // A digit goes in as ever; the note goes by itself.
        QTest::keyClicks(focus(), QStringLiteral("7"));
        QCOMPARE(edit->text(), kept + '7');
        QTRY_VERIFY_WITH_TIMEOUT(!shownHint(), 3 * KeyHint::kShownMs);
        QCOMPARE(focus(), edit);
    }

    // In a cell the note stands beside the cell, the editor keeping the
    // keyboard and its text.
    void refusedKeyInACell()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "3"));
        click("BitBtn63");
        StringGrid *g = mainWindow()->grid("StringGrid12");
        QVERIFY(typeCell(g, {1, 1}, "12"));
        QWidget *editor = focus();
        QVERIFY(editor != g && g->isAncestorOf(editor));
        typeKeys(QStringLiteral("E"));
        QCOMPARE(focus(), editor);
        QCOMPARE(g->text({1, 1}), QStringLiteral("12"));
        KeyHint *note = shownHint();
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Можно вводить только цифры, знак «-» и запятую"));
        const QRect cell(
            g->viewport()->mapTo(mainWindow(), g->visualRect(g->currentIndex()).topLeft()),
            g->visualRect(g->currentIndex()).size());
        QVERIFY(!note->geometry().intersects(cell));
        // Over other cells of its grid at most, over no other control.
        const QStringList under = controlsUnder(note);
        QVERIFY2(under.isEmpty() || under == QStringList{widgetPath(g)},
                 qPrintable(under.join(", ")));
        QVERIFY(qAbs(note->geometry().center().y() - cell.center().y()) <= cell.height());

        // Before an editor is open, the refused key opens none.
        clickCell(g, {2, 2});
        QTest::keyClick(focus(), Qt::Key_X);
        QCOMPARE(focus(), g);
        QVERIFY(g->text({2, 2}).isEmpty());
        QVERIFY(shownHint());
        QVERIFY(boxWatch->empty());
    }

    // Twelve tab-separated lines pasted into the open editor of the
    // determinant's first cell made that cell hold all 144 numbers: a block
    // pasted into an open editor closes it and fills the block from its cell,
    // as a paste on the grid does. One value still goes into the editor.
    void blockPastedIntoAnOpenEditor()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "12"));
        click("BitBtn63");
        StringGrid *g = mainWindow()->grid("StringGrid12");
        QStringList lines, expected;
        for (int i = 0; i < 12; ++i) {
            QStringList cells;
            for (int j = 0; j < 12; ++j)
                cells << QString::number(i * 12 + j + 1);
            lines << cells.join('\t');
            expected << cells.join(' ');
        }
        QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
        QCOMPARE(focus(), g);
        typeKeys(QStringLiteral("9"));
        QVERIFY(g->isAncestorOf(focus()));
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(focus(), g);
        QCOMPARE(body(g), expected);
        QCOMPARE(g->text({0, 0}), QStringLiteral("1"));

        // From a cell inside, clipped to the grid.
        QGuiApplication::clipboard()->setText(QStringLiteral("-1\t-2\t-3\n-4\t-5\t-6"));
        QVERIFY(typeCell(g, {11, 10}, "0"));
        QTest::keyClick(focus(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(g->text({11, 10}), QStringLiteral("-1"));
        QCOMPARE(g->text({11, 11}), QStringLiteral("-2"));
        QCOMPARE(g->text({10, 10}), QStringLiteral("131"));

        // One value goes into the editor, after what is typed.
        QGuiApplication::clipboard()->setText(QStringLiteral("34"));
        QVERIFY(typeCell(g, {5, 5}, "12"));
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(g->isAncestorOf(focus()));
        QCOMPARE(g->text({5, 5}), QStringLiteral("1234"));
        QCOMPARE(g->text({5, 6}), QStringLiteral("67"));
    }

    // The editor's own menu pastes a block as its Ctrl+V does.
    void blockPastedFromTheEditorsMenu()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "2"));
        QVERIFY(type("Edit11", "2"));
        click("BitBtn40");
        StringGrid *b = mainWindow()->grid("StringGrid7");
        QVERIFY(typeCell(b, {0, 0}, "5"));
        QWidget *editor = focus();
        QVERIFY(b->isAncestorOf(editor));
        QGuiApplication::clipboard()->setText(QStringLiteral("1,5\t-2\r\n3\t4\r\n"));
        const QPoint at = editor->rect().center();
        QTest::mouseClick(editor, Qt::RightButton, {}, at);
        QContextMenuEvent asked(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
        QApplication::sendEvent(editor, &asked);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Вставить")));
        QCOMPARE(body(b), (QStringList{"1,5 -2", "3 4"}));
    }

    // Input cells have a spreadsheet's menu: "Вставить" and "Очистить", by
    // the right button and by the Menu key, and the way to the pupil's own
    // row operations on the matrix.
    void inputCellsMenu()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "3"));
        QVERIFY(type("Edit11", "2"));
        click("BitBtn40");
        StringGrid *a = mainWindow()->grid("StringGrid6");
        QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\n9\t10"));
        const QPoint at = cellCentre(a, {0, 1});
        QTest::mouseClick(a->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent asked(QContextMenuEvent::Mouse, at, a->viewport()->mapToGlobal(at));
        QApplication::sendEvent(a->viewport(), &asked);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QStringList items;
        for (QAction *item : menu->actions())
            if (!item->isSeparator())
                items << item->text();
        QCOMPARE(items, (QStringList{"Вставить", "Очистить", "Преобразовать строки…"}));
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Вставить")));
        QCOMPARE(body(a), (QStringList{"_ 7 8", "_ 9 10"}));

        // The pasted block stays selected; "Очистить" empties it.
        QCOMPARE(focus(), a);
        QTest::keyClick(focus(), Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Очистить")));
        QCOMPARE(body(a), (QStringList{"_ _ _", "_ _ _"}));
    }

    // Pasting is typing: a text the keys would refuse is refused pasted,
    // the note beside the field or the grid saying why, and a full stop goes
    // in as the comma where a typed one does; what does not fit the grid is
    // counted. `fields` are the size fields, each given 2 and created when
    // `create` is given; `row` -1 pastes into `target`, a field, else into
    // that cell of the grid `target`, after `typedFirst` is typed there.
    void pasteIsTyping_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("note");
        const QStringList det{"Edit17"}, sum{"Edit10", "Edit11"};
        const QString decimals = QStringLiteral("Можно вводить только цифры, знак «-» и запятую");
        const QString digits = QStringLiteral("Можно вводить только цифры");
        QTest::newRow("full stop into a decimal cell")
            << "N11" << det << "BitBtn63"
            << "StringGrid12" << 0 << ""
            << "1.5" << QStringList{"1,5 _", "_ _"} << "";
        QTest::newRow("full stop after typed digits") << "N11" << det << "BitBtn63"
                                                      << "StringGrid12" << 1 << "2"
                                                      << ".5" << QStringList{"_ _", "2,5 _"} << "";
        QTest::newRow("letters into a decimal cell")
            << "N11" << det << "BitBtn63"
            << "StringGrid12" << 0 << ""
            << "abc" << QStringList{"_ _", "_ _"}
            << "Не вставлено в клетку: строка 1, столбец 1. " + decimals;
        QTest::newRow("letters into an open editor")
            << "N11" << det << "BitBtn63"
            << "StringGrid12" << 1 << "7"
            << ";;" << QStringList{"_ _", "7 _"}
            << "Не вставлено в клетку: строка 2, столбец 1. " + decimals;
        QTest::newRow("a minus into a size field") << "N8" << QStringList{} << ""
                                                   << "Edit10" << -1 << ""
                                                   << "-2" << QStringList{""} << digits;
        QTest::newRow("a block too large")
            << "N11" << det << "BitBtn63"
            << "StringGrid12" << 0 << ""
            << "1\t2\t3\n4\t5\t6\n7\t8\t9\n"
            << QStringList{"1 2", "4 5"} << "В таблицу не поместилось: 1 строка и 1 столбец";
        QTest::newRow("semicolons into a size field") << "N8" << QStringList{} << ""
                                                      << "Edit10" << -1 << ""
                                                      << ";;" << QStringList{""} << digits;
        QTest::newRow("three digits into a size field")
            << "N8" << QStringList{} << ""
            << "Edit10" << -1 << ""
            << "123" << QStringList{"12"} << "Можно ввести число не больше 99";
        QTest::newRow("full stop into k")
            << "N5" << QStringList{} << ""
            << "Edit3" << -1 << ""
            << "1.5" << QStringList{""} << "Можно вводить только цифры и знак «-»";
        QTest::newRow("a negative k") << "N5" << QStringList{} << ""
                                      << "Edit3" << -1 << ""
                                      << " -12\n"
                                      << QStringList{"-12"} << "";
    }
    void pasteIsTyping()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, target);
        QFETCH(int, row);
        QFETCH(QString, typedFirst);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        enterScreen(menu.toLatin1());
        for (const QString &f : fields)
            QVERIFY(type(f.toLatin1(), "2"));
        if (!create.isEmpty())
            click(create.toLatin1());
        QGuiApplication::clipboard()->setText(clipboard);
        if (row < 0) {
            QLineEdit *edit = mainWindow()->edit(target.toLatin1());
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(focus(), edit);
            QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(QStringList{edit->text()}, expected);
        } else {
            StringGrid *g = mainWindow()->grid(target.toLatin1());
            if (typedFirst.isEmpty()) {
                clickCell(g, {row, 0});
            } else {
                QVERIFY(typeCell(g, {row, 0}, typedFirst));
                QVERIFY(g->isAncestorOf(focus()));  // into the open editor
            }
            QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
            g->commitOpenEditor();
            QCOMPARE(body(g), expected);
        }
        KeyHint *shown = shownHint();
        QCOMPARE(shown ? shown->text() : QString(), note);
        QVERIFY(boxWatch->empty());
    }

    // Text dropped on a field passes its filter as pasted text does (Qt's
    // test library drives no drag, so the drop comes as the event a drag
    // ends with).
    void droppedTextIsFiltered()
    {
        enterScreen("N11");
        QLineEdit *order = mainWindow()->edit("Edit17");
        auto drop = [order](const QString &text) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(order->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                  {});
            QApplication::sendEvent(order, &enter);
            QDropEvent dropped(QPointF(order->rect().center()), Qt::CopyAction, &data,
                               Qt::LeftButton, {});
            QApplication::sendEvent(order, &dropped);
        };
        drop(QStringLiteral("3x"));
        QVERIFY(order->text().isEmpty());
        KeyHint *note = shownHint();
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Можно вводить только цифры"));
        drop(QStringLiteral("12"));
        QCOMPARE(order->text(), QStringLiteral("12"));
    }

    // A third digit typed into a size field is refused, and the note says
    // how large a number the field takes, as it does for a letter.
    void thirdDigitSaysTheLimit_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("field");
        QTest::newRow("sum's columns") << "N8"
                                       << "Edit10";
        QTest::newRow("product's columns of B") << "N9"
                                                << "Edit14";
        QTest::newRow("determinant's order") << "N11"
                                             << "Edit17";
    }
    void thirdDigitSaysTheLimit()
    {
        QFETCH(QString, menu);
        QFETCH(QString, field);
        enterScreen(menu.toLatin1());
        QVERIFY(type(field.toLatin1(), "12"));
        QVERIFY(!shownHint());
        QTest::keyClick(focus(), Qt::Key_3);
        QCOMPARE(mainWindow()->edit(field.toLatin1())->text(), QStringLiteral("12"));
        KeyHint *note = shownHint();
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Можно ввести число не больше 99"));
        // With a digit selected the next one replaces it.
        QTest::keyClick(focus(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(focus(), Qt::Key_4);
        QCOMPARE(mainWindow()->edit(field.toLatin1())->text(), QStringLiteral("14"));
    }

    // Keys that type no character of a number say nothing.
    void controlKeysGiveNoHint()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "1"));
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Delete})
            QTest::keyClick(focus(), k);
        QTest::keyClick(focus(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!shownHint());
    }

    // After "Создать матрицу" / "Создать матрицы" clicked with the mouse, the
    // keyboard is in the first input grid at row 1, column 1: the first digits
    // typed go there, and Space does not press a button (on the min/max
    // screen the focus used to land on "Выход", which Space pressed).
    void createStepLeavesTheKeyboardInTheFirstCell_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("grid");
        QTest::newRow("k·A") << "N5" << QStringList{"Edit1", "Edit2", "Edit3"} << "BitBtn25"
                             << "StringGrid1";
        QTest::newRow("min/max") << "N6" << QStringList{"Edit4", "Edit5"} << "BitBtn30"
                                 << "StringGrid3";
        QTest::newRow("transpose") << "N7" << QStringList{"Edit8", "Edit9"} << "BitBtn35"
                                   << "StringGrid4";
        QTest::newRow("sum") << "N8" << QStringList{"Edit10", "Edit11"} << "BitBtn40"
                             << "StringGrid6";
        QTest::newRow("product") << "N9" << QStringList{"Edit12", "Edit13", "Edit14"} << "BitBtn45"
                                 << "StringGrid8";
        QTest::newRow("difference") << "N10" << QStringList{"Edit15", "Edit16"} << "BitBtn53"
                                    << "StringGrid10";
        QTest::newRow("determinant") << "N11" << QStringList{"Edit17"} << "BitBtn63"
                                     << "StringGrid12";
        QTest::newRow("swap") << "N19" << QStringList{"Edit19", "Edit20"} << "BitBtn19"
                              << "StringGrid13";
    }
    void createStepLeavesTheKeyboardInTheFirstCell()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, grid);
        enterScreen(menu.toLatin1());
        const std::optional<Screen> screen = visibleScreen();
        for (const QString &f : fields)
            QVERIFY(type(f.toLatin1(), "2"));
        click(create.toLatin1());
        StringGrid *g = mainWindow()->grid(grid.toLatin1());
        QCOMPARE(focus(), g);
        QCOMPARE(g->currentIndex(), g->model()->index(0, 0));
        typeKeys(QStringLiteral("45"));
        QTest::keyClick(focus(), Qt::Key_Space);
        QVERIFY(!programEnded());
        QCOMPARE(visibleScreen(), screen);
        g->commitOpenEditor();
        QCOMPARE(g->text({0, 0}), QStringLiteral("45"));
    }
};

ZELGARIN_UITEST_MAIN(TestTyping)
#include "tst_typing.moc"
