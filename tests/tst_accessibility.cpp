// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the program, read through the accessibility
// interfaces alone: names of every control of every window, grids as tables,
// formula pictures in words, and message boxes announced with their text.
#include <QAccessible>
#include <QAction>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>

#include "calctest.h"
#include "shell/mainwindow.h"
#include "theory/theory.h"
#include "widgets/stringgrid.h"
#include "uitest.h"

namespace {

bool hasCyrillic(const QString &s)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return s.contains(cyrillic);
}

QString describe(QWidget *w) { return widgetPath(w) + " (" + w->metaObject()->className() + ')'; }

// The widgets a user meets in a window: everything but the inner parts of an
// item view (viewport, headers, scroll bars), which its table interface covers.
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!insideItemView(w))
            out << w;
    return out;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindowSet(); }
    void cleanup() { closeWindowSet(); }

    // Every control of every window, on every screen, has a Russian name; a
    // label names its field, a caption its grid. Menus are read item by item.
    void everyControlHasARussianName()
    {
        QStringList unnamed;
        int checked = 0;
        for (QWidget *window : programWindows()) {
            for (QWidget *w : controls(window)) {
                if (w->objectName().startsWith(QStringLiteral("qt_")))
                    continue;  // Qt's own helpers, such as the menu bar's overflow button
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                QVERIFY(a);
                switch (a->role()) {
                case QAccessible::Client:
                case QAccessible::Pane:
                case QAccessible::Grouping:
                case QAccessible::Window: continue;  // screens and frames, which hold the controls
                case QAccessible::MenuBar:
                case QAccessible::PopupMenu:
                    for (int i = 0; i < a->childCount(); ++i) {
                        QAccessibleInterface *item = a->child(i);
                        if (item->role() == QAccessible::Separator)
                            continue;
                        ++checked;
                        if (!hasCyrillic(item->text(QAccessible::Name)))
                            unnamed << describe(w) + " item " + QString::number(i);
                    }
                    continue;
                default: break;
                }
                ++checked;
                if (!hasCyrillic(a->text(QAccessible::Name)))
                    unnamed << describe(w) + ": '" + a->text(QAccessible::Name) + "'";
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
        QVERIFY(checked > 0);
    }

    // Fields and grids are named by their prompts and captions as a voice reads them.
    void controlNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("field by its prompt") << "Edit1"
                                             << "Введите количество столбцов";
        QTest::newRow("first of two fields") << "Edit21"
                                             << "Номера, первое поле";
        QTest::newRow("second of two fields") << "Edit22"
                                              << "Номера, второе поле";
        QTest::newRow("formula caption") << "Label82"
                                         << "определитель а равно";
        QTest::newRow("field by a formula") << "Edit18"
                                            << "определитель а равно";
        QTest::newRow("input grid") << "StringGrid1"
                                    << "Исходная матрица";
        QTest::newRow("result grid") << "StringGrid2"
                                     << "Полученный результат";
        // A matrix letter reads the same on every screen, Latin or Cyrillic.
        QTest::newRow("first of two grids") << "StringGrid6"
                                            << "Исходная матрица а";
        QTest::newRow("Cyrillic В read as B") << "StringGrid7"
                                              << "Исходная матрица бэ";
        QTest::newRow("Latin A read as A") << "StringGrid12"
                                           << "Исходная матрица а";
        QTest::newRow("two letters in a prompt") << "Edit10"
                                                 << "Введите количество столбцов матриц а и бэ";
    }
    void controlNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(child<QWidget>(mainWindow(), control));
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // A result window's title labels its grid: a screen reader says it once,
    // as the grid's name, and not again as a loose text of the window; its
    // letters read as on the screens.
    void resultWindowTitleLabelsItsGrid()
    {
        using namespace calctest;
        enterScreen("N8");
        QVERIFY(type("Edit10", QStringLiteral("1")));
        QVERIFY(type("Edit11", QStringLiteral("1")));
        click("BitBtn40");
        fill(mainWindow()->grid("StringGrid6"), {"1"});
        fill(mainWindow()->grid("StringGrid7"), {"2"});
        click("BitBtn39");
        QWidget *window = windowSet->sumWindow();
        QVERIFY(window->isVisible());
        auto *title = child<QLabel>(window, "Label50");
        auto *grid = child<StringGrid>(window, "StringGrid7");
        QCOMPARE(title->text(), QStringLiteral("Сумма матриц A и B:"));  // as shown, Latin
        QCOMPARE(title->buddy(), static_cast<QWidget *>(grid));
        QCOMPARE(QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name),
                 QStringLiteral("Сумма матриц а и бэ"));
        const auto labels =
            QAccessible::queryAccessibleInterface(title)->relations(QAccessible::Labelled);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->object(), static_cast<QObject *>(grid));
    }

    // Every grid is a table of its body cells: each cell gives its text, its
    // row and column, and the numbers of its fixed row and column. The texts
    // are whole numbers, which a grid that shows its values reduced keeps.
    void gridsAreTables()
    {
        QList<StringGrid *> grids;
        for (QWidget *window : programWindows())
            grids << window->findChildren<StringGrid *>();
        QVERIFY(!grids.isEmpty());
        for (StringGrid *g : grids) {
            const QByteArray where = describe(g).toUtf8();
            g->setBodySize(2, 3);  // two rows, three columns of elements
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    g->setText({r, c}, QStringLiteral("%1%2").arg(r + 1).arg(c + 1));
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(g);
            QAccessibleTableInterface *table = a->tableInterface();
            QVERIFY2(table, where);
            QVERIFY2(table->rowCount() == 2 && table->columnCount() == 3, where);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) {
                    QAccessibleInterface *cell = table->cellAt(r, c);
                    QVERIFY2(cell, where);
                    QCOMPARE(cell->text(QAccessible::Name),
                             QStringLiteral("%1%2").arg(r + 1).arg(c + 1));
                    QAccessibleTableCellInterface *at = cell->tableCellInterface();
                    QVERIFY2(at, where);
                    QCOMPARE(at->rowIndex(), r);
                    QCOMPARE(at->columnIndex(), c);
                    // Qt makes header cells anew on each call and registers
                    // them nowhere: they are the caller's to delete.
                    const auto colHeads = at->columnHeaderCells();
                    const auto rowHeads = at->rowHeaderCells();
                    const auto dropHeads = qScopeGuard([&] {
                        for (QAccessibleInterface *head : colHeads + rowHeads)
                            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
                    });
                    QVERIFY2(colHeads.size() == 1 && rowHeads.size() == 1, where);
                    QCOMPARE(colHeads[0]->text(QAccessible::Name), QString::number(c + 1));
                    QCOMPARE(rowHeads[0]->text(QAccessible::Name), QString::number(r + 1));
                }
        }
    }

    // Every picture is named and described in words; the theory pages' formulas
    // are read from their sources.
    void picturesAreDescribedInWords()
    {
        int pictures = 0;
        for (QWidget *window : programWindows())
            for (QLabel *l : window->findChildren<QLabel *>()) {
                if (l->pixmap().isNull())
                    continue;
                ++pictures;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(l);
                const QByteArray where = describe(l).toUtf8();
                QVERIFY2(a->role() == QAccessible::Graphic, where);
                QVERIFY2(hasCyrillic(a->text(QAccessible::Name)), where);
                const QString words = a->text(QAccessible::Description);
                QVERIFY2(hasCyrillic(words), where);
                // Words only: no command, brace or index sign of the source is left.
                QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("[\\\\{}_^&]"))),
                         qPrintable(words));
            }
        QVERIFY(pictures >= int(theory::pictures().size()));
    }

    // A picture is named by what it shows, then its formula in words: a
    // screen reader's review of a page reads a picture by its name alone. The
    // description holds the words too. The transposition page's copy of the
    // general matrix is named as the matrix A it goes on to transpose.
    void pictureWords_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("general matrix")
            << "Image2"
            << "Формула прямоугольной матрицы размера эм на эн"
            << QStringList{"а равно матрица: первая строка а 1 1, а 1 2, а 1 3",
                           "последняя строка а эм 1", "а эм эн, конец матрицы"};
        QTest::newRow("general matrix, transposition page")
            << "Image3"
            << "Формула матрицы а размера эм на эн"
            << QStringList{"а равно матрица: первая строка а 1 1, а 1 2, а 1 3"};
        QTest::newRow("transposed")
            << "Image4"
            << "Формула транспонированной матрицы"
            << QStringList{"а транспонированная равно", "первая строка а 1 1, а 2 1"};
        QTest::newRow("product element")
            << "Image13"
            << "Формула элемента произведения матриц"
            << QStringList{"цэ и жи равно сумма по ка от 1 до эн а и ка бэ ка жи",
                           "и равно 1, 2, 3, и так далее, эм"};
        QTest::newRow("identity") << "Image12"
                                  << "Формула единичной матрицы"
                                  << QStringList{"е равно матрица: первая строка 1, 0"};
        QTest::newRow("sum") << "Image5"
                             << "Формула суммы матриц" << QStringList{"а 1 1 плюс бэ 1 1"};
        QTest::newRow("determinant") << "Image6"
                                     << "Формула определителя второго порядка"
                                     << QStringList{"определитель а равно определитель матрицы"};
    }
    void pictureWords()
    {
        QFETCH(QString, picture);
        QFETCH(QString, what);
        QFETCH(QStringList, said);
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(child<QLabel>(mainWindow(), picture));
        const QString name = a->text(QAccessible::Name);
        const QString words = a->text(QAccessible::Description);
        QVERIFY2(name.startsWith(what + QStringLiteral(": ")), qPrintable(name));
        for (const QString &part : said) {
            QVERIFY2(words.contains(part), qPrintable(words));
            QVERIFY2(name.contains(part), qPrintable(name));
        }
    }

    // A result shown on the screen the pupil is on takes the focus, so that a
    // screen reader says it; a read-only result field's description tells
    // how its value was obtained, ending in the value, and its text is one
    // run of the whole value (a reader joining Qt's own runs lost the last
    // digit). It is not selected: a selection is heard as "выделен" coming
    // and "Текст не выделен." going.
    void sameScreenResultTakesTheFocus_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("fields");  // typed in this order
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("compute");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("described");  // fields and the whole text of each
        // 3 · (2) = (6)
        QTest::newRow("k·A") << "N5" << QStringList{"Edit1=1", "Edit2=1", "Edit3=3"} << "BitBtn25"
                             << "StringGrid1" << QStringList{"2"} << "BitBtn26"
                             << "StringGrid2" << QStringList{};
        // 1·4 − 2·3 = −2
        QTest::newRow("determinant") << "N11" << QStringList{"Edit17=2"} << "BitBtn63"
                                     << "StringGrid12" << QStringList{"1 2", "3 4"} << "BitBtn64"
                                     << "Edit18" << QStringList{"Edit18=-2"};
        // the least and the greatest of 5 and −3
        QTest::newRow("min and max") << "N6" << QStringList{"Edit4=2", "Edit5=1"} << "BitBtn30"
                                     << "StringGrid3" << QStringList{"5 -3"} << "BitBtn29"
                                     << "Edit6" << QStringList{"Edit6=-3", "Edit7=5"};
    }
    void sameScreenResultTakesTheFocus()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, grid);
        QFETCH(QStringList, cells);
        QFETCH(QString, compute);
        QFETCH(QString, result);
        QFETCH(QStringList, described);
        mainWindow()->findChild<QAction *>(screen)->trigger();
        for (const QString &f : fields) {
            QTest::mouseClick(mainWindow()->edit(f.section('=', 0, 0).toLatin1()), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), f.section('=', 1));
        }
        QTest::mouseClick(mainWindow()->button(create.toLatin1()), Qt::LeftButton);
        fill(mainWindow()->grid(grid.toLatin1()), cells);
        QTest::mouseClick(mainWindow()->button(compute.toLatin1()), Qt::LeftButton);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->objectName() == result,
                 qPrintable(focus ? widgetPath(focus) : QStringLiteral("nowhere")));
        for (const QString &d : described) {
            QLineEdit *field = mainWindow()->edit(d.section('=', 0, 0).toLatin1());
            const QString description =
                QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
            // The other field's working is made when it is first focused.
            if (field == focus)
                QVERIFY2(describesValue(description, d.section('=', 1)), qPrintable(description));
            QAccessibleTextInterface *text =
                QAccessible::queryAccessibleInterface(field)->textInterface();
            QCOMPARE(text->text(0, text->characterCount()), d.section('=', 1));
            for (int offset = 0; offset < text->characterCount(); ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, int(d.section('=', 1).size()));
            }
            if (field == focus) {
                QCOMPARE(text->selectionCount(), 0);
                QCOMPARE(field->cursorPosition(), 0);
            }
        }
    }

    // The chooser's radio buttons are a group named by the heading above them.
    void chooserIsANamedGroup()
    {
        auto *first = child<QRadioButton>(mainWindow(), "RadioButton1");
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(first)->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Выберите действие:"));
        for (QRadioButton *r : group->object()->findChildren<QRadioButton *>())
            QVERIFY(r->parentWidget() == first->parentWidget());
        QCOMPARE(group->object()->findChildren<QRadioButton *>().size(), 8);
    }

    // A message box is an alert that a screen reader reads with its text:
    // a user error and an error no handler caught.
    void messageBoxesAreReadWithTheirText_data()
    {
        QTest::addColumn<QString>("cell");  // what the one cell holds at "Результат"
        QTest::newRow("user error") << "";
        QTest::newRow("uncaught conversion error") << "-";
    }
    void messageBoxesAreReadWithTheirText()
    {
        QFETCH(QString, cell);
        mainWindow()->findChild<QAction *>(QStringLiteral("N5"))->trigger();
        for (const char *field : {"Edit1", "Edit2", "Edit3"}) {
            QTest::mouseClick(mainWindow()->edit(field), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        }
        QTest::mouseClick(mainWindow()->button("BitBtn25"), Qt::LeftButton);
        child<StringGrid>(mainWindow(), "StringGrid1")->setText({0, 0}, cell);
        QTest::mouseClick(mainWindow()->button("BitBtn26"), Qt::LeftButton);
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].role, QAccessible::AlertMessage);
        for (const QString &line : boxes[0].text.split(QStringLiteral("\r\n")))
            QVERIFY2(boxes[0].spoken.contains(line), qPrintable(boxes[0].spoken));
    }
};

ZELGARIN_UITEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
