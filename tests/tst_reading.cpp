// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil reads back: a result he can always see again, and the
// "Решение" window where he can read it beside what it explains.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QClipboard>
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
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <vector>
#include "widgets/look.h"
#include <QToolTip>

#include "calctest.h"
#include "uitest.h"
#include "widgets/solutionwindow.h"

using namespace calctest;

namespace {

QWidget *focus() { return QApplication::focusWidget(); }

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

// The contrast of two colours as WCAG measures it, from 1 to 21.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of an image (its background) and the one that stands
// out most against it (its text's).
std::pair<QColor, QColor> backgroundAndInk(const QImage &image)
{
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    QRgb back = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(back))
            back = it.key();
    QColor ink = QColor(back);
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (contrast(QColor(it.key()), QColor(back)) > contrast(ink, QColor(back)))
            ink = QColor(it.key());
    return {QColor(back), ink};
}

// The colour of a grid's body at `at` (viewport coordinates), as drawn.
QColor drawnAt(StringGrid *grid, QPoint at)
{
    return QColor(grid->viewport()->grab().toImage().pixel(at));
}

// A widget as its window shows it (what lies under a transparent field
// included), with `margin` pixels of the window round it.
QImage shownPart(const QWidget *w, int margin = 0)
{
    QWidget *window = w->window();
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(r.adjusted(-margin, -margin, margin, margin)).toImage();
}

// Inside a body cell, right of its text and clear of its lines.
QPoint besideText(StringGrid *grid, Cell at)
{
    const QRect r = grid->visualRect(grid->model()->index(at.row, at.col));
    return {r.right() - 4, r.center().y()};
}

const QColor kPink(255, 192, 192);

// The determinant by the expansion along the first row, for the exercises'
// small tasks.
long long cofactorDeterminant(const std::vector<std::vector<long long>> &a)
{
    const std::size_t n = a.size();
    if (n == 1)
        return a[0][0];
    long long det = 0;
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<std::vector<long long>> minor;
        for (std::size_t i = 1; i < n; ++i) {
            minor.emplace_back();
            for (std::size_t k = 0; k < n; ++k)
                if (k != j)
                    minor.back().push_back(a[i][k]);
        }
        det += (j % 2 == 0 ? 1 : -1) * a[0][j] * cofactorDeterminant(minor);
    }
    return det;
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
        QTest::newRow("product") << "N9" << QStringList{"Edit12", "Edit13", "Edit14"} << "BitBtn45"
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
        const QPoint at = cellCentre(out, {0, 0});
        QHelpEvent help(QEvent::ToolTip, at, out->viewport()->mapToGlobal(at));
        QApplication::sendEvent(out->viewport(), &help);
        QCOMPARE(QToolTip::text(), brief);
        QToolTip::hideText();
        // A screen reader hears the same working, in words.
        QCOMPARE(out->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QString::fromUtf8("цэ 1 1 равно а 1 1 умножить на бэ 1 1 равно "
                                   "0,333333333333333333 умножить на 3 равно "
                                   "0,999999999999999999 приблизительно равно 1"));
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
        for (const QString &word :
             memo->toPlainText().split(QRegularExpression(QStringLiteral("\\s+"))))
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

    // "У вас ошибка!" with the first wrong cell current: its pink shows, the
    // selection no longer covering it.
    void markedCurrentCellShowsItsMark()
    {
        enterScreen("N23");
        TwoMatrixExercise *ex = windowSet->sumExercise();
        QVERIFY(QTest::qWaitForWindowActive(ex));
        auto *answer = child<StringGrid>(ex, "StringGrid2");
        // No sum of the task's numbers (0 to 50) is 999.
        for (int i = 0; i < answer->bodyRows(); ++i)
            for (int j = 0; j < answer->bodyCols(); ++j)
                QVERIFY(typeCell(answer, {i, j}, "999"));
        const Cell last{answer->bodyRows() - 1, answer->bodyCols() - 1};
        QTest::mouseClick(child<QPushButton>(ex, "BitBtn1"), Qt::LeftButton);
        QVERIFY(child<QLabel>(ex, "Label5")->isVisible());
        QVERIFY(answer->isMarked(last));
        QCOMPARE(answer->currentIndex(), answer->model()->index(0, 0));
        QCOMPARE(drawnAt(answer, besideText(answer, {0, 0})), kPink);
        QCOMPARE(drawnAt(answer, besideText(answer, last)), kPink);
        // Its text reads black on pink.
        const QRect cell = answer->visualRect(answer->model()->index(0, 0));
        const auto [back, ink] =
            backgroundAndInk(answer->viewport()->grab(cell.adjusted(2, 2, -2, -2)).toImage());
        QCOMPARE(back, kPink);
        QVERIFY2(contrast(back, ink) >= 4.5, qPrintable(ink.name()));
    }

    // The determinant exercise's wrong answer, once checked, read pale grey
    // on pink (1.2 : 1), and the red verdict 4 : 1; every text to be read,
    // disabled or not, has 4.5 : 1.
    void checkedAnswerReadsClearly()
    {
        enterScreen("N22");
        DeterminantExercise *ex = windowSet->determinantExercise();
        QVERIFY(QTest::qWaitForWindowActive(ex));
        auto *task = child<StringGrid>(ex, "StringGrid7");
        std::vector<std::vector<long long>> a(std::size_t(task->bodyRows()));
        for (int i = 0; i < task->bodyRows(); ++i)
            for (int j = 0; j < task->bodyCols(); ++j)
                a[std::size_t(i)].push_back(task->text({i, j}).toLongLong());
        const long long det = cofactorDeterminant(a);
        auto *answer = child<QLineEdit>(ex, "Edit18");
        QTest::mouseClick(answer, Qt::LeftButton);
        QCOMPARE(focus(), answer);
        QTest::keyClicks(focus(), QString::number(det + 1));
        QTest::mouseClick(child<QPushButton>(ex, "BitBtn1"), Qt::LeftButton);
        QVERIFY(child<QLabel>(ex, "Label5")->isVisible());
        const auto [back, ink] = backgroundAndInk(shownPart(answer));
        QCOMPARE(back, kPink);
        QVERIFY2(contrast(back, ink) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                                            .arg(ink.name(), back.name())
                                                            .arg(contrast(back, ink), 0, 'f', 2)));
        // The correct answer beside it, the task, the verdict and the title
        // read as plainly.
        for (QWidget *w : std::initializer_list<QWidget *>{child<QLineEdit>(ex, "Edit1"), task,
                                                           child<QLabel>(ex, "Label5"),
                                                           child<QLabel>(ex, "Label1")}) {
            const auto [b, i] = backgroundAndInk(shownPart(w));
            QVERIFY2(contrast(b, i) >= 4.5, qPrintable(w->objectName()));
        }
    }

    // Only the grid that has the keyboard shows it: a frame round its cells
    // and its current cell selected; the other grid's current cell is plain.
    // Both showed a blue current cell, and after the last Tab of A the pupil
    // pressed Tab again "to get into B" and typed into B(1,2).
    void focusedGridShowsTheKeyboard()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "2"));
        QVERIFY(type("Edit11", "2"));
        click("BitBtn40");
        StringGrid *a = mainWindow()->grid("StringGrid6");
        StringGrid *b = mainWindow()->grid("StringGrid7");
        // The frame runs round the cells, not round the empty viewport below them.
        const QPoint edge(0, cellCentre(a, {1, 0}).y());
        const QPoint belowCells(0, a->viewport()->height() - 3);
        QVERIFY(a->visualRect(a->model()->index(1, 0)).bottom() < belowCells.y());
        QCOMPARE(focus(), a);
        QCOMPARE(drawnAt(a, edge), look::kSelection);
        QCOMPARE(drawnAt(a, besideText(a, {0, 0})), look::kSelection);
        QCOMPARE(drawnAt(a, belowCells), QColor(Qt::white));
        QCOMPARE(drawnAt(b, edge), QColor(Qt::white));
        QCOMPARE(b->currentIndex(), b->model()->index(0, 0));
        QCOMPARE(drawnAt(b, besideText(b, {0, 0})), QColor(Qt::white));

        // Through A's cells and on into B.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), b);
        QCOMPARE(drawnAt(b, edge), look::kSelection);
        QCOMPARE(drawnAt(b, besideText(b, {0, 0})), look::kSelection);
        QCOMPARE(drawnAt(a, edge), QColor(Qt::white));
        QCOMPARE(drawnAt(a, besideText(a, {1, 1})), QColor(Qt::white));

        // An open editor keeps its grid framed.
        typeKeys(QStringLiteral("7"));
        QVERIFY(b->isAncestorOf(focus()));
        QCOMPARE(drawnAt(b, edge), look::kSelection);
    }

    // A read-only field reads as text on its window (it looked like a white
    // input box) and still takes the focus; a disabled field's text stands
    // out at 4.5 : 1 at least (it was grey on grey).
    void readOnlyAndDisabledFieldsRead()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "2"));
        click("BitBtn63");
        fill(mainWindow()->grid("StringGrid12"), {"1 2", "3 4"});
        click("BitBtn64");
        QLineEdit *det = mainWindow()->edit("Edit18");
        QCOMPARE(det->text(), QStringLiteral("-2"));
        QLineEdit *order = mainWindow()->edit("Edit17");
        QVERIFY(!order->isEnabled());
        const auto [back, ink] = backgroundAndInk(shownPart(order));
        QVERIFY2(contrast(back, ink) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                                            .arg(ink.name(), back.name())
                                                            .arg(contrast(back, ink), 0, 'f', 2)));

        enterScreen("N18");
        ScalarExercise *ex = windowSet->scalarExercise();
        QVERIFY(QTest::qWaitForWindowActive(ex));
        for (QLineEdit *field : {det, child<QLineEdit>(ex, "Edit19")}) {
            QVERIFY(field->isReadOnly());
            // The window round the field, and the field's own edge and fill, alike.
            const QImage around = shownPart(field, 4);
            const QColor window(around.pixel(1, around.height() / 2));
            QCOMPARE(QColor(around.pixel(4, around.height() / 2)), window);
            QCOMPARE(QColor(around.pixel(around.width() - 5, 5)), window);
            QCOMPARE(backgroundAndInk(shownPart(field)).first, window);
            QApplication::setActiveWindow(field->window());
            QTest::mouseClick(field, Qt::LeftButton);
            QCOMPARE(focus(), field);
        }
    }

    // A pasted block stayed dark blue after the focus had left its grid: a
    // selection shows only while its grid has the keyboard, read from what
    // the window shows.
    void selectionGoesWithTheFocus()
    {
        enterScreen("N8");
        QVERIFY(type("Edit10", "3"));
        QVERIFY(type("Edit11", "3"));
        click("BitBtn40");
        StringGrid *a = mainWindow()->grid("StringGrid6");
        StringGrid *b = mainWindow()->grid("StringGrid7");
        QCOMPARE(focus(), a);
        QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4"));
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(a->text({1, 1}), QStringLiteral("4"));
        QVERIFY(a->selectionModel()->isSelected(a->model()->index(1, 1)));
        // Read from the screen: the block must have been painted there
        // before the focus leaves, or a repaint still pending would clear it
        // whether or not the grid repaints its selection.
        QWidget *window = a->window();
        const auto shownAt = [&](Cell at) {
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            return QColor(shown.pixel(a->viewport()->mapTo(window, besideText(a, at))));
        };
        settle();
        QCOMPARE(shownAt({1, 1}), look::kSelection);
        clickCell(b, {2, 2});
        QCOMPARE(focus(), b);
        settle();
        for (const Cell at : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}})
            QCOMPARE(shownAt(at), QColor(Qt::white));
    }

    // A highlighted cell (the minimum) that is current in the grid being
    // typed into keeps its fill, the selection a frame round it.
    void highlightedCurrentCellKeepsItsFill()
    {
        enterScreen("N6");
        QVERIFY(type("Edit4", "2"));
        QVERIFY(type("Edit5", "1"));
        click("BitBtn30");
        StringGrid *g = mainWindow()->grid("StringGrid3");
        QVERIFY(typeCell(g, {0, 0}, "5"));
        QVERIFY(typeCell(g, {0, 1}, "-3"));
        click("BitBtn29");
        QCOMPARE(g->highlightOf({0, 1}), QStringLiteral("наименьший"));
        clickCell(g, {0, 1});
        QCOMPARE(focus(), g);
        const QColor fill = drawnAt(g, besideText(g, {0, 1}));
        QVERIFY2(fill != look::kSelection && fill != QColor(Qt::white), qPrintable(fill.name()));
        const QRect r = g->visualRect(g->currentIndex());
        QCOMPARE(drawnAt(g, QPoint(r.center().x(), r.top())), look::kSelection);
        QCOMPARE(drawnAt(g, QPoint(r.center().x(), r.bottom() - 1)), look::kSelection);
    }

    // "Решение" opened over the grid it explained, so that the next click
    // landed in it. It opens beside its grid, covering none of it, above its
    // result window; it moves with that window; once the pupil has moved it,
    // it keeps his place.
    void solutionStandsBesideItsGrid()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 1024));
        enterScreen("N8");
        QVERIFY(type("Edit10", "3"));
        QVERIFY(type("Edit11", "2"));
        click("BitBtn40");
        fill(mainWindow()->grid("StringGrid6"), {"1 2 3", "4 5 6"});
        fill(mainWindow()->grid("StringGrid7"), {"1 1 1", "1 1 1"});
        click("BitBtn39");
        ResultWindow *shown = windowSet->sumWindow();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        StringGrid *out = child<StringGrid>(shown, "StringGrid7");
        SolutionWindow *solution = windowSet->solutionWindow();
        QVERIFY(openSolutionOf(out, {1, 2}));
        QTRY_VERIFY(solution->isVisible());
        const auto globalRect = [](const QWidget *w) {
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        };
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(!solution->frameGeometry().intersects(globalRect(out)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(solution->x())
                                .arg(solution->y())
                                .arg(solution->width())
                                .arg(solution->height())));
        QVERIFY(screen.contains(solution->frameGeometry()));
        QCOMPARE(solution->windowHandle()->transientParent(), shown->windowHandle());
        // The next click goes into the grid it explains (and, as a click
        // does, makes its window the active one).
        QApplication::setActiveWindow(shown);
        clickCell(out, {0, 0});
        QCOMPARE(focus(), out);
        QTRY_COMPARE(solution->plainText(), QStringLiteral("c11 = a11 + b11 = 1 + 1 = 2"));

        // It moves with its result window.
        const QPoint before = solution->pos();
        shown->move(shown->pos() + QPoint(-30, -20));
        QTRY_COMPARE(solution->pos(), before + QPoint(-30, -20));
        QVERIFY(!solution->frameGeometry().intersects(globalRect(out)));
        // Held back by the screen's edge it would come over the grid: it
        // takes a place beside it anew, the result window staying put.
        const QPoint lower = shown->pos() + QPoint(0, 60);
        shown->move(lower);
        QTRY_VERIFY(solution->pos() != before + QPoint(-30, -20));
        QCOMPARE(shown->pos(), lower);
        QVERIFY(!solution->frameGeometry().intersects(globalRect(out)));
        QVERIFY(screen.contains(solution->frameGeometry()));

        // Moved by the pupil, it keeps his place when it opens again.
        const QPoint his(40, 50);
        solution->move(his);
        QTRY_COMPARE(solution->pos(), his);
        QApplication::setActiveWindow(solution);
        QTest::keyClick(solution->focusWidget() ? solution->focusWidget() : solution,
                        Qt::Key_Escape);
        QVERIFY(!solution->isVisible());
        QVERIFY(openSolutionOf(out, {0, 1}));
        QTRY_VERIFY(solution->isVisible());
        QCOMPARE(solution->pos(), his);
    }

    // Beside a result field of the main window, above the main window.
    void solutionStandsBesideItsField()
    {
        enterScreen("N11");
        QVERIFY(type("Edit17", "2"));
        click("BitBtn63");
        fill(mainWindow()->grid("StringGrid12"), {"1 2", "3 4"});
        click("BitBtn64");
        QLineEdit *det = mainWindow()->edit("Edit18");
        QTest::mouseClick(det, Qt::LeftButton);
        QCOMPARE(focus(), det);
        QTest::keyClick(focus(), Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Как получено?")));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        const QRect field(det->mapToGlobal(QPoint(0, 0)), det->size());
        QVERIFY(!solution->frameGeometry().intersects(field));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            solution->frameGeometry()));
        QCOMPARE(solution->windowHandle()->transientParent(), mainWindow()->windowHandle());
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
        QObject scope;  // a timer still pending at the end never fires
        QTimer::singleShot(0, &scope, [&okText] {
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

int main(int argc, char **argv)
{
    // The headless screen is 800 x 800, narrower than the main window; the
    // program is used on 1280 x 1024 and more, where "Решение" has room
    // beside a grid. The same headless platform, with a screen that size.
    QTemporaryDir dir;
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")) ==
            QLatin1String("offscreen") &&
        dir.isValid()) {
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280,
                             "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96,
                             "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    return runUiTest<TestReading>(argc, argv);
}
#include "tst_reading.moc"
