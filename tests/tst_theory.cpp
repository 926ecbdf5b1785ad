// SPDX-License-Identifier: GPL-3.0-or-later
// The theory screens and the about window: their texts and formulas, the
// pictures in their boxes, and text blocks that take neither focus nor
// selection.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QSignalSpy>

#include "theory/aboutwindow.h"
#include "widgets/look.h"
#include "widgets/memo.h"
#include "shell/mainwindow.h"
#include "theory/theory.h"
#include "uitest.h"

namespace {

// Switches the program to the screen before handing out its panel, so that the caller's checks of
// visibility, focus and drawn pixels see a panel that is really shown.
QWidget *shownPanel(Screen screen)
{
    showScreen(screen);
    return screenPanel(screen);
}

QWidget *aboutWindow() { return windowSet->aboutWindow(); }

// Every text block of the program: the theory screens' and the about window's.
QList<Memo *> allTextBlocks()
{
    // The search goes through all descendants of each window, so blocks on screens not shown at
    // the moment are included too; a caller that needs one visible must show its screen first.
    return mainWindow()->findChildren<Memo *>() + aboutWindow()->findChildren<Memo *>();
}

// The first in the order of the panel's children, or null if it has no button. The focus tests use
// it as a known place for the focus to start from.
QWidget *firstButton(QWidget *panel)
{
    const auto buttons = panel->findChildren<QPushButton *>();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

// Dark means below the middle of the grey range, so the pale edge pixels of smoothed letters do
// not count.
bool isInk(QRgb c) { return qGray(c) < 128; }

// Where a text block's text is drawn, in its parent's coordinates: its widest
// line across, its lines down.
QRect textBox(const Memo *memo)
{
    // Starts at 0, so a block without lines gives a box of no width.
    int widest = 0;
    for (const QString &line : memo->lines())
        widest = std::max(widest, memo->lineWidth(line));
    return {memo->pos(), QSize(widest, memo->textHeight())};
}

// The ink of a text block's lines, in its parent's coordinates: each line at
// its baseline, as the block draws it.
QRegion inkBox(const Memo *memo)
{
    // The result is a union of one rectangle per line, not one rectangle round them all: the empty
    // space beside a short line stays free, and a neighbour or a picture may stand there.
    const QFontMetrics fm(memo->font());
    QRegion ink;
    int top = 0;
    for (const QString &line : memo->lines()) {
        const int advance = fm.horizontalAdvance(line);
        // A centred line takes half the space left over: in a block 400 wide an advance of 300
        // starts at 50. Otherwise the start is half of what the block's own line width exceeds the
        // advance by: 304 against 300 gives 2.
        const int left = memo->alignment() & Qt::AlignHCenter
                             ? (memo->width() - advance) / 2
                             : (memo->lineWidth(line) - advance) / 2;
        // The tight rectangle is measured from the baseline, with negative y above it, so it must
        // be moved down by the ascent as well as by the top of the line.
        ink |= fm.tightBoundingRect(line).translated(memo->pos() + QPoint(left, top + fm.ascent()));
        top += fm.lineSpacing();
    }
    return ink;
}

// The ink of a one-line label's text, in its parent's coordinates.
QRect inkBox(const QLabel *label)
{
    // Two steps: the first rectangle places the whole line in the label by its alignment, the
    // second shrinks to the letters and is moved to that line's left end and baseline.
    const QFontMetrics fm(label->font());
    const QRect line =
        fm.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    return fm.tightBoundingRect(label->text())
        .translated(label->pos() + QPoint(line.left(), line.top() + fm.ascent()));
}

// The other text blocks of the same parent whose ink meets this one's.
QStringList textsMet(const Memo *memo)
{
    // Only direct children are compared, because the ink of each is given in its parent's
    // coordinates and can be compared only under one parent. The names are returned rather than a
    // yes or no so that a failure can say which blocks meet.
    QStringList met;
    for (const Memo *other : memo->parentWidget()->findChildren<Memo *>(Qt::FindDirectChildrenOnly))
        if (other != memo && inkBox(other).intersects(inkBox(memo)))
            met << other->objectName();
    return met;
}

}  // namespace

// Checks the theory screens and the about window against the running program. One set of windows
// is opened for the whole class and shared by its tests, so each test first shows the screen it
// needs and, for focus, activates its window. The tables of blocks, titles and pictures come from
// the theory code itself, while expected texts and the about window's layout are written out here.
// Geometry is judged mostly by the ink of the letters, not by the widgets' boxes, which may
// overlap.
class TestTheory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void screensShowTheirTexts_data();
    void screensShowTheirTexts();
    void textBlocksFitAndLook_data();
    void textBlocksFitAndLook();
    void titlesAreRedOneLineAtTheTop();
    void picturesSitUnscaledInTheirBoxes();
    void transpositionShowsTheGeneralMatrixPicture();
    void longLinesAreCutNotWrapped();

    void tabNeverStopsOnText_data();
    void tabNeverStopsOnText();
    void setFocusLeavesTheFocusWhereItWas();
    void pressAndDragSelectNothing_data();
    void pressAndDragSelectNothing();

    void aboutBlocks_data();
    void aboutBlocks();
    void aboutGivesNoPersonOrAddress();
    void aboutIsNotModal();
};

void TestTheory::initTestCase()
{
    // The windows must exist before any test looks for a widget, and the main one must be active,
    // since keyboard focus is given only within the active window.
    openWindowSet();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
}

void TestTheory::cleanupTestCase() { closeWindowSet(); }

// Runs after each test function and each of its data rows, failed ones too, so an about window
// left open by one cannot take the focus or stay in front in the next.
void TestTheory::cleanup()
{
    aboutWindow()->hide();
    VERIFY_NO_STRAY_BOX();
}

// A row asks for one text in one widget; several rows may name the same block, each for a
// different formula. The row's name is built from panel, widget and text, which keeps those rows
// apart.
void TestTheory::screensShowTheirTexts_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ownIndentedLine");

    // The last field defaults to false, so only a row whose formula must stand alone on an
    // indented line has to say so.
    struct Row {
        Screen screen;
        const char *widget;
        const char *expected;  // UTF-8
        bool ownIndentedLine = false;
    };
    // The Cyrillic А of the row matrix and а of "det A=а[1,1]" are escaped:
    // a Latin letter there is a fault these rows must catch.
    using S = Screen;
    // clang-format off
    const Row rows[] = {
        {S::MatrixTheory, "Memo1", "m*n"},
        {S::KindsTheory, "Memo2", "\u0410=(a[1,1], a[1,2], a[1,3], \u2026, a[1,n])"},
        {S::ScalarTheory, "Label11", "Умножение матрицы на число"},
        {S::ScalarTheory, "Memo7", "B=k*A"},
        {S::ScalarTheory, "Memo7", "b[i,j] = k * a[i,j]"},
        {S::TransposeTheory, "Label31", "Транспонирование матрицы"},
        {S::TransposeTheory, "Memo6", "m*n"},
        {S::TransposeTheory, "Memo6", "n*m"},
        {S::SumTheory, "Label37", "Сложение двух матриц"},
        {S::SumTheory, "Memo5", "C=A+B"},
        {S::SumTheory, "Memo5", "c[i,j] = a[i,j] + b[i,j]", true},
        {S::ProductTheory, "Label17", "Умножение двух матриц"},
        {S::ProductTheory, "Memo4", "c[i,j]=a[i,1] b[1,j]+a[i,2] b[2,j]+...+a[i,n] b[n,j]"},
        {S::DifferenceTheory, "Label74", "Разность двух матриц"},
        {S::DifferenceTheory, "Memo3", "C= A+ (-1)*B"},
        {S::DifferenceTheory, "Memo3", "c[i,j] = a[i,j] - b[i,j]"},
        {S::DifferenceTheory, "Memo3", "i=1, 2, 3, \u2026, m"},
        {S::DifferenceTheory, "Memo3", "j=1, 2, 3, \u2026, n"},
        {S::DeterminantTheory, "Label18", "Определитель матрицы"},
        {S::DeterminantTheory, "Memo8", "det A=\u0430[1,1]"},
        {S::DeterminantTheory, "Memo9", "M[i,1]"},
        {S::DeterminantTheory, "Memo12", "n>=3"},
    };
    // clang-format on
    for (const Row &r : rows)
        QTest::addRow("Panel%d %s %s", screenNumber(r.screen), r.widget, r.expected)
            << r.screen << QString::fromLatin1(r.widget) << QString::fromUtf8(r.expected)
            << r.ownIndentedLine;
}

// A label must equal the expected text whole; a text block need only contain it, but within a
// single line.
void TestTheory::screensShowTheirTexts()
{
    QFETCH(Screen, screen);
    QFETCH(QString, widget);
    QFETCH(QString, expected);
    QFETCH(bool, ownIndentedLine);

    QWidget *page = shownPanel(screen);
    QWidget *w = child<QWidget>(page, widget);
    QVERIFY(w->isVisible());
    // Labels end here: what follows needs the line list, which only a text block has.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), expected);
        return;
    }
    auto *memo = qobject_cast<Memo *>(w);
    QVERIFY(memo);
    const auto lines = memo->lines();
    // The search runs over the lines and not over the whole text, so a formula broken across two
    // lines is not found.
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const QString &l) { return l.contains(expected); });
    QVERIFY2(it != lines.end(), qPrintable("not on one line of " + memo->text()));
    // A line wider than its block is cut at the edge, so finding the formula in the text does not
    // yet mean that a pupil sees all of it.
    QVERIFY2(memo->lineWidth(*it) <= memo->width(), qPrintable("cut: " + *it));
    // Containing the formula is not enough here: the line must begin with a space and hold nothing
    // else once trimmed.
    if (ownIndentedLine) {
        QVERIFY(it->startsWith(QLatin1Char(' ')));
        QCOMPARE(it->trimmed(), expected);
    }
}

void TestTheory::textBlocksFitAndLook_data()
{
    // Rows carry an index into the table rather than the entry itself, which spares making the
    // entry a type for data columns; the test looks the entry up again.
    QTest::addColumn<int>("index");
    const auto blocks = theory::textBlocks();
    for (size_t i = 0; i < blocks.size(); ++i)
        QTest::addRow("Panel%d %s", screenNumber(blocks[i].screen), blocks[i].name) << int(i);
}

void TestTheory::textBlocksFitAndLook()
{
    QFETCH(int, index);
    const theory::TextBlock &b = theory::textBlocks()[size_t(index)];
    Memo *memo = child<Memo>(shownPanel(b.screen), QString::fromLatin1(b.name));
    // The parent must be the panel itself: textBox() gives parent coordinates, and the check below
    // sets them against the parent's rectangle.
    QCOMPARE(memo->parentWidget(), screenPanel(b.screen));
    QVERIFY(memo->isVisible());
    // Its text lies on the page, clear of the other blocks' ink.
    QVERIFY2(memo->parentWidget()->rect().contains(textBox(memo)), b.name);
    QVERIFY2(textsMet(memo).isEmpty(), qPrintable(textsMet(memo).join(' ')));
    QCOMPARE(memo->font().family(), QStringLiteral("Liberation Mono"));
    QVERIFY(memo->font().bold());
    // Readable at a pupil's distance, and below the page title's size.
    QVERIFY2(memo->font().pixelSize() >= 20 && memo->font().pixelSize() < theory::kTitlePixelHeight,
             qPrintable(QString::number(memo->font().pixelSize())));
    // The table's navy flag allows just two text colours, navy and black.
    QCOMPARE(memo->palette().color(QPalette::WindowText), b.navy ? look::kNavy : look::kBlack);
    QCOMPARE(memo->alignment(), Qt::AlignLeft);
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
    // Each line must fit by width and, below, all of them by height, since the block neither wraps
    // nor shrinks its text.
    for (const QString &line : memo->lines())
        QVERIFY2(memo->lineWidth(line) <= memo->width(),
                 qPrintable(QStringLiteral("%1 px of %2: %3")
                                .arg(memo->lineWidth(line))
                                .arg(memo->width())
                                .arg(line)));
    QVERIFY2(memo->textHeight() <= memo->height(),
             qPrintable(QStringLiteral("%1 px of %2").arg(memo->textHeight()).arg(memo->height())));
}

void TestTheory::titlesAreRedOneLineAtTheTop()
{
    for (const theory::Title &t : theory::titles()) {
        QWidget *page = shownPanel(t.screen);
        auto *label = child<QLabel>(page, QString::fromLatin1(t.name));
        QVERIFY(label->isVisible());
        // The label's top edge may lie at most 10 pixels below the page's.
        QVERIFY(label->y() <= 10);
        // Centred across the page, within a tenth of its width.
        const int inkWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // The middle is reckoned from the label's left edge and the width of its text, not of the
        // label, which may be wider than the words. On a page 1000 wide it may lie from 400 to
        // 600.
        const int centre = label->x() + inkWidth / 2;
        QVERIFY2(std::abs(centre - page->width() / 2) <= page->width() / 10,
                 qPrintable(QStringLiteral("%1: centre at %2 of %3")
                                .arg(t.name)
                                .arg(centre)
                                .arg(page->width())));
        // Clear of the page's text blocks.
        for (const Memo *memo : page->findChildren<Memo *>())
            QVERIFY2(!inkBox(memo).intersects(inkBox(label)),
                     qPrintable(QString(t.name) + " meets " + memo->objectName()));
        QCOMPARE(label->palette().color(QPalette::WindowText), look::kRed);
        QCOMPARE(label->font().pixelSize(), theory::kTitlePixelHeight);
        QVERIFY(label->font().bold());
        QVERIFY(!label->text().contains(QLatin1Char('\n')));
        QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                 t.name);
        // right() is the last column inside the label, x + width − 1, so a label that ends exactly
        // at the page's edge still passes.
        QVERIFY2(label->geometry().right() < page->width(), t.name);
    }
}

void TestTheory::picturesSitUnscaledInTheirBoxes()
{
    // Size, alignment and scaling are checked first because the pixel comparison at the end relies
    // on them: it takes the picture to start at the label's corner in its own size.
    for (const theory::Picture &p : theory::pictures()) {
        QWidget *page = shownPanel(p.screen);
        auto *label = child<QLabel>(page, QString::fromLatin1(p.name));
        QVERIFY(label->isVisible());
        QVERIFY2(page->rect().contains(label->geometry()), p.name);
        QVERIFY(!label->hasScaledContents());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        const QPixmap pixmap = label->pixmap();
        QVERIFY2(!pixmap.isNull(), p.name);
        // At a ratio of 1 a picture pixel is a widget pixel, so the pixmap's size can be compared
        // directly with the label's.
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        QVERIFY2(pixmap.width() <= label->width() && pixmap.height() <= label->height(), p.name);
        // The picture is clear of the text of the page's text blocks.
        const QRect shownBox(label->pos(), pixmap.size());
        for (const Memo *memo : page->findChildren<Memo *>())
            QVERIFY2(!inkBox(memo).intersects(shownBox),
                     qPrintable(QString(p.name) + " meets " + memo->objectName()));
        // What the screen shows in the box's corner is the picture itself,
        // pixel for pixel: unscaled, and covered by nothing (a text block's
        // white included).
        const QImage shown = page->grab(shownBox).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_Grayscale8),
                 pixmap.toImage().convertToFormat(QImage::Format_Grayscale8));
    }
}

void TestTheory::transpositionShowsTheGeneralMatrixPicture()
{
    const QImage matrix =
        child<QLabel>(shownPanel(Screen::MatrixTheory), "Image2")->pixmap().toImage();
    const QImage transposition =
        child<QLabel>(shownPanel(Screen::TransposeTheory), "Image3")->pixmap().toImage();
    // Two null images would compare equal, so the first must be shown to hold something.
    QVERIFY(!matrix.isNull());
    QCOMPARE(transposition, matrix);
    // The second picture of the screen has to differ, or the equality above would hold even if one
    // image were put everywhere.
    QVERIFY(child<QLabel>(shownPanel(Screen::TransposeTheory), "Image4")->pixmap().toImage() !=
            matrix);
}

// Uses a block of its own in a parent that is never shown; grab() draws it all the same, and the
// result is judged from the pixels.
void TestTheory::longLinesAreCutNotWrapped()
{
    QWidget parent;
    parent.resize(300, 120);
    Memo *memo =
        Memo::create(&parent, "MemoLong", QRect(0, 0, 200, 100), look::monoBold(24), look::kBlack,
                     Qt::AlignLeft, QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"));
    // The case proves something only if the line really is wider than the 200 pixels of the block.
    QVERIFY(memo->lineWidth(memo->lines().first()) > memo->width());
    const QImage shot = memo->grab().toImage();
    const int lineHeight = QFontMetrics(memo->font()).height();
    // Ink in the last 4 columns of the first line's height shows that the text runs on to the
    // edge. One dark pixel is enough, as the cut may fall between strokes.
    bool inkAtRightEdge = false;
    for (int y = 0; y < lineHeight; ++y)
        for (int x = shot.width() - 4; x < shot.width(); ++x)
            inkAtRightEdge = inkAtRightEdge || isInk(shot.pixel(x, y));
    QVERIFY2(inkAtRightEdge, "the long line does not reach the right edge");
    // Everything below the first line must be pure white, not merely free of ink: a wrapped
    // remainder would leave at least some grey there.
    for (int y = lineHeight; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2(shot.pixel(x, y) == qRgb(255, 255, 255), "text below the only line: wrapped");
}

void TestTheory::tabNeverStopsOnText_data()
{
    QTest::addColumn<std::optional<Screen>>("screen");  // none: the about window
    for (Screen s : theory::kScreens)
        QTest::addRow("Panel%d", screenNumber(s)) << std::optional(s);
    QTest::newRow("about window") << std::optional<Screen>();
}

// Presses Tab repeatedly and looks at where the focus lands each time; a text block must not be
// among those places.
void TestTheory::tabNeverStopsOnText()
{
    QFETCH(std::optional<Screen>, screen);
    QWidget *window = mainWindow();
    if (screen) {
        // Starting from a button makes the run the same whatever had the focus in the test before.
        QWidget *button = firstButton(shownPanel(*screen));
        QVERIFY(button);
        button->setFocus();
    } else {
        window = aboutWindow();
        window->show();
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QSet<QWidget *> visited;
    // The key goes to the widget that has the focus, or to the window when none has. Twelve
    // presses leave room to go round the few buttons more than once.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // With no focus there is nothing to judge; the next press then goes to the window.
        if (!focus)
            continue;
        QVERIFY2(!qobject_cast<Memo *>(focus), qPrintable(focus->objectName()));
        // A set keeps each widget once, so its size tells whether the focus moved or stayed on one
        // button.
        visited.insert(focus);
    }
    // On a theory screen Tab does move, between the bottom buttons.
    if (screen)
        QVERIFY(visited.size() >= 2);
}

// Qt's setFocus() does not look at the focus policy, so NoFocus alone does not settle this: the
// call itself must leave a text block without the focus.
void TestTheory::setFocusLeavesTheFocusWhereItWas()
{
    for (Memo *memo : allTextBlocks()) {
        QWidget *window = memo->window();
        QWidget *had = nullptr;
        if (window == mainWindow()) {
            // Finds the screen whose panel holds the block, shows it and takes its first button.
            // This relies on each block of the main window lying directly in such a panel;
            // otherwise no button is found to start from.
            for (Screen s : kAllScreens)
                if (screenPanel(s) == memo->parentWidget())
                    had = firstButton(shownPanel(s));
            had->setFocus();
        } else {
            window->show();
        }
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (window != mainWindow())
            had = QApplication::focusWidget();  // whatever the window gave the focus to
        QWidget *before = QApplication::focusWidget();
        // Confirms the starting point, so that the comparison after the call is with a focus known
        // to be in place.
        QCOMPARE(before, had);

        memo->setFocus();
        QVERIFY2(!memo->hasFocus(), qPrintable(memo->objectName()));
        QCOMPARE(QApplication::focusWidget(), before);
    }
}

void TestTheory::pressAndDragSelectNothing_data()
{
    QTest::addColumn<std::optional<Screen>>("screen");  // none: the about window
    QTest::addColumn<QString>("memo");
    QTest::newRow("black block") << std::optional(Screen::MatrixTheory) << "Memo1";
    QTest::newRow("navy block") << std::optional(Screen::DeterminantTheory) << "Memo11";
    QTest::newRow("long block") << std::optional(Screen::ProductTheory) << "Memo4";
    // Block names repeat between parents: this Memo3 is the about window's, not the one on the
    // difference screen, which is why the test searches only from the page or window it was given.
    QTest::newRow("centred block of the about window") << std::optional<Screen>() << "Memo3";
}

// Goes through the gestures that select text in an ordinary text widget, a drag and a double
// click, and compares text, focus and picture with those from before.
void TestTheory::pressAndDragSelectNothing()
{
    QFETCH(std::optional<Screen>, screen);
    QFETCH(QString, memo);
    QWidget *window = screen ? static_cast<QWidget *>(mainWindow()) : aboutWindow();
    Memo *block = nullptr;
    QWidget *had = nullptr;
    if (screen) {
        QWidget *page = shownPanel(*screen);
        block = child<Memo>(page, memo);
        had = firstButton(page);
        had->setFocus();
    } else {
        window->show();
        block = child<Memo>(window, memo);
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (!screen)
        had = QApplication::focusWidget();  // whatever the window gave the focus to
    const QString text = block->text();
    const QImage before = block->grab().toImage();
    // The spy must be attached before the press, or the signal of the drag would be missed.
    QSignalSpy drags(block, &Memo::dragStarted);

    // Both points lie inside the block, near opposite corners, so the drag crosses its text.
    const QPoint from(20, 12), to(block->width() - 20, block->height() - 8);
    QTest::mousePress(block, Qt::LeftButton, {}, from);
    QTest::mouseMove(block, to);
    QTest::mouseRelease(block, Qt::LeftButton, {}, to);
    QTest::mouseDClick(block, Qt::LeftButton, {}, from);

    // At least one drag signal shows that the mouse events reached the block; without it, an
    // unchanged picture could mean only that nothing had happened.
    QVERIFY(drags.count() >= 1);
    QCOMPARE(block->text(), text);
    QVERIFY(!block->hasFocus());
    QCOMPARE(QApplication::focusWidget(), had);
    // No selection highlight, no caret: the block looks exactly as before.
    QCOMPARE(block->grab().toImage(), before);
}

// The column "above" chains the blocks in reading order: Memo3, Memo1, Memo5, Memo4, Memo6, Memo2.
// A new block needs its own row and a changed "above" in the row after it, and the count in
// aboutGivesNoPersonOrAddress() goes up too.
void TestTheory::aboutBlocks_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("above");  // the block read before it, "" for the first
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("navy");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("fixedLines");  // the first lines, exactly

    QTest::newRow("Memo3") << "Memo3"
                           << "" << true << false << 2
                           << QStringList{QStringLiteral("Зелгарин матриц"),
                                          QStringLiteral("Версия 1.18")};
    // Of its three lines only the first is fixed, and exactly: the space after the colon counts.
    QTest::newRow("Memo1") << "Memo1"
                           << "Memo3" << false << false << 3
                           << QStringList{QStringLiteral("Автор: ")};
    // An empty list fixes no text; the number of lines is still checked.
    QTest::newRow("Memo5") << "Memo5"
                           << "Memo1" << false << true << 1 << QStringList{};
    QTest::newRow("Memo4") << "Memo4"
                           << "Memo5" << false << false << 3
                           << QStringList{QStringLiteral("Руководитель:")};
    QTest::newRow("Memo6") << "Memo6"
                           << "Memo4" << false << true << 1 << QStringList{};
    QTest::newRow("Memo2") << "Memo2"
                           << "Memo6" << true << false << 2 << QStringList{};
}

void TestTheory::aboutBlocks()
{
    QFETCH(QString, memo);
    QFETCH(QString, above);
    QFETCH(bool, centred);
    QFETCH(bool, navy);
    QFETCH(int, lineCount);
    QFETCH(QStringList, fixedLines);

    Memo *block = child<Memo>(aboutWindow(), memo);
    QCOMPARE(block->parentWidget(), aboutWindow());
    // Its text lies in the window, clear of the other blocks' ink, and below
    // the text read before it.
    QVERIFY(aboutWindow()->rect().contains(textBox(block)));
    QVERIFY2(textsMet(block).isEmpty(), qPrintable(textsMet(block).join(' ')));
    if (!above.isEmpty())
        QVERIFY(inkBox(block).boundingRect().top() >
                inkBox(child<Memo>(aboutWindow(), above)).boundingRect().bottom());
    QCOMPARE(block->alignment(), centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QCOMPARE(block->palette().color(QPalette::WindowText), navy ? look::kNavy : look::kBlack);
    QCOMPARE(block->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(block->font().pixelSize(), 24);
    QVERIFY(block->font().bold());
    QCOMPARE(block->lines().size(), lineCount);
    // Takes as many lines from the start as the row fixes. A block with fewer lines gives a
    // shorter list and fails.
    QCOMPARE(block->lines().mid(0, fixedLines.size()), fixedLines);
    // No line here may be blank, so the line count of each row is a count of lines with text.
    for (const QString &line : block->lines())
        QVERIFY2(!line.trimmed().isEmpty() && block->lineWidth(line) <= block->width(),
                 qPrintable(line));
    QVERIFY(block->textHeight() <= block->height());
    if (navy) {  // a contact note, in parentheses
        QVERIFY(block->text().startsWith(QLatin1Char('(')));
        QVERIFY(block->text().endsWith(QLatin1Char(')')));
    }
}

void TestTheory::aboutGivesNoPersonOrAddress()
{
    const auto blocks = aboutWindow()->findChildren<Memo *>();
    // Without the count, a window in which no block was found would pass the loop below untested.
    QCOMPARE(blocks.size(), 6);
    for (const Memo *block : blocks) {
        // Plain substrings, in upper or lower case: ".ru" fails a block wherever it stands in its
        // text.
        for (const char *address : {"@", "http", "www", ".ru", ".com"})
            QVERIFY2(!block->text().contains(QLatin1String(address), Qt::CaseInsensitive),
                     qPrintable(block->text()));
    }
}

// Takes the window through opening, opening again, work in the main window beside it, closing and
// reopening. The steps build on one another, so their order matters.
void TestTheory::aboutIsNotModal()
{
    QAction *about = mainWindow()->findChild<QAction *>(QStringLiteral("N25"));
    QAction *whatIsAMatrix = mainWindow()->findChild<QAction *>(QStringLiteral("N12"));
    QVERIFY(about && whatIsAMatrix);
    QWidget *window = aboutWindow();
    // Read before the first opening, to show later that neither a second trigger nor a reopening
    // alters the text.
    const QString texts = window->findChild<Memo *>(QStringLiteral("Memo1"))->text();

    about->trigger();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // Looks at the whole application, so a modal box opened along with the window would be caught
    // as well.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The place is noted once the window is exposed; the second trigger must leave it there
    // instead of placing the window anew.
    const QPoint where = window->pos();

    about->trigger();  // again, while open
    QVERIFY(window->isVisible());
    QVERIFY(mainWindow()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->pos(), where);
    QCOMPARE(window->findChild<Memo *>(QStringLiteral("Memo1"))->text(), texts);

    // The main window goes on working beside it: its menu and its buttons.
    whatIsAMatrix->trigger();
    // The menu action takes effect while the about window is open, which a modal window would have
    // prevented.
    QCOMPARE(visibleScreen(), Screen::MatrixTheory);
    // The main window has to be brought back to the front before its button is clicked.
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::mouseClick(child<QPushButton>(screenPanel(Screen::MatrixTheory), "BitBtn3"),
                      Qt::LeftButton);
    QCOMPARE(visibleScreen(), Screen::Chooser);
    QVERIFY(window->isVisible());

    // Its close box hides it; it comes back unchanged.
    window->close();
    QVERIFY(!window->isVisible());
    // The same object must still be there after closing: it is hidden, not deleted, so the pointer
    // taken at the start stays good for the checks that follow.
    QCOMPARE(static_cast<QWidget *>(windowSet->aboutWindow()), window);
    about->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<Memo *>(QStringLiteral("Memo1"))->text(), texts);
}

ZELGARIN_UITEST_MAIN(TestTheory)
#include "tst_theory.moc"
