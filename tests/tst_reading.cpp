// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil reads back: a result he can always see again, and the
// "Решение" window where he can read it beside what it explains.
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>
#include <QTimer>
#include <QToolTip>

#include "calctest.h"
#include "uitest.h"
#include "widgets/solutionwindow.h"

using namespace calctest;

namespace {

QWidget *focus() { return QApplication::focusWidget(); }

QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Chooses the item of the open context menu with the mouse.
bool chooseFromOpenMenu(const QString &item)
{
    QMenu *menu = openMenu();
    if (!menu)
        return false;
    for (QAction *a : menu->actions())
        if (a->text() == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return !openMenu();
        }
    return false;
}

// "Как получено?" on a cell of a result grid: a click on the cell, the Menu key.
bool openSolutionOf(StringGrid *grid, Cell at)
{
    QApplication::setActiveWindow(grid->window());
    if (!QTest::qWaitForWindowActive(grid->window()))
        return false;
    clickCell(grid, at);
    if (focus() != grid)
        return false;
    QTest::keyClick(focus(), Qt::Key_Menu);
    return chooseFromOpenMenu(QStringLiteral("Как получено?"));
}

}  // namespace

class TestReading : public QObject {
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

    // A result window closed while its screen shows gives "Результат" back:
    // it shows the result again, computed from the grids as they stand (the
    // sum's stay editable). "Решение" of one of its cells closes with it.
    // The only way back used to be leaving the screen, which emptied both
    // matrices.
    void closedResultCanBeShownAgain_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("compute");
        QTest::addColumn<QString>("gridA");
        QTest::addColumn<QString>("gridB");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");  // after B(1,1) is typed anew, where it can be
        QTest::newRow("sum") << "N8" << QStringList{"Edit10", "Edit11"} << "BitBtn40"
                             << "BitBtn39"
                             << "StringGrid6"
                             << "StringGrid7"
                             << "Formsum"
                             << "3"
                             << "11";
        QTest::newRow("product") << "N9" << QStringList{"Edit12", "Edit13", "Edit14"}
                                 << "BitBtn45"
                                 << "BitBtn46"
                                 << "StringGrid8"
                                 << "StringGrid9"
                                 << "Formpro"
                                 << "2"
                                 << "2";
        QTest::newRow("difference") << "N10" << QStringList{"Edit15", "Edit16"} << "BitBtn53"
                                    << "BitBtn55"
                                    << "StringGrid10"
                                    << "StringGrid11"
                                    << "Formrazn"
                                    << "-1"
                                    << "-1";
    }
    void closedResultCanBeShownAgain()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, fields);
        QFETCH(QString, create);
        QFETCH(QString, compute);
        QFETCH(QString, gridA);
        QFETCH(QString, gridB);
        QFETCH(QString, window);
        QFETCH(QString, first);
        QFETCH(QString, again);
        enterScreen(menu.toLatin1());
        for (const QString &f : fields)
            QVERIFY(type(f.toLatin1(), "1"));
        click(create.toLatin1());
        StringGrid *a = mainWindow()->grid(gridA.toLatin1());
        StringGrid *b = mainWindow()->grid(gridB.toLatin1());
        QVERIFY(typeCell(a, {0, 0}, "1"));
        QVERIFY(typeCell(b, {0, 0}, "2"));
        click(compute.toLatin1());
        auto *shown = child<ResultWindow>(mainWindow(), window);
        QVERIFY(shown->isVisible());
        StringGrid *out = child<StringGrid>(shown, "StringGrid7");
        QCOMPARE(body(out), QStringList{first});
        SolutionWindow *solution = windowSet->solutionWindow();
        QVERIFY(openSolutionOf(out, {0, 0}));
        QTRY_VERIFY(solution->isVisible());

        // The close box (Escape in the window does the same).
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QVERIFY(!solution->isVisible());
        QPushButton *result = mainWindow()->button(compute.toLatin1());
        QVERIFY(result->isVisible());
        QVERIFY(result->isEnabled());
        QCOMPARE(body(a), QStringList{"1"});
        QCOMPARE(body(b), QStringList{"2"});

        QVERIFY(activateMainWindow());
        if (!b->isReadOnly())
            QVERIFY(typeCell(b, {0, 0}, "10"));
        click(compute.toLatin1());
        QVERIFY(shown->isVisible());
        QCOMPARE(body(out), QStringList{again});
        QVERIFY(!result->isEnabled());
    }


    // A = 0,333333333333333333, B = 3: the cell shows 1, and "Решение" said
    // 0,333333333333333·3 = 1, a false equation. Every explanation writes the
    // pupil's digits and the exact result, and says the cell rounds it.
    void explanationsStateNoFalseEquation()
    {
        enterScreen("N9");
        for (const char *f : {"Edit12", "Edit13", "Edit14"})
            QVERIFY(type(f, "1"));
        click("BitBtn45");
        QVERIFY(typeCell(mainWindow()->grid("StringGrid8"), {0, 0}, "0,333333333333333333"));
        QVERIFY(typeCell(mainWindow()->grid("StringGrid9"), {0, 0}, "3"));
        click("BitBtn46");
        StringGrid *out = child<StringGrid>(windowSet->productWindow(), "StringGrid7");
        QCOMPARE(body(out), QStringList{"1"});
        const QString brief =
            QString::fromUtf8("c₁₁ = a₁₁·b₁₁ = 0,333333333333333333·3 = 0,999999999999999999 ≈ 1");
        QCOMPARE(out->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(), brief);
        QVERIFY(openSolutionOf(out, {0, 0}));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        QCOMPARE(solution->plainText().replace(QChar(0x2028), '\n'),
                 QString::fromUtf8("c11 = a11·b11 = 0,333333333333333333·3 = 0,999999999999999999\n"
                                   "В ячейке число округлено до 15 значащих цифр: c11 ≈ 1"));
    }

    // However narrow its lines, "Решение" breaks them between words only: the
    // determinant's "i-й" used to part after its hyphen.
    void solutionBreaksBetweenWords()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "3"));
        click("BitBtn63");
        StringGrid *g = mainWindow()->grid("StringGrid12");
        fill(g, {"40 42 30", "38 17 26", "1 23 4"});
        click("BitBtn64");
        QLineEdit *det = mainWindow()->edit("Edit18");
        QTest::mouseClick(det, Qt::LeftButton);
        QCOMPARE(focus(), det);
        QTest::keyClick(focus(), Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Как получено?")));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        auto *memo = child<QTextEdit>(solution, "Memo1");
        QVERIFY(memo->toPlainText().contains(QStringLiteral("строки и первого столбца")));
        std::unique_ptr<QTextDocument> doc(memo->document()->clone());
        // From the width at which the longest word fits a line of its own.
        const QFontMetricsF metrics(memo->font());
        qreal widest = 0;
        for (const QString &word : memo->toPlainText().split(QRegularExpression(QStringLiteral("\\s+"))))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const int from = int(widest + 2 * doc->documentMargin()) + 8;
        QVERIFY(from < memo->viewport()->width());
        for (int width = from; width <= memo->viewport()->width(); width += 3) {
            doc->setTextWidth(width);
            doc->size();  // lays the text out
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                QTextLayout *layout = block.layout();
                for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const int end = line.textStart() + line.textLength();
                    QVERIFY2(end > 0 && text.at(end - 1).isSpace(),
                             qPrintable(QStringLiteral("%1 px: …%2|%3…")
                                            .arg(width)
                                            .arg(text.mid(end - 8, 8), text.mid(end, 8))));
                }
            }
        }
    }

    // The tooltip of a result cell reads c₁₂ with its subscripts: the faces
    // were made without fallback, and Liberation Sans has no subscript
    // digits, so they showed as empty boxes.
    void tooltipShowsEveryGlyph()
    {
        enterScreen("N5");
        QVERIFY(type("Edit1", "2"));
        QVERIFY(type("Edit2", "1"));
        QVERIFY(type("Edit3", "5"));
        click("BitBtn25");
        QVERIFY(typeCell(mainWindow()->grid("StringGrid1"), {0, 0}, "1"));
        QVERIFY(typeCell(mainWindow()->grid("StringGrid1"), {0, 1}, "-2"));
        click("BitBtn26");
        StringGrid *out = mainWindow()->grid("StringGrid2");
        const QPoint at = cellCentre(out, {0, 1});
        QTest::mouseMove(out->viewport(), at);
        QHelpEvent help(QEvent::ToolTip, at, out->viewport()->mapToGlobal(at));
        QApplication::sendEvent(out->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromUtf8("c₁₂ = k·a₁₂ = 5·(−2) = −10"));
        QWidget *tip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QTipLabel"))
                tip = w;
        QVERIFY(tip);
        QTextLayout layout(QToolTip::text(), tip->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes()) {
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
                ++glyphs;
            }
        QCOMPARE(glyphs, int(QToolTip::text().size()));
        QToolTip::hideText();
    }

    // Qt's own texts speak Russian (the "Решение" window's menu said "Copy /
    // Select All"); the program's own box keeps its "Error" and its "OK".
    void qtTextsInRussian()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "1"));
        QVERIFY(type("Edit11", "1"));
        click("BitBtn40");
        QVERIFY(typeCell(mainWindow()->grid("StringGrid6"), {0, 0}, "1"));
        QVERIFY(typeCell(mainWindow()->grid("StringGrid7"), {0, 0}, "2"));
        click("BitBtn39");
        QVERIFY(openSolutionOf(child<StringGrid>(windowSet->sumWindow(), "StringGrid7"), {0, 0}));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isActiveWindow());
        QWidget *text = child<QWidget>(solution, "Memo1");
        QTest::mouseClick(text, Qt::RightButton);
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, text->rect().center(),
                                    text->mapToGlobal(text->rect().center()));
        QApplication::sendEvent(static_cast<QAbstractScrollArea *>(text)->viewport(), &menuAsked);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                items << a->text().section('\t', 0, 0).remove('&');
        menu->close();
        QVERIFY2(items.contains(QStringLiteral("Копировать")), qPrintable(items.join('|')));
        QVERIFY2(items.contains(QStringLiteral("Выделить всё")), qPrintable(items.join('|')));

        QString okText;
        QTimer::singleShot(0, [&okText] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    okText = ok->text();
        });
        enterScreen("N8");
        click("BitBtn40");  // both fields empty
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(okText, QStringLiteral("OK"));
    }
};

ZELGARIN_UITEST_MAIN(TestReading)
#include "tst_reading.moc"
