// SPDX-License-Identifier: GPL-3.0-or-later
// The five "Проверь себя" windows driven through their controls: a task from
// the seeded generator, the check with its verdict and correct answer, the
// errors, and the way back to the main window.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "core/mistakes.h"
#include "core/random.h"
#include "core/tasks.h"
#include "core/workspace.h"
#include "exercises/scalarexercise.h"
#include "exercises/twomatrixexercise.h"
#include "exercises/twomatrixexercise.h"
#include "exercises/twomatrixexercise.h"
#include "exercises/determinantexercise.h"
#include "shell/mainwindow.h"
#include "widgets/explainable.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"
#include "uitest.h"
#include <QMenu>

namespace {

// The reseeding clock, as the tests set it.
std::uint64_t ticks = 1;
std::uint64_t testCounter() { return ticks; }

enum class Ex { Scalar, Sum, Product, Difference, Determinant };

struct Window {
    Ex ex;
    const char *menu;
    const char *answer;  // grid or box the pupil types into
    const char *correct;
    const char *right;  // verdict labels
    const char *wrong;
    const char *correctLabel;
};

// clang-format off
const Window kWindows[] = {
    {Ex::Scalar, "N18", "StringGrid1", "StringGrid3", "Label4", "Label5", "Label6"},
    {Ex::Sum, "N23", "StringGrid2", "StringGrid3", "Label6", "Label5", "Label4"},
    {Ex::Product, "N3", "StringGrid2", "StringGrid3", "Label6", "Label5", "Label4"},
    {Ex::Difference, "N21", "StringGrid2", "StringGrid3", "Label6", "Label5", "Label4"},
    {Ex::Determinant, "N22", "Edit18", "Edit1", "Label4", "Label5", "Label6"},
};
// clang-format on

const Window &windowOf(Ex ex) { return kWindows[int(ex)]; }

QWidget *widgetOf(Ex ex)
{
    switch (ex) {
    case Ex::Scalar: return windowSet->scalarExercise();
    case Ex::Sum: return windowSet->sumExercise();
    case Ex::Product: return windowSet->productExercise();
    case Ex::Difference: return windowSet->differenceExercise();
    case Ex::Determinant: return windowSet->determinantExercise();
    }
    return nullptr;
}

template <class T>
T *in(Ex ex, const char *name)
{
    return child<T>(widgetOf(ex), QString::fromLatin1(name));
}

void addWindowColumn() { QTest::addColumn<int>("which"); }

const char *const kNames[] = {"Prov1", "Form2", "Form3", "Form4", "Form5"};

// One row per window.
void addEachWindow()
{
    addWindowColumn();
    for (int i = 0; i < 5; ++i)
        QTest::newRow(kNames[i]) << i;
}

// Opens the window from the main menu, as the pupil does.
void open(Ex ex)
{
    mainWindow()->findChild<QAction *>(windowOf(ex).menu)->trigger();
    QWidget *w = widgetOf(ex);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

IntMatrix readGrid(StringGrid *g)
{
    IntMatrix x(size_t(g->bodyRows()), std::vector<int>(size_t(g->bodyCols())));
    for (int i = 0; i < g->bodyRows(); ++i)
        for (int j = 0; j < g->bodyCols(); ++j)
            x[size_t(i)][size_t(j)] = g->text({i, j}).toInt();
    return x;
}

// The fixed row, the fixed column and the body, row by row.
QStringList texts(StringGrid *g)
{
    QStringList t;
    for (int j = 0; j < g->bodyCols(); ++j)
        t << g->headerText(Qt::Horizontal, j);
    for (int i = 0; i < g->bodyRows(); ++i) {
        t << g->headerText(Qt::Vertical, i);
        for (int j = 0; j < g->bodyCols(); ++j)
            t << g->text({i, j});
    }
    return t;
}

// The headers carry 1, 2, ...
bool numbered(StringGrid *g)
{
    for (int i = 0; i < g->bodyRows(); ++i)
        if (g->headerText(Qt::Vertical, i) != QString::number(i + 1))
            return false;
    for (int j = 0; j < g->bodyCols(); ++j)
        if (g->headerText(Qt::Horizontal, j) != QString::number(j + 1))
            return false;
    return true;
}

// The task the window shows, read back from its controls.
struct Shown {
    IntMatrix a, b;
    int k = 0;
};

Shown shownTask(Ex ex)
{
    Shown s;
    s.a = readGrid(in<StringGrid>(ex, "StringGrid7"));
    if (ex != Ex::Scalar && ex != Ex::Determinant)
        s.b = readGrid(in<StringGrid>(ex, "StringGrid1"));
    if (ex == Ex::Scalar)
        s.k = in<QLineEdit>(ex, "Edit19")->text().toInt();
    return s;
}

// Tasks worked by hand: what each window shows when the reseeding clock reads
// `clock`, and its correct answer. The products are non-square (2×3 by 3×2) so
// that a mixed-up index shows. The difference window does not reseed: its task
// is the first one drawn after start-up, whatever the clock.
struct FixedTask {
    std::uint64_t clock;
    IntMatrix a, b;
    int k;
    IntMatrix answer;
};

// clang-format off
const FixedTask kFixed[] = {
    // 6 · (5 10 29 / 29 24 30)
    {8, {{5, 10, 29}, {29, 24, 30}}, {}, 6, {{30, 60, 174}, {174, 144, 180}}},
    // (30 10 29 / 30 29 27) + (5 29 24 / 48 1 10)
    {8, {{30, 10, 29}, {30, 29, 27}}, {{5, 29, 24}, {48, 1, 10}}, 0, {{35, 39, 53}, {78, 30, 37}}},
    // 5·48 + 10·1 + 29·10 = 540,   5·29 + 10·27 + 29·6 = 589,
    // 29·48 + 24·1 + 30·10 = 1716, 29·29 + 24·27 + 30·6 = 1669
    {8, {{5, 10, 29}, {29, 24, 30}}, {{48, 29}, {1, 27}, {10, 6}}, 0, {{540, 589}, {1716, 1669}}},
    {0,
     {{29, 19}, {16, 40}, {50, 30}, {25, 3}},
     {{33, 0}, {10, 39}, {44, 9}, {41, 6}},
     0,
     {{-4, 19}, {6, 1}, {6, 21}, {-16, -3}}},
    // 40·(17·4 − 26·23) − 42·(38·4 − 26·1) + 30·(38·23 − 17·1)
    //   = 40·(−530) − 42·126 + 30·857 = −21200 − 5292 + 25710
    {37, {{40, 42, 30}, {38, 17, 26}, {1, 23, 4}}, {}, 0, {{-782}}},
};
// clang-format on

const FixedTask &fixedTask(Ex ex) { return kFixed[int(ex)]; }

// Opens the window at its fixed clock value and checks it shows the fixed task.
#define OPEN_FIXED(ex)                                                                             \
    do {                                                                                           \
        ticks = fixedTask(ex).clock;                                                               \
        open(ex);                                                                                  \
        const Shown shown_ = shownTask(ex);                                                        \
        QCOMPARE(shown_.a, fixedTask(ex).a);                                                       \
        QCOMPARE(shown_.b, fixedTask(ex).b);                                                       \
        QCOMPARE(shown_.k, fixedTask(ex).k);                                                       \
    } while (0)

// The answer's rows and columns for the task shown.
QSize answerShape(Ex ex)
{
    const Shown s = shownTask(ex);
    if (ex == Ex::Determinant)
        return {1, 1};
    const IntMatrix &right = ex == Ex::Product ? s.b : s.a;
    return {int(right[0].size()), int(s.a.size())};
}

// The first key typed into a grid opens the cell's editor, which takes the rest.
void typeInCell(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

// Types into the answer input: a matrix of texts row by row, or one text for
// the determinant's box; null texts are skipped.
void typeAnswer(Ex ex, const QList<QStringList> &rows)
{
    if (ex == Ex::Determinant) {
        auto *box = in<QLineEdit>(ex, "Edit18");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), rows[0][0]);
        return;
    }
    auto *g = in<StringGrid>(ex, windowOf(ex).answer);
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j) {
            if (rows[i][j].isNull())
                continue;
            clickCell(g, {i, j});
            typeInCell(rows[i][j]);
        }
}

QList<QStringList> asTexts(const IntMatrix &x)
{
    QList<QStringList> rows;
    for (const auto &row : x) {
        QStringList r;
        for (int v : row)
            r << QString::number(v);
        rows << r;
    }
    return rows;
}

void check(Ex ex) { QTest::mouseClick(in<QPushButton>(ex, "BitBtn1"), Qt::LeftButton); }

// What the pupil sees of the correct answer.
IntMatrix shownCorrect(Ex ex)
{
    if (ex == Ex::Determinant)
        return {{in<QLineEdit>(ex, "Edit1")->text().toInt()}};
    return readGrid(in<StringGrid>(ex, windowOf(ex).correct));
}

QWidget *answerInput(Ex ex) { return in<QWidget>(ex, windowOf(ex).answer); }

// Where the focus is, for a failure message.
QString focusPath()
{
    QWidget *f = QApplication::focusWidget();
    return f ? widgetPath(f) : QStringLiteral("nowhere");
}

bool focusOnAnswer(Ex ex)
{
    // Back in the window, as the window manager brings the pupil there when
    // the box closes.
    widgetOf(ex)->activateWindow();
    if (!QTest::qWaitForWindowActive(widgetOf(ex)))
        return false;
    QWidget *f = QApplication::focusWidget();
    return f && (f == answerInput(ex) || answerInput(ex)->isAncestorOf(f));
}

// Task shown: no verdict, no correct answer, "Проверить" and the input live.
bool inTaskShown(Ex ex)
{
    const Window &w = windowOf(ex);
    return !in<QLabel>(ex, w.right)->isVisible() && !in<QLabel>(ex, w.wrong)->isVisible() &&
           !in<QLabel>(ex, w.correctLabel)->isVisible() &&
           !in<QWidget>(ex, w.correct)->isVisible() &&
           in<QPushButton>(ex, "BitBtn1")->isEnabled() && answerInput(ex)->isEnabled();
}

bool answerEmpty(Ex ex)
{
    if (ex == Ex::Determinant)
        return in<QLineEdit>(ex, "Edit18")->text().isEmpty() &&
               in<QLineEdit>(ex, "Edit1")->text().isEmpty();
    auto *g = in<StringGrid>(ex, windowOf(ex).answer);
    for (int i = 0; i < g->bodyRows(); ++i)
        for (int j = 0; j < g->bodyCols(); ++j)
            if (!g->text({i, j}).isEmpty())
                return false;
    return true;
}

}  // namespace

class TestExercises : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ticks = 1;
        openWindowSet();
        windowSet->generator().setCounter(testCounter);
    }
    void cleanup() { closeWindowSet(); }

    // The window shows the generator's task: reseeded from the clock, or for
    // the difference right after start-up from the fixed seed.
    void showsTheGeneratorsTask_data() { addEachWindow(); }
    void showsTheGeneratorsTask()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        ticks = 77;
        if (ex == Ex::Difference)
            windowSet->generator().restart();
        else
            windowSet->generator().randomize();
        Shown expect;
        int rows = 0, cols = 0;
        switch (ex) {
        case Ex::Scalar: {
            const auto t = tasks::makeScalar(windowSet->generator());
            expect = {t.a, {}, t.k};
            rows = t.m, cols = t.n;
            break;
        }
        case Ex::Sum:
        case Ex::Difference: {
            const auto t = tasks::makePair(windowSet->generator());
            expect = {t.a, t.b};
            rows = t.m, cols = t.n;
            break;
        }
        case Ex::Product: {
            const auto t = tasks::makeProduct(windowSet->generator());
            expect = {t.a, t.b};
            rows = t.m, cols = t.p;
            break;
        }
        case Ex::Determinant: {
            const auto t = tasks::makeSquare(windowSet->generator());
            expect = {t.a, {}, 0};
            rows = cols = 1;
            break;
        }
        }
        windowSet->generator().restart();  // as at start-up: the windows draw from here
        open(ex);
        QVERIFY(!mainWindow()->isVisible());
        const Shown s = shownTask(ex);
        QCOMPARE(s.a, expect.a);
        QCOMPARE(s.b, expect.b);
        QCOMPARE(s.k, expect.k);
        QVERIFY(inTaskShown(ex));
        QVERIFY(answerEmpty(ex));
        QVERIFY(numbered(in<StringGrid>(ex, "StringGrid7")));
        if (ex != Ex::Determinant) {
            for (const char *g : {windowOf(ex).answer, windowOf(ex).correct}) {
                auto *grid = in<StringGrid>(ex, g);
                QCOMPARE(grid->bodyRows(), rows);
                QCOMPARE(grid->bodyCols(), cols);
                QVERIFY(numbered(grid));
            }
            QVERIFY(!in<StringGrid>(ex, "StringGrid7")->isEnabled());
        }
        if (ex == Ex::Scalar) {
            QCOMPARE(in<QLineEdit>(ex, "Edit19")->text(), QString::number(expect.k));
            QVERIFY(in<QLineEdit>(ex, "Edit19")->isReadOnly());
        }
        VERIFY_NO_STRAY_BOX();
    }

    // A right answer and one with a single cell off: the verdict, the whole
    // correct answer, and the input and "Проверить" locked.
    void verdicts_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("right");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s right", kNames[i]) << i << true;
            QTest::addRow("%s one off", kNames[i]) << i << false;
        }
    }
    void verdicts()
    {
        QFETCH(int, which);
        QFETCH(bool, right);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        const IntMatrix correct = fixedTask(ex).answer;
        IntMatrix typed = correct;
        const size_t lastRow = typed.size() - 1, lastCol = typed[0].size() - 1;
        if (!right)
            typed[lastRow][lastCol] += 1;
        QList<QStringList> cells = asTexts(typed);
        cells[0][0].insert(cells[0][0].startsWith('-') ? 1 : 0,
                           "00");  // leading zeros are harmless
        typeAnswer(ex, cells);
        check(ex);  // the last cell's editor is still open: its text counts

        const Window &w = windowOf(ex);
        QCOMPARE(in<QLabel>(ex, w.right)->isVisible(), right);
        QCOMPARE(in<QLabel>(ex, w.wrong)->isVisible(), !right);
        QVERIFY(in<QLabel>(ex, w.correctLabel)->isVisible());
        QVERIFY(in<QWidget>(ex, w.correct)->isVisible());
        QCOMPARE(shownCorrect(ex), correct);
        QVERIFY(!in<QPushButton>(ex, "BitBtn1")->isEnabled());
        // Read-only, not disabled: Tab still reaches the answer and its marks.
        QVERIFY(answerInput(ex)->isEnabled());
        QVERIFY(ex == Ex::Determinant ? in<QLineEdit>(ex, "Edit18")->isReadOnly()
                                      : in<StringGrid>(ex, windowOf(ex).answer)->isReadOnly());
        if (ex == Ex::Determinant) {
            QVERIFY(in<QLabel>(ex, "Label2")->isVisible());
            QCOMPARE(in<QLineEdit>(ex, "Edit18")->text(), cells[0][0]);
        } else {
            auto *g = in<StringGrid>(ex, w.answer);
            QCOMPARE(g->text({0, 0}), cells[0][0]);
            QCOMPARE(g->text({int(lastRow), int(lastCol)}), cells[lastRow][lastCol]);
            // Enabled so that its cells can tell how they were obtained, but
            // never typed into.
            QVERIFY(in<StringGrid>(ex, w.correct)->isEnabled());
            QVERIFY(in<StringGrid>(ex, w.correct)->isReadOnly());
        }
        VERIFY_NO_STRAY_BOX();
    }

    // An empty cell stops the check with the box and the focus on the input;
    // filling it in gives the full check against the same correct answer.
    void emptyThenComplete_data() { addEachWindow(); }
    void emptyThenComplete()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        const Shown task = shownTask(ex);
        const IntMatrix correct = fixedTask(ex).answer;

        check(ex);
        auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes[0].text, kEmpty);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(focusOnAnswer(ex));
        QVERIFY(inTaskShown(ex));

        QList<QStringList> cells = asTexts(correct);
        if (ex != Ex::Determinant) {
            // Row 1 filled, the first cell of row 2 left empty.
            QList<QStringList> part = cells;
            part[1][0] = QString();
            typeAnswer(ex, part);
            check(ex);
            boxes = boxWatch->take();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].text, kEmpty);
            QVERIFY(focusOnAnswer(ex));
            QVERIFY(inTaskShown(ex));
            // The empty cell is the current one: the pupil types into it at once.
            auto *g = in<StringGrid>(ex, windowOf(ex).answer);
            QCOMPARE(g->currentIndex(), g->model()->index(1, 0));
            typeKeys(cells[1][0]);
            cells = {};
        }
        typeAnswer(ex, cells);
        check(ex);
        QVERIFY(in<QLabel>(ex, windowOf(ex).right)->isVisible());
        QCOMPARE(shownCorrect(ex), correct);
        const Shown after = shownTask(ex);
        QCOMPARE(after.a, task.a);
        QCOMPARE(after.b, task.b);
        VERIFY_NO_STRAY_BOX();
    }

    // Pasted text that is no number in range goes to the default error
    // handler; the task stays in Task shown, the focus comes back to the
    // unread cell with its text selected, and the number typed over it checks
    // as usual.
    void pastedText_data() { addEachWindow(); }
    void pastedText()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        const IntMatrix correct = fixedTask(ex).answer;
        QList<QStringList> cells = asTexts(correct);
        cells[0][0] = "1";
        typeAnswer(ex, cells);
        // Back into the first cell's text, then paste after the digit: digits
        // pass every answer's filter, and together they exceed 32 bits.
        QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
        if (ex == Ex::Determinant) {
            QTest::mouseClick(answerInput(ex), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        } else {
            auto *g = in<StringGrid>(ex, windowOf(ex).answer);
            clickCell(g, {0, 0});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        check(ex);  // the click takes the focus to "Проверить"
        auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Зелгарин матриц"));
        QCOMPARE(boxes[0].text, QStringLiteral("'199999999999' is not a valid integer value."));
        QVERIFY(inTaskShown(ex));
        widgetOf(ex)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(widgetOf(ex)));

        QCOMPARE(QApplication::focusWidget(), answerInput(ex));
        if (ex == Ex::Determinant) {
            QCOMPARE(in<QLineEdit>(ex, windowOf(ex).answer)->selectedText(),
                     QStringLiteral("199999999999"));
        } else {
            auto *g = in<StringGrid>(ex, windowOf(ex).answer);
            QCOMPARE(g->currentIndex(), g->model()->index(0, 0));
            QVERIFY(g->selectionModel()->isSelected(g->model()->index(0, 0)));
        }
        // The pupil types the number over the selected text.
        typeKeys(asTexts(correct)[0][0]);
        check(ex);
        QVERIFY(in<QLabel>(ex, windowOf(ex).right)->isVisible());
        QCOMPARE(shownCorrect(ex), correct);
        VERIFY_NO_STRAY_BOX();
    }

    // "Назад" and the close box: the main window comes back on its screen with
    // a half-filled calculator grid intact, and the next opening is a new,
    // clean task.
    void goingBack_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("answered");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s back after check", kNames[i]) << i << false << true;
            QTest::addRow("%s close box after check", kNames[i]) << i << true << true;
            QTest::addRow("%s close box unchecked", kNames[i]) << i << true << false;
        }
    }
    void goingBack()
    {
        QFETCH(int, which);
        QFETCH(bool, closeBox);
        QFETCH(bool, answered);
        const Ex ex = Ex(which);
        QWidget *w = widgetOf(ex);

        mainWindow()->findChild<QAction *>("N5")->trigger();  // the scalar calculator screen
        mainWindow()->edit("Edit1")->setText("2");
        mainWindow()->edit("Edit2")->setText("2");
        mainWindow()->edit("Edit3")->setText("3");
        QTest::mouseClick(mainWindow()->button("BitBtn25"), Qt::LeftButton);
        StringGrid *calc = mainWindow()->grid("StringGrid1");
        calc->setText({0, 0}, "4,5");
        const std::optional<Screen> visible = visibleScreen();

        OPEN_FIXED(ex);
        const QStringList firstTask = texts(in<StringGrid>(ex, "StringGrid7"));
        typeAnswer(ex, asTexts(fixedTask(ex).answer));
        if (answered)
            check(ex);
        if (closeBox)
            w->close();
        else
            QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);

        QVERIFY(!w->isVisible());
        QVERIFY(mainWindow()->isVisible());
        QCOMPARE(visibleScreen(), visible);
        QCOMPARE(calc->text({0, 0}), QStringLiteral("4,5"));
        QVERIFY(calc->text({0, 1}).isEmpty());
        QCOMPARE(workspace().rows, 2);
        QCOMPARE(workspace().factor, 3);
        QVERIFY(answerEmpty(ex));
        if (ex == Ex::Scalar)
            QVERIFY(in<QLineEdit>(ex, "Edit19")->text().isEmpty());
        QVERIFY(!in<QLabel>(ex, windowOf(ex).right)->isVisibleTo(w));
        QVERIFY(!in<QLabel>(ex, windowOf(ex).wrong)->isVisibleTo(w));
        QVERIFY(!in<QWidget>(ex, windowOf(ex).correct)->isVisibleTo(w));

        ticks = 2;
        open(ex);
        QVERIFY(texts(in<StringGrid>(ex, "StringGrid7")) != firstTask);
        QVERIFY(inTaskShown(ex));
        QVERIFY(answerEmpty(ex));
        if (ex == Ex::Scalar)
            QVERIFY(!in<QLineEdit>(ex, "Edit19")->text().isEmpty());
        if (ex != Ex::Determinant) {
            auto *g = in<StringGrid>(ex, windowOf(ex).answer);
            QCOMPARE(g->bodyRows(), answerShape(ex).height());
            QCOMPARE(g->bodyCols(), answerShape(ex).width());
        }
        VERIFY_NO_STRAY_BOX();
    }

    // A wrong answer: the wrong cell is marked, every other is not; each cell
    // of the correct answer tells how it was obtained (tooltip, description,
    // "Как получено?" by Shift+F10, the "Решение" window following the
    // current cell); the next opening starts clean.
    void explainedCorrectAnswer_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("first");   // the short form of c11 (det A)
        QTest::addColumn<QString>("said");    // the same in words, its description
        QTest::addColumn<QString>("second");  // c12 in the window
        auto u = [](const char *s) { return QString::fromUtf8(s); };
        QTest::addRow("Prov1") << 0 << u("c₁₁ = k·a₁₁ = 6·5 = 30")
                               << u("цэ 1 1 равно ка умножить на а 1 1 равно 6 умножить на 5 "
                                    "равно 30")
                               << u("c12 = k·a12 = 6·10 = 60");
        QTest::addRow("Form2") << 1 << u("c₁₁ = a₁₁ + b₁₁ = 30 + 5 = 35")
                               << u("цэ 1 1 равно а 1 1 плюс бэ 1 1 равно 30 плюс 5 равно 35")
                               << u("c12 = a12 + b12 = 10 + 29 = 39");
        QTest::addRow("Form3") << 2
                               << u("c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁ = 5·48 + 10·1 + 29·10 = "
                                    "240 + 10 + 290 = 540")
                               << u("цэ 1 1 равно а 1 1 умножить на бэ 1 1 плюс а 1 2 умножить "
                                    "на бэ 2 1 плюс а 1 3 умножить на бэ 3 1 равно 5 умножить на "
                                    "48 плюс 10 умножить на 1 плюс 29 умножить на 10 равно 240 "
                                    "плюс 10 плюс 290 равно 540")
                               << u("c12 = a11·b12 + a12·b22 + a13·b32 = 5·29 + 10·27 + 29·6 = "
                                    "145 + 270 + 174 = 589");
        QTest::addRow("Form4") << 3 << u("c₁₁ = a₁₁ − b₁₁ = 29 − 33 = −4")
                               << u("цэ 1 1 равно а 1 1 минус бэ 1 1 равно 29 минус 33 равно "
                                    "минус 4")
                               << u("c12 = a12 − b12 = 19 − 0 = 19");
        // 40·(17·4 − 23·26) − 38·(42·4 − 23·30) + 1·(42·26 − 17·30)
        QTest::addRow("Form5") << 4
                               << u("det A = a₁₁·M₁₁ − a₂₁·M₂₁ + a₃₁·M₃₁ = 40·(−530) − 38·(−522) + "
                                    "1·582 = −782")
                               << u("определитель а равно а 1 1 умножить на эм 1 1 минус а 2 1 "
                                    "умножить на эм 2 1 плюс а 3 1 умножить на эм 3 1 равно 40 "
                                    "умножить на минус 530 минус 38 умножить на минус 522 плюс 1 "
                                    "умножить на 582 равно минус 782")
                               << u("M11 = a22·a33 − a32·a23 = 17·4 − 23·26 = 68 − 598 = −530\n"
                                    "M21 = a12·a33 − a32·a13 = 42·4 − 23·30 = 168 − 690 = −522\n"
                                    "M31 = a12·a23 − a22·a13 = 42·26 − 17·30 = 1092 − 510 = 582\n");
    }
    void explainedCorrectAnswer()
    {
        QFETCH(int, which);
        QFETCH(QString, first);
        QFETCH(QString, said);
        QFETCH(QString, second);
        const Ex ex = Ex(which);
        const Window &w = windowOf(ex);
        OPEN_FIXED(ex);
        IntMatrix typed = fixedTask(ex).answer;
        const size_t lastRow = typed.size() - 1, lastCol = typed[0].size() - 1;
        typed[lastRow][lastCol] += 1;
        typeAnswer(ex, asTexts(typed));
        check(ex);
        QVERIFY(in<QLabel>(ex, w.wrong)->isVisible());
        SolutionWindow *solution = windowSet->solutionWindow();
        auto shown = [solution] { return solution->plainText().replace(QChar(0x2028), '\n'); };
        auto chooseHow = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return false;
            // Keys go to the open menu; opened from the keyboard, its first
            // item, "Как получено?", is active.
            if (!menu->activeAction())
                QTest::keyClick(menu, Qt::Key_Down);
            if (!menu->activeAction() ||
                menu->activeAction()->text() != QStringLiteral("Как получено?"))
                return false;
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        };

        if (ex == Ex::Determinant) {
            auto *answer = in<QLineEdit>(ex, "Edit18");
            QVERIFY(explain::isMarkedWrong(answer));
            QCOMPARE(answer->accessibleDescription(), QStringLiteral("неверно"));
            auto *right = in<QLineEdit>(ex, "Edit1");
            QTest::mouseClick(right, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(right));
            QCOMPARE(right->accessibleDescription(), said);  // read as it takes the focus
            QCOMPARE(right->toolTip(), first);
            QVERIFY(chooseHow());
            QTRY_VERIFY(solution->isVisible());
            QVERIFY2(shown().contains(second), qPrintable(shown()));
            QVERIFY(shown().endsWith(QStringLiteral("= −782")));
            // The task's matrix reaches the methods: row reduction by the
            // keyboard (Shift+Tab to "Способ решения", End for its last item).
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            auto *methods = qobject_cast<QComboBox *>(QApplication::focusWidget());
            QVERIFY(methods);
            QCOMPARE(methods->accessibleName(), QStringLiteral("Способ решения"));
            QTest::keyClick(methods, Qt::Key_End);
            QVERIFY2(shown().startsWith(QStringLiteral("Приведём матрицу к треугольному виду")),
                     qPrintable(shown()));
            QVERIFY(shown().endsWith(QStringLiteral(" = −782")));
        } else {
            auto *answer = in<StringGrid>(ex, w.answer);
            auto *table = QAccessible::queryAccessibleInterface(answer)->tableInterface();
            for (int i = 0; i <= int(lastRow); ++i)
                for (int j = 0; j <= int(lastCol); ++j) {
                    const bool wrong = i == int(lastRow) && j == int(lastCol);
                    const QString value = QString::number(typed[size_t(i)][size_t(j)]);
                    QCOMPARE(answer->isMarked({i, j}), wrong);
                    QCOMPARE(table->cellAt(i, j)->text(QAccessible::Name),
                             wrong ? value + QStringLiteral(", неверно") : value);
                }
            auto *right = in<StringGrid>(ex, w.correct);
            QCOMPARE(
                QAccessible::queryAccessibleInterface(right)->tableInterface()->cellAt(0, 0)->text(
                    QAccessible::Description),
                said);
            clickCell(right, {0, 0});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(right));
            QVERIFY(chooseHow());
            QTRY_VERIFY(solution->isVisible());
            QString longFirst = first;
            for (char16_t sub = u'₀'; sub <= u'₉'; ++sub)
                longFirst.replace(QChar(sub), QChar(u'0' + (sub - u'₀')));
            QCOMPARE(shown(), longFirst);
            clickCell(right, {0, 1});
            QCOMPARE(shown(), second);
        }

        QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!solution->isVisible());
        open(ex);  // the difference draws a new task; the others may too
        if (ex == Ex::Determinant) {
            QVERIFY(!explain::isMarkedWrong(in<QLineEdit>(ex, "Edit18")));
            QVERIFY(!explain::hasFieldExplanation(in<QLineEdit>(ex, "Edit1")));
            QCOMPARE(in<QLineEdit>(ex, "Edit1")->accessibleDescription(), QString());
        } else {
            QVERIFY(!in<StringGrid>(ex, w.answer)->isMarked({int(lastRow), int(lastCol)}));
            QVERIFY(!in<StringGrid>(ex, w.correct)->hasExplainer());
        }
        VERIFY_NO_STRAY_BOX();
    }

    // Negative entries of a difference and a determinant are typed with a
    // leading minus sign: -7 is −7 and -0 is 0.
    void negativeAnswers()
    {
        // The difference draws on from the state a reseed left: at clock 73
        // its task has a zero and negative entries.
        // (28 20 / 19 35) − (28 14 / 43 14) = (0 6 / −24 21)
        const IntMatrix difference{{0, 6}, {-24, 21}};
        ticks = 73;
        windowSet->generator().randomize();
        open(Ex::Difference);
        QCOMPARE(shownTask(Ex::Difference).a, (IntMatrix{{28, 20}, {19, 35}}));
        QCOMPARE(shownTask(Ex::Difference).b, (IntMatrix{{28, 14}, {43, 14}}));
        QList<QStringList> cells = asTexts(difference);
        for (auto &row : cells)
            for (auto &c : row)
                if (c == "0")
                    c = "-0";
        QCOMPARE(cells[0][0], QStringLiteral("-0"));
        typeAnswer(Ex::Difference, cells);
        check(Ex::Difference);
        QVERIFY(in<QLabel>(Ex::Difference, "Label6")->isVisible());
        QCOMPARE(shownCorrect(Ex::Difference), difference);
        QTest::mouseClick(in<QPushButton>(Ex::Difference, "BitBtn2"), Qt::LeftButton);

        // A determinant below zero: the fixed one is −782.
        OPEN_FIXED(Ex::Determinant);
        const int det = fixedTask(Ex::Determinant).answer[0][0];
        QVERIFY(det < 0);
        typeAnswer(Ex::Determinant, {{"-00" + QString::number(-det)}});
        check(Ex::Determinant);
        QVERIFY(in<QLabel>(Ex::Determinant, "Label4")->isVisible());
        QCOMPARE(in<QLineEdit>(Ex::Determinant, "Edit1")->text(), QStringLiteral("-782"));
        VERIFY_NO_STRAY_BOX();
    }

    // The correct determinant can be read and copied but not typed over: a
    // key in its box, where the focus may well be, changes nothing.
    void correctDeterminantStaysAsShown()
    {
        OPEN_FIXED(Ex::Determinant);
        typeAnswer(Ex::Determinant, {{"1"}});
        check(Ex::Determinant);
        QLineEdit *correct = in<QLineEdit>(Ex::Determinant, "Edit1");
        QCOMPARE(correct->text(), QStringLiteral("-782"));
        QTest::mouseClick(correct, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(correct));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(correct->text(), QStringLiteral("-782"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-782"));
        VERIFY_NO_STRAY_BOX();
    }

    // Over many openings every size occurs and every value stays in range.
    void rangesOverOpenings_data() { addEachWindow(); }
    void rangesOverOpenings()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        std::set<int> sizes, ks;
        int lo = 50, hi = 0;
        for (int t = 0; t < 40; ++t) {
            ++ticks;
            open(ex);
            const Shown s = shownTask(ex);
            for (const IntMatrix *x : {&s.a, &s.b}) {
                if (x->empty())
                    continue;
                sizes.insert(int(x->size()));
                sizes.insert(int((*x)[0].size()));
                for (const auto &row : *x)
                    for (int v : row)
                        lo = std::min(lo, v), hi = std::max(hi, v);
            }
            ks.insert(s.k);
            QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        }
        QCOMPARE(sizes, (std::set<int>{2, 3, 4}));
        QVERIFY(lo >= 0 && hi <= 50);
        QVERIFY(hi - lo > 40);
        if (ex == Ex::Scalar) {
            QVERIFY(*ks.begin() >= 0 && *ks.rbegin() <= 14);
            QVERIFY(ks.size() > 8);
        }
    }

    // The difference window does not reseed: opened first after start, its
    // tasks repeat at every run; once another exercise has reseeded the
    // generator from the running clock, they vary.
    void differenceSequence()
    {
        windowSet->generator().setCounter(nullptr);
        auto twoTasks = [] {
            QStringList t;
            for (int i = 0; i < 2; ++i) {
                open(Ex::Difference);
                t << texts(in<StringGrid>(Ex::Difference, "StringGrid7"))
                  << texts(in<StringGrid>(Ex::Difference, "StringGrid1"));
                QTest::mouseClick(in<QPushButton>(Ex::Difference, "BitBtn2"), Qt::LeftButton);
            }
            return t;
        };
        auto afterScalar = [&] {
            open(Ex::Scalar);
            QTest::mouseClick(in<QPushButton>(Ex::Scalar, "BitBtn2"), Qt::LeftButton);
            return twoTasks();
        };
        const QStringList first = twoTasks();
        const QStringList firstReseeded = afterScalar();
        QVERIFY(firstReseeded != first);

        closeWindowSet();  // a new run
        openWindowSet();
        QCOMPARE(twoTasks(), first);
        const QStringList secondReseeded = afterScalar();
        QVERIFY(secondReseeded != first);
        QVERIFY(secondReseeded != firstReseeded);
    }

    // The answer inputs take digits; the difference's and the determinant's
    // take the minus sign too; nothing takes a comma or a letter.
    void answerFilters_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("kept");
        QTest::newRow("Prov1") << 0 << "07";
        QTest::newRow("Form2") << 1 << "07";
        QTest::newRow("Form3") << 2 << "07";
        QTest::newRow("Form4") << 3 << "-07";
        QTest::newRow("Form5") << 4 << "-07";
    }
    void answerFilters()
    {
        QFETCH(int, which);
        QFETCH(QString, kept);
        const Ex ex = Ex(which);
        open(ex);
        const QString typed = QStringLiteral("-0a,7 .+");
        if (ex == Ex::Determinant) {
            typeAnswer(ex, {{typed}});
            QCOMPARE(in<QLineEdit>(ex, "Edit18")->text(), kept);
        } else {
            auto *g = in<StringGrid>(ex, windowOf(ex).answer);
            clickCell(g, {0, 0});
            // Typed key by key: the first key that passes opens the editor.
            for (QChar c : typed)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QCOMPARE(g->text({0, 0}), kept);
        }
    }

    // Every opening puts the focus in the answer, the first as a later one
    // (which would otherwise start on "Назад", pressed to leave). The
    // headless platform does not activate a window shown a second time, so
    // what is read is the window's own focus, which its activation gives to
    // the keyboard (the atspi test sees that on a real desktop).
    void openingFocusesTheAnswer_data() { addEachWindow(); }
    void openingFocusesTheAnswer()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        open(ex);
        QVERIFY2(focusOnAnswer(ex), qPrintable(focusPath()));
        QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!widgetOf(ex)->isVisible());
        mainWindow()->findChild<QAction *>(windowOf(ex).menu)->trigger();
        QVERIFY(widgetOf(ex)->isVisible());
        QCOMPARE(widgetOf(ex)->focusWidget(), answerInput(ex));
    }

    // Escape is "Назад": from the answer before a check, and from the verdict
    // after one; the next opening is a new, clean task.
    void escapeGoesBack_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("answered");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s unchecked", kNames[i]) << i << false;
            QTest::addRow("%s after check", kNames[i]) << i << true;
        }
    }
    void escapeGoesBack()
    {
        QFETCH(int, which);
        QFETCH(bool, answered);
        const Ex ex = Ex(which);
        mainWindow()->findChild<QAction *>("N11")->trigger();  // the determinant calculator screen
        const std::optional<Screen> visible = visibleScreen();
        OPEN_FIXED(ex);
        if (answered) {
            typeAnswer(ex, asTexts(fixedTask(ex).answer));
            check(ex);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!widgetOf(ex)->isVisible());
        QVERIFY(mainWindow()->isVisible());
        QCOMPARE(visibleScreen(), visible);
        open(ex);
        QVERIFY(inTaskShown(ex));
        QVERIFY(answerEmpty(ex));
        VERIFY_NO_STRAY_BOX();
    }

    // The verdict a check shows takes the focus, so that a screen reader says
    // it at once; Tab goes on from it to a live control.
    void verdictTakesTheFocus_data()
    {
        addWindowColumn();
        QTest::addColumn<bool>("right");
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s right", kNames[i]) << i << true;
            QTest::addRow("%s one off", kNames[i]) << i << false;
        }
    }
    void verdictTakesTheFocus()
    {
        QFETCH(int, which);
        QFETCH(bool, right);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        IntMatrix typed = fixedTask(ex).answer;
        if (!right)
            typed[0][0] += 1;
        typeAnswer(ex, asTexts(typed));
        check(ex);
        auto *verdict = in<QLabel>(ex, right ? windowOf(ex).right : windowOf(ex).wrong);
        QVERIFY2(QApplication::focusWidget() == verdict, qPrintable(focusPath()));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(verdict);
        // A wrong one goes on with how many cells are wrong (answerReachableAfterCheck).
        QVERIFY2(a->text(QAccessible::Name)
                     .startsWith(right ? QStringLiteral("Все правильно!")
                                       : QStringLiteral("У вас ошибка!")),
                 qPrintable(a->text(QAccessible::Name)));
        QVERIFY(a->state().focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next != verdict);
        QVERIFY2(next && next->isVisible() && next->isEnabled() && next->window() == widgetOf(ex),
                 qPrintable(focusPath()));
        VERIFY_NO_STRAY_BOX();
    }

    // A screen reader hears each window as a dialog named by its caption and
    // its topic; the caption on the screen stays "Проверь себя".
    void windowNamedByTopic_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("name");
        QTest::newRow("Prov1") << 0 << "Проверь себя: умножение матрицы на число";
        QTest::newRow("Form2") << 1 << "Проверь себя: сложение двух матриц";
        QTest::newRow("Form3") << 2 << "Проверь себя: умножение двух матриц";
        QTest::newRow("Form4") << 3 << "Проверь себя: вычитание двух матриц";
        QTest::newRow("Form5") << 4 << "Проверь себя: определитель матрицы";
    }
    void windowNamedByTopic()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QWidget *w = widgetOf(Ex(which));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(a->role(), QAccessible::Dialog);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(w->windowTitle(), QStringLiteral("Проверь себя"));
    }

    // The determinant's two boxes are told apart by whose answer each holds,
    // and the correct one is read whole: its text one run of the whole value
    // (a screen reader joining Qt's own runs read "-78"), its description,
    // made as it takes the focus, the working that ends in the value.
    void determinantBoxes()
    {
        const Ex ex = Ex::Determinant;
        OPEN_FIXED(ex);
        auto *yours = QAccessible::queryAccessibleInterface(in<QLineEdit>(ex, "Edit18"));
        auto *correct = QAccessible::queryAccessibleInterface(in<QLineEdit>(ex, "Edit1"));
        QCOMPARE(yours->text(QAccessible::Name), QStringLiteral("ваш ответ"));
        QCOMPARE(correct->text(QAccessible::Name), QStringLiteral("правильный ответ"));
        typeAnswer(ex, {{"5"}});
        check(ex);
        QAccessibleTextInterface *text = correct->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("-782"));
        int start = -1, end = -1;
        text->attributes(3, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
        QTest::mouseClick(in<QLineEdit>(ex, "Edit1"), Qt::LeftButton);
        QVERIFY2(describesValue(correct->text(QAccessible::Description), QStringLiteral("-782")),
                 qPrintable(correct->text(QAccessible::Description)));
        VERIFY_NO_STRAY_BOX();
    }

    // After a wrong check the answer stays in the Tab order, read-only: Tab
    // from the verdict reaches it, it takes no typing, and walking its cells
    // a screen reader hears the wrong one with ", неверно" (the determinant's
    // box has "неверно" as its description). The wrong verdict tells how many
    // cells are wrong; a read-only box comes into focus unselected.
    void answerReachableAfterCheck_data() { addEachWindow(); }
    void answerReachableAfterCheck()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        const Window &w = windowOf(ex);
        OPEN_FIXED(ex);
        IntMatrix typed = fixedTask(ex).answer;
        const int rows = int(typed.size()), cols = int(typed[0].size());
        typed[size_t(rows - 1)][size_t(cols - 1)] += 1;
        typeAnswer(ex, asTexts(typed));
        check(ex);
        auto *verdict = in<QLabel>(ex, w.wrong);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(verdict));
        QCOMPARE(verdict->text(), QStringLiteral("У вас ошибка!"));  // shown without the count
        QCOMPARE(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name),
                 ex == Ex::Determinant
                     ? QStringLiteral("У вас ошибка!")
                     : QStringLiteral("У вас ошибка! Неверных клеток: 1 из %1.").arg(rows * cols));

        QWidget *answer = answerInput(ex);
        for (int i = 0; i < 8 && QApplication::focusWidget() != answer; ++i) {
            const bool onGrid = qobject_cast<StringGrid *>(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            onGrid ? Qt::ControlModifier : Qt::NoModifier);
        }
        QVERIFY2(QApplication::focusWidget() == answer, qPrintable(focusPath()));
        if (ex == Ex::Determinant) {
            auto *box = in<QLineEdit>(ex, "Edit18");
            QVERIFY(box->isReadOnly());
            QVERIFY(!box->hasSelectedText());
            QCOMPARE(box->accessibleDescription(), QStringLiteral("неверно"));
            const QString before = box->text();
            QTest::keyClicks(box, QStringLiteral("7"));
            QCOMPARE(box->text(), before);
            // On to the correct answer, read-only too: unselected as well.
            QTest::keyClick(box, Qt::Key_Tab);
            auto *correct = in<QLineEdit>(ex, "Edit1");
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(correct));
            QVERIFY(!correct->hasSelectedText());
        } else {
            auto *grid = in<StringGrid>(ex, w.answer);
            QVERIFY(grid->isReadOnly());
            const QString before = grid->text({0, 0});
            clickCell(grid, {0, 0});
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            QCOMPARE(grid->text({0, 0}), before);
            // Tab walks the cells to the wrong one, the last.
            for (int i = 1; i < rows * cols; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(grid->currentIndex(), grid->model()->index(rows - 1, cols - 1));
            QCOMPARE(grid->accessibleDescription(),
                     QStringLiteral("строка %1, столбец %2: %3, неверно")
                         .arg(rows)
                         .arg(cols)
                         .arg(typed[size_t(rows - 1)][size_t(cols - 1)]));
        }
        VERIFY_NO_STRAY_BOX();
    }

    // A wrong answer that a known slip gives names the slip under the
    // verdict, in the label "Что не так" and in the verdict's description,
    // with one wrong cell worked out; a right answer and a slip of one cell
    // show no line. The lines are worked by hand from the fixed tasks.
    void slipUnderTheVerdict_data()
    {
        addWindowColumn();
        QTest::addColumn<QList<QStringList>>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");  // the verdict's description, for a voice
        auto u = [](const char *s) { return QString::fromUtf8(s); };
        // 6 + a[i][j] instead of 6·a[i][j]
        QTest::newRow("Prov1 k added")
            << 0 << QList<QStringList>{{"11", "16", "35"}, {"35", "30", "36"}}
            << u("Похоже, вы прибавили k к элементам, а их нужно умножить на k. "
                 "c₁₁ = k·a₁₁ = 6·5 = 30")
            << u("Похоже, вы прибавили ка к элементам, а их нужно умножить на ка. "
                 "цэ 1 1 равно ка умножить на а 1 1 равно 6 умножить на 5 равно 30");
        QTest::newRow("Form2 right")
            << 1 << QList<QStringList>{{"35", "39", "53"}, {"78", "30", "37"}} << QString()
            << QString();
        QTest::newRow("Form2 one cell off")
            << 1 << QList<QStringList>{{"35", "39", "53"}, {"78", "31", "37"}} << QString()
            << QString();
        // 5·48, 10·29 / 29·1, 24·27
        QTest::newRow("Form3 element by element")
            << 2 << QList<QStringList>{{"240", "290"}, {"29", "648"}}
            << u("Похоже, вы перемножили соответствующие элементы. c₁₁ — сумма произведений "
                 "1-й строки A на 1-й столбец B: 5·48 + 10·1 + 29·10 = 540")
            << u("Похоже, вы перемножили соответствующие элементы. цэ 1 1 — сумма произведений "
                 "1-й строки а на 1-й столбец бэ: 5 умножить на 48 плюс 10 умножить на 1 плюс "
                 "29 умножить на 10 равно 540");
        QTest::newRow("Form4 B − A")
            << 3 << QList<QStringList>{{"4", "-19"}, {"-6", "-1"}, {"-6", "-21"}, {"16", "3"}}
            << u("Похоже, вы вычли A из B, а не B из A. c₁₁ = a₁₁ − b₁₁ = 29 − 33 = −4")
            << u("Похоже, вы вычли а из бэ, а не бэ из а. цэ 1 1 равно а 1 1 минус бэ 1 1 равно "
                 "29 минус 33 равно минус 4");
        // 40·17·4 + 42·26·1 + 30·38·23 − 30·17·1 − 42·38·4 − 40·26·23
        //   = 2720 + 1092 + 26220 − 510 − 6384 − 23920 = −782
        const QString triangles = u("det A = 40·17·4 + 42·26·1 + 30·38·23 − 30·17·1 − 42·38·4 "
                                    "− 40·26·23 = −782");
        const QString trianglesSaid =
            u("определитель а равно 40 умножить на 17 умножить на 4 плюс 42 умножить на 26 "
              "умножить на 1 плюс 30 умножить на 38 умножить на 23 минус 30 умножить на 17 "
              "умножить на 1 минус 42 умножить на 38 умножить на 4 минус 40 умножить на 26 "
              "умножить на 23 равно минус 782");
        QTest::newRow("Form5 main diagonal")
            << 4 << QList<QStringList>{{"2720"}}
            << u("Похоже, вы перемножили только элементы главной диагонали. ") + triangles
            << u("Похоже, вы перемножили только элементы главной диагонали. ") + trianglesSaid;
        QTest::newRow("Form5 sign")
            << 4 << QList<QStringList>{{"782"}}
            << u("Похоже, у вас перепутан знак определителя. ") + triangles
            << u("Похоже, у вас перепутан знак определителя. ") + trianglesSaid;
        QTest::newRow("Form5 no slip of the list")
            << 4 << QList<QStringList>{{"5"}} << QString() << QString();
    }
    void slipUnderTheVerdict()
    {
        QFETCH(int, which);
        QFETCH(QList<QStringList>, typed);
        QFETCH(QString, line);
        QFETCH(QString, said);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        typeAnswer(ex, typed);
        check(ex);
        const bool right = typed == asTexts(fixedTask(ex).answer);
        auto *verdict = in<QLabel>(ex, right ? windowOf(ex).right : windowOf(ex).wrong);
        QVERIFY(verdict->isVisible());
        QLabel *slip = nullptr;
        for (QLabel *l : widgetOf(ex)->findChildren<QLabel *>())
            if (l->accessibleName() == QStringLiteral("Что не так"))
                slip = l;
        QVERIFY(slip);
        QCOMPARE(slip->isVisible(), !line.isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Description),
                 said);
        if (!line.isEmpty()) {
            QCOMPARE(slip->text(), line);
            // Whole, inside the window, over no other control.
            QVERIFY2(slip->heightForWidth(slip->width()) <= slip->height(),
                     qPrintable(QStringLiteral("%1 of %2")
                                    .arg(slip->heightForWidth(slip->width()))
                                    .arg(slip->height())));
            QVERIFY(widgetOf(ex)->rect().contains(slip->geometry()));
            for (QWidget *other : widgetOf(ex)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != slip && other->isVisible() && !other->inherits("KeyHint"))
                    QVERIFY2(!other->geometry().intersects(slip->geometry()),
                             qPrintable(other->objectName()));
        }
        // The next opening starts without it.
        QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        open(ex);
        QVERIFY(!slip->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(in<QLabel>(ex, windowOf(ex).wrong))
                     ->text(QAccessible::Description),
                 QString());
        VERIFY_NO_STRAY_BOX();
    }

    // The longest line a slip gives over many tasks drawn as the window
    // draws them, each slip of the kind applied, fits the place under the
    // verdict whole.
    void longestSlipFits_data() { addEachWindow(); }
    void longestSlipFits()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        open(ex);
        rnd::Generator g;
        QString longest;
        for (int n = 0; n < 300; ++n) {
            mistakes::Task t;
            switch (ex) {
            case Ex::Scalar: {
                const auto d = tasks::makeScalar(g);
                t = {mistakes::Kind::Scalar, d.a, {}, d.k};
                break;
            }
            case Ex::Sum:
            case Ex::Difference: {
                const auto d = tasks::makePair(g);
                t = {ex == Ex::Sum ? mistakes::Kind::Sum : mistakes::Kind::Difference, d.a, d.b, 0};
                break;
            }
            case Ex::Product: {
                const auto d = tasks::makeProduct(g);
                t = {mistakes::Kind::Product, d.a, d.b, 0};
                break;
            }
            case Ex::Determinant: {
                const auto d = tasks::makeSquare(g);
                t = {mistakes::Kind::Determinant, d.a, {}, 0};
                break;
            }
            }
            for (mistakes::Rule rule : mistakes::rulesFor(t.kind, int(t.a.size())))
                if (const auto answer = mistakes::mistaken(rule, t))
                    if (const auto slip = mistakes::recognise(t, *answer);
                        slip && slip->line.size() > longest.size())
                        longest = slip->line;
        }
        QVERIFY(!longest.isEmpty());
        QLabel *slip = nullptr;
        for (QLabel *l : widgetOf(ex)->findChildren<QLabel *>())
            if (l->accessibleName() == QStringLiteral("Что не так"))
                slip = l;
        QVERIFY(slip);
        slip->setText(longest);
        QVERIFY2(slip->heightForWidth(slip->width()) <= slip->height(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3")
                                .arg(longest)
                                .arg(slip->heightForWidth(slip->width()))
                                .arg(slip->height())));
        slip->clear();
    }

    // After a wrong check, Tab pressed from the verdict as a pupil presses it
    // comes into the pupil's grid at its first wrong cell, read with its row,
    // column and "неверно", and walks on through the grid cell by cell (it
    // used to come in at the last cell typed and leave at once).
    void tabFromVerdictReachesTheWrongCell_data()
    {
        addWindowColumn();
        for (int i = 0; i < 4; ++i)
            QTest::newRow(kNames[i]) << i;
    }
    void tabFromVerdictReachesTheWrongCell()
    {
        QFETCH(int, which);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        IntMatrix typed = fixedTask(ex).answer;
        const int rows = int(typed.size()), cols = int(typed[0].size());
        typed[0][1] += 1;
        typed[size_t(rows - 1)][size_t(cols - 1)] += 1;
        typeAnswer(ex, asTexts(typed));
        check(ex);
        QCOMPARE(QApplication::focusWidget(), in<QWidget>(ex, windowOf(ex).wrong));
        auto *grid = in<StringGrid>(ex, windowOf(ex).answer);
        for (int i = 0; i < 40 && QApplication::focusWidget() != grid; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == grid, qPrintable(focusPath()));
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
        auto said = [&](int i, int j) {
            const bool wrong = (i == 0 && j == 1) || (i == rows - 1 && j == cols - 1);
            return QStringLiteral("строка %1, столбец %2: %3%4")
                .arg(i + 1)
                .arg(j + 1)
                .arg(typed[size_t(i)][size_t(j)])
                .arg(wrong ? QStringLiteral(", неверно") : QString());
        };
        QCOMPARE(grid->accessibleDescription(), said(0, 1));
        for (int n = 2; n < rows * cols; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
            QCOMPARE(grid->currentIndex(), grid->model()->index(n / cols, n % cols));
            QCOMPARE(grid->accessibleDescription(), said(n / cols, n % cols));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        VERIFY_NO_STRAY_BOX();
    }

    // "Как получено?" on a cell of the pupil's grid opens "Решение" with how
    // that cell is obtained, and for a wrong one what the pupil has there.
    void explainedPupilsCell_data()
    {
        addWindowColumn();
        QTest::addColumn<QString>("right");  // c11, typed right
        QTest::addColumn<QString>("wrong");  // the last cell, typed one more
        auto u = [](const char *s) { return QString::fromUtf8(s); };
        QTest::newRow("Prov1") << 0 << u("c11 = k·a11 = 6·5 = 30")
                               << u("c23 = k·a23 = 6·30 = 180\nу вас: 181");
        QTest::newRow("Form2") << 1 << u("c11 = a11 + b11 = 30 + 5 = 35")
                               << u("c23 = a23 + b23 = 27 + 10 = 37\nу вас: 38");
        QTest::newRow("Form3") << 2
                               << u("c11 = a11·b11 + a12·b21 + a13·b31 = 5·48 + 10·1 + 29·10 = "
                                    "240 + 10 + 290 = 540")
                               << u("c22 = a21·b12 + a22·b22 + a23·b32 = 29·29 + 24·27 + 30·6 = "
                                    "841 + 648 + 180 = 1669\nу вас: 1670");
        QTest::newRow("Form4") << 3 << u("c11 = a11 − b11 = 29 − 33 = −4")
                               << u("c42 = a42 − b42 = 3 − 6 = −3\nу вас: −2");
    }
    void explainedPupilsCell()
    {
        QFETCH(int, which);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        const Ex ex = Ex(which);
        OPEN_FIXED(ex);
        IntMatrix typed = fixedTask(ex).answer;
        const int rows = int(typed.size()), cols = int(typed[0].size());
        typed[size_t(rows - 1)][size_t(cols - 1)] += 1;
        typeAnswer(ex, asTexts(typed));
        check(ex);
        SolutionWindow *solution = windowSet->solutionWindow();
        auto shown = [solution] { return solution->plainText().replace(QChar(0x2028), '\n'); };
        auto *grid = in<StringGrid>(ex, windowOf(ex).answer);
        clickCell(grid, {rows - 1, cols - 1});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(chooseFromOpenMenu(QStringLiteral("Как получено?")));
        QTRY_VERIFY(solution->isVisible());
        QCOMPARE(shown(), wrong);
        // Open, it follows the current cell.
        clickCell(grid, {0, 0});
        QCOMPARE(shown(), right);
        QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        QVERIFY(!solution->isVisible());
        VERIFY_NO_STRAY_BOX();
    }

    // Tab goes through the live controls in the window's order; a grid is
    // left with Ctrl+Tab, since its Tab walks its cells.
    void tabOrder_data()
    {
        addWindowColumn();
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Prov1") << 0 << QStringList{"StringGrid1", "BitBtn1", "BitBtn2"};
        QTest::newRow("Form2") << 1 << QStringList{"StringGrid2", "BitBtn1", "BitBtn2"};
        QTest::newRow("Form3") << 2 << QStringList{"StringGrid2", "BitBtn1", "BitBtn2"};
        QTest::newRow("Form4") << 3 << QStringList{"StringGrid2", "BitBtn1", "BitBtn2"};
        QTest::newRow("Form5") << 4 << QStringList{"Edit18", "BitBtn2", "BitBtn1"};
    }
    void tabOrder()
    {
        QFETCH(int, which);
        QFETCH(QStringList, order);
        const Ex ex = Ex(which);
        open(ex);
        QTest::mouseClick(in<QPushButton>(ex, "BitBtn2"), Qt::LeftButton);
        open(ex);
        QTest::mouseClick(in<QWidget>(ex, order.first().toLatin1()), Qt::LeftButton, {},
                          QPoint(3, 3));
        QWidget *window = in<QWidget>(ex, order.first().toLatin1())->window();
        for (int i = 1; i <= order.size(); ++i) {
            const bool onGrid = qobject_cast<StringGrid *>(window->focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            onGrid ? Qt::ControlModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
        }
    }
};

ZELGARIN_UITEST_MAIN(TestExercises)
#include "tst_exercises.moc"
