// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded storm of random user events over every window and screen: clicks on
// buttons, radio buttons, menu items, fields and cells, typed keys, pasted
// hostile texts and closed secondary windows. After each event the program must
// still stand: no crash, no escaped exception, the event handled within a
// bound, only the program's own message boxes, exactly one screen. From time to
// time a known matrix is typed in with real keys and its result compared with
// values computed here.
//
// The storm knows no window by name: it walks the widgets (storm_harness.h).
// Only the table of operations for the data check names controls; its
// expected values come from exact arithmetic (storm_reference.h, checked by
// tst_storm_reference).
//
// ZELGARIN_STORM_SEED (a number, or "random"), ZELGARIN_STORM_EVENTS,
// ZELGARIN_STORM_BOUND_MS (the longest an event may take) and
// ZELGARIN_STORM_CHECK_EVERY (events between data checks) replay or lengthen a
// run, ZELGARIN_STORM_TRACE lists every event; `make storm` runs a long one.
// A crash names its event; under UBSan only with UBSAN_OPTIONS=abort_on_error=1,
// as `make storm` sets it.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyleHints>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

#include "core/workspace.h"
#include "shell/mainwindow.h"
#include "storm_harness.h"
#include "storm_reference.h"
#include "testenv.h"
#include "uitest.h"
#include "widgets/stringgrid.h"

using namespace storm;

namespace {

const quint64 kSeed = envNumber("ZELGARIN_STORM_SEED", 20261222);
const quint64 kEvents = envNumber("ZELGARIN_STORM_EVENTS", 20000);
const quint64 kBoundMs = envNumber("ZELGARIN_STORM_BOUND_MS", 10000);
const quint64 kCheckEvery = std::max<quint64>(1, envNumber("ZELGARIN_STORM_CHECK_EVERY", 400));
const bool kTrace = qEnvironmentVariableIsSet("ZELGARIN_STORM_TRACE");  // every event, as it starts

// The test library stops a test function after five minutes; a long storm
// gets 60 ms an event (it takes about 4 under the sanitizers) and at least
// 25 minutes, for slow machines.
[[maybe_unused]] const bool kTimeoutSet = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max<quint64>(1500000, kEvents * 60)));
    return true;
}();

const QString kAppTitle = QString::fromUtf8(app::kTitleUtf8);

// The boxes the program may show: its three user-error messages, titled
// "Error", and the default handler's conversion and range messages, titled
// with the application title and ending in a full stop.
bool isProgramBox(const SeenBox &box)
{
    static const QStringList userErrors = {kEmpty, QStringLiteral("Введите корректные данные"),
                                           QStringLiteral("Ошибка ввода данных")};
    static const QRegularExpression uncaught(
        QStringLiteral(
            "\\A('.*' is not a valid (integer|floating point) value|Range check error)\\.\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    if (box.icon != QMessageBox::Critical)
        return false;
    if (box.title == QStringLiteral("Error"))
        return userErrors.contains(box.text);
    return box.title == kAppTitle && uncaught.match(box.text).hasMatch();
}

// Pasted texts that no filter checks: blanks, signs, exponents, numbers out of
// range, other scripts' digits, blocks copied from a spreadsheet, NUL.
QStringList hostileTexts()
{
    return {QString(),
            QStringLiteral("-"),
            QStringLiteral(","),
            QStringLiteral("1,2,3"),
            QStringLiteral("1-2"),
            QStringLiteral(" 5"),
            QStringLiteral("+5"),
            QStringLiteral("1e5"),
            QStringLiteral("-5"),
            QStringLiteral("-1"),
            QStringLiteral("99999999999"),
            QStringLiteral("2147483648"),
            QStringLiteral("-2147483649"),
            QString(10000, u'7'),
            QStringLiteral("٣"),
            QStringLiteral("１２"),
            QStringLiteral("߃"),
            QStringLiteral("೩٤"),
            QStringLiteral("1\t2\t3\n4\t5\t6\n"),
            QStringLiteral("1,5\t-2\r\n3\t4"),
            QStringLiteral("12") + QChar(0) + QStringLiteral("3"),
            QString(QChar(0)),
            QStringLiteral("1,79769313486232E308"),
            QStringLiteral("-1,79769313486233E308"),
            QStringLiteral("4,94065645841247E-324"),
            QStringLiteral("1E-5"),
            QStringLiteral("-0"),
            QStringLiteral("007"),
            QStringLiteral("0,0001"),
            QStringLiteral("Зелгарин"),
            QStringLiteral("'%s'"),
            QStringLiteral("NAN"),
            QStringLiteral("INF"),
            QStringLiteral("\r\n"),
            QStringLiteral("1.5"),
            QStringLiteral("0x10")};
}

QList<Key> keyTable()
{
    QList<Key> keys;
    for (char c = '0'; c <= '9'; ++c)
        for (int weight = 0; weight < 4; ++weight)
            keys.append({Qt::Key(Qt::Key_0 + (c - '0')), QString(QChar(c))});
    for (int weight = 0; weight < 4; ++weight) {
        keys.append({Qt::Key_Minus, QStringLiteral("-")});
        keys.append({Qt::Key_Comma, QStringLiteral(",")});
    }
    keys.append({Qt::Key_Period, QStringLiteral(".")});
    keys.append({Qt::Key_Space, QStringLiteral(" ")});
    keys.append({Qt::Key_Plus, QStringLiteral("+")});
    for (char c : {'a', 'e', 'E', 'x', 'z'})
        keys.append({Qt::Key(Qt::Key_A + (QChar(c).toUpper().unicode() - 'A')), QString(QChar(c))});
    for (const QChar c : QStringLiteral("абвВяЁ"))
        keys.append({Qt::Key(c.toUpper().unicode()), QString(c)});
    keys.append({Qt::Key_Backspace, QStringLiteral("\b")});
    keys.append({Qt::Key_Backspace, QStringLiteral("\b")});
    keys.append({Qt::Key_Return, QStringLiteral("\r")});
    keys.append({Qt::Key_Enter, QStringLiteral("\r")});
    keys.append({Qt::Key_Escape, QString(QChar(27))});
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                      Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_F2})
        keys.append({k, QString()});
    return keys;
}

class Rng {
public:
    explicit Rng(quint64 seed) : engine_(seed) {}
    int below(int n) { return n <= 0 ? 0 : int(engine_() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T &pick(const QList<T> &list)
    {
        return list[below(int(list.size()))];
    }

    // A matrix element as a pupil may type it, with the value it stands for:
    // up to two decimals, sometimes with leading or trailing zeros, a leading
    // comma, or a minus on zero.
    std::pair<QString, Decimal> element()
    {
        const int scale = below(3);
        qint64 units = below(scale == 0 ? 1000 : 100000);
        const bool negative = chance(35);
        Decimal d{negative ? -units : units, scale};
        QString text = Decimal{units, scale}.text();
        if (scale > 0 && !text.contains(u',') && chance(50))
            text += QStringLiteral(",") + QString(scale, u'0');
        else if (text.contains(u',') && chance(20))
            text += QStringLiteral("0");
        if (text.startsWith(QStringLiteral("0,")) && chance(40))
            text.remove(0, 1);
        else if (chance(10))
            text.prepend(QStringLiteral("00"));
        if (negative || (units == 0 && chance(20)))
            text.prepend(u'-');
        return {text, d};
    }

    // A whole number as typed, sometimes with leading zeros; non-negative
    // where the grid takes digits only.
    std::pair<QString, Decimal> integer(int below_, bool signedToo)
    {
        const qint64 v = below(below_);
        const bool negative = signedToo && chance(35);
        QString text = QString::number(v);
        if (chance(10))
            text.prepend(QStringLiteral("0"));
        if (negative)
            text.prepend(u'-');
        return {text, Decimal{negative ? -v : v, 0}};
    }

private:
    std::mt19937_64 engine_;
};

// One row of the data check: an operation whose screen computes, the typed
// task and the cells expected from it.
struct TypedGrid {
    const char *grid;
    QList<QStringList> cells;  // rows of cell texts as typed
};

struct ExpectedCells {
    const char *window;   // object name of the window that shows the result
    const char *control;  // a grid, or a single field
    QList<QStringList> cells;
};

struct Task {
    QList<std::pair<const char *, QString>> fields;  // in the order typed
    const char *createButton;
    QList<TypedGrid> grids;
    const char *resultButton;
    QList<ExpectedCells> results;
    // What the workspace holds afterwards; returns a complaint, or nothing.
    std::function<QString()> workspace;
};

struct Operation {
    const char *name;
    const char *menuItem;  // object name of the menu item that opens its screen
    std::function<Task(Rng &)> make;
};

// Dimensions that fit one screenful mostly, and sometimes need scrolling.
int dimension(Rng &rng) { return rng.chance(85) ? 1 + rng.below(5) : 6 + rng.below(9); }

// Matrix times a whole number: every cell is k times the typed element.
Task scalarTask(Rng &rng)
{
    const int rows = dimension(rng);
    const int cols = dimension(rng);
    const int k = rng.chance(10) ? 0 : rng.below(rng.chance(50) ? 10 : 1000);
    TypedGrid input{"StringGrid1", {}};
    ExpectedCells result{"Form1", "StringGrid2", {}};
    for (int i = 0; i < rows; ++i) {
        QStringList typed, expected;
        for (int j = 0; j < cols; ++j) {
            const auto [text, value] = rng.element();
            typed << text;
            expected << (value * Decimal{k, 0}).text();
        }
        input.cells << typed;
        result.cells << expected;
    }
    const QString kText = (rng.chance(15) ? "0" : "") + QString::number(k);
    return {{{"Edit1", QString::number(cols)}, {"Edit2", QString::number(rows)}, {"Edit3", kText}},
            "BitBtn25",
            {input},
            "BitBtn26",
            {result},
            [=]() -> QString {
                if (workspace().rows != rows || workspace().cols != cols || workspace().factor != k)
                    return QStringLiteral("workspace holds m %1, n %2, k %3")
                        .arg(workspace().rows)
                        .arg(workspace().cols)
                        .arg(workspace().factor);
                for (int i = 0; i < rows; ++i)
                    for (int j = 0; j < cols; ++j)
                        if (const QString held = workspace().a(i, j).toExactString();
                            held != result.cells[i][j])
                            return QStringLiteral("a[%1][%2] is %3, expected %4")
                                .arg(i)
                                .arg(j)
                                .arg(held, result.cells[i][j]);
                return {};
            }};
}

using Cells = QList<QList<std::pair<QString, Decimal>>>;

// rows x cols elements drawn by `draw`.
Cells drawCells(int rows, int cols, const std::function<std::pair<QString, Decimal>()> &draw)
{
    Cells out;
    for (int i = 0; i < rows; ++i) {
        QList<std::pair<QString, Decimal>> row;
        for (int j = 0; j < cols; ++j)
            row << draw();
        out << row;
    }
    return out;
}

TypedGrid typed(const char *grid, const Cells &cells)
{
    TypedGrid t{grid, {}};
    for (const auto &row : cells) {
        QStringList texts;
        for (const auto &e : row)
            texts << e.first;
        t.cells << texts;
    }
    return t;
}

ExpectedCells expected(const char *window, const char *control, int rows, int cols,
                       const std::function<Decimal(int, int)> &value)
{
    ExpectedCells e{window, control, {}};
    for (int i = 0; i < rows; ++i) {
        QStringList row;
        for (int j = 0; j < cols; ++j)
            row << value(i, j).text();
        e.cells << row;
    }
    return e;
}

std::function<QString()> dimensions(int rows, int cols)
{
    return [=]() -> QString {
        if (workspace().rows != rows || workspace().cols != cols)
            return QStringLiteral("workspace holds m %1, n %2")
                .arg(workspace().rows)
                .arg(workspace().cols);
        return {};
    };
}

// A and B of one size, added or subtracted in their result window. The sum's A
// takes digits only.
Task elementwiseTask(Rng &rng, bool sum)
{
    const int rows = dimension(rng), cols = dimension(rng);
    const Cells a =
        drawCells(rows, cols, [&] { return sum ? rng.integer(1000, false) : rng.element(); });
    const Cells b = drawCells(rows, cols, [&] { return rng.element(); });
    const char *cf = sum ? "Edit10" : "Edit15";
    const char *rf = sum ? "Edit11" : "Edit16";
    return {{{cf, QString::number(cols)}, {rf, QString::number(rows)}},
            sum ? "BitBtn40" : "BitBtn53",
            {typed(sum ? "StringGrid6" : "StringGrid10", a),
             typed(sum ? "StringGrid7" : "StringGrid11", b)},
            sum ? "BitBtn39" : "BitBtn55",
            {expected(sum ? "Formsum" : "Formrazn", "StringGrid7", rows, cols,
                      [&](int i, int j) {
                          return sum ? a[i][j].second + b[i][j].second
                                     : a[i][j].second + -b[i][j].second;
                      })},
            dimensions(rows, cols)};
}

Task sumTask(Rng &rng) { return elementwiseTask(rng, true); }
Task differenceTask(Rng &rng) { return elementwiseTask(rng, false); }

// m x n times n x p; whole numbers keep every sum exact in doubles.
Task productTask(Rng &rng)
{
    const int m = dimension(rng), n = dimension(rng), p = dimension(rng);
    const Cells a = drawCells(m, n, [&] { return rng.integer(1000, true); });
    const Cells b = drawCells(n, p, [&] { return rng.integer(1000, true); });
    return {{{"Edit13", QString::number(m)},
             {"Edit12", QString::number(n)},
             {"Edit14", QString::number(p)}},
            "BitBtn45",
            {typed("StringGrid8", a), typed("StringGrid9", b)},
            "BitBtn46",
            {expected("Formpro", "StringGrid7", m, p,
                      [&](int i, int j) {
                          Decimal s;
                          for (int k = 0; k < n; ++k)
                              s = s + a[i][k].second * b[k][j].second;
                          return s;
                      })},
            dimensions(m, n)};
}

Task transposeTask(Rng &rng)
{
    const int rows = dimension(rng), cols = dimension(rng);
    const Cells a = drawCells(rows, cols, [&] { return rng.element(); });
    return {{{"Edit8", QString::number(cols)}, {"Edit9", QString::number(rows)}},
            "BitBtn35",
            {typed("StringGrid4", a)},
            "BitBtn32",
            {expected("Form1", "StringGrid5", cols, rows,
                      [&](int i, int j) { return a[j][i].second; })},
            dimensions(rows, cols)};
}

Task minMaxTask(Rng &rng)
{
    const int rows = dimension(rng), cols = dimension(rng);
    const Cells a = drawCells(rows, cols, [&] { return rng.element(); });
    Decimal lo = a[0][0].second, hi = lo;
    for (const auto &row : a)
        for (const auto &e : row) {
            if (e.second < lo)
                lo = e.second;
            if (hi < e.second)
                hi = e.second;
        }
    return {{{"Edit4", QString::number(cols)}, {"Edit5", QString::number(rows)}},
            "BitBtn30",
            {typed("StringGrid3", a)},
            "BitBtn29",
            {{"Form1", "Edit6", {{lo.text()}}}, {"Form1", "Edit7", {{hi.text()}}}},
            dimensions(rows, cols)};
}

Task determinantTask(Rng &rng)
{
    const int order = 1 + rng.below(5);
    const Cells a = drawCells(order, order, [&] { return rng.integer(100, true); });
    QList<QList<qint64>> values;
    for (const auto &row : a) {
        QList<qint64> r;
        for (const auto &e : row)
            r << e.second.units;
        values << r;
    }
    return {{{"Edit17", QString::number(order)}},
            "BitBtn63",
            {typed("StringGrid12", a)},
            "BitBtn64",
            {{"Form1", "Edit18", {{QString::number(exactDet(values))}}}},
            [=]() -> QString {
                if (workspace().cols != order)
                    return QStringLiteral("workspace holds n %1").arg(workspace().cols);
                return {};
            }};
}

// One row per operation whose result step computes; others join as they do.
const QList<Operation> &operations()
{
    static const QList<Operation> table = {
        {"matrix times a number", "N5", scalarTask},
        {"minimum and maximum", "N6", minMaxTask},
        {"transposition", "N7", transposeTask},
        {"sum", "N8", sumTask},
        {"product", "N9", productTask},
        {"difference", "N10", differenceTask},
        {"determinant", "N11", determinantTask},
    };
    return table;
}

}  // namespace

class TestStorm : public QObject {
    Q_OBJECT

    Rng rng_{kSeed};
    quint64 event_ = 0;
    QString doing_;
    // The user's actions in the event now: a form filled field by field is
    // one event of several, and the time bound holds for each of them.
    int actions_ = 1;
    QStringList recent_;
    std::optional<PlatformNoiseFilter> noiseFilter_;  // while the storm runs
    QMap<QString, int> coverage_;
    QMap<QString, int> kinds_;
    qint64 slowestMs_ = 0;
    QString slowest_;
    int dataChecks_ = 0;
    QMap<QString, int> boxes_;  // answered boxes by text, the quoted part left out

    QString where() const
    {
        if (mainWindow()->isVisible()) {
            for (QWidget *s : screens())
                if (s->isVisibleTo(mainWindow()))
                    return "Form1/" + s->objectName();
            return QStringLiteral("Form1/no screen");
        }
        for (QWidget *w : visibleProgramWindows())
            return w->objectName();
        return QStringLiteral("no window");
    }

    QByteArray failure(const QString &problem) const
    {
        return QStringLiteral("storm seed %1, event %2 (%3): %4\n  replay: ZELGARIN_STORM_SEED=%1 "
                              "ZELGARIN_STORM_EVENTS=%5\n  last events:\n    %6")
            .arg(kSeed)
            .arg(event_)
            .arg(doing_, problem)
            .arg(event_ + 1)
            .arg(recent_.join("\n    "))
            .toUtf8();
    }

    void setCrashContext()
    {
        CrashReport::setContext("seed %llu, event %llu: %s (replay with "
                                "ZELGARIN_STORM_SEED=%llu ZELGARIN_STORM_EVENTS=%llu)",
                                kSeed, event_, doing_.left(300).toUtf8().constData(), kSeed,
                                event_ + 1);
    }

    // What the event under way does, for the reports.
    void note(const QString &what)
    {
        doing_ = where() + ": " + what;
        recent_.append(QString::number(event_) + " " + doing_.left(160));
        if (recent_.size() > 15)
            recent_.removeFirst();
        if (kTrace)
            qInfo("%s", qPrintable(recent_.last()));
        setCrashContext();
    }

    // The program's state after an event; returns a complaint, or nothing.
    QString brokenState()
    {
        if (programEnded())
            return QStringLiteral("the program ended");
        for (const SeenBox &box : boxWatch->take()) {
            static const QRegularExpression quoted(QStringLiteral("\\A'.*'"),
                                                   QRegularExpression::DotMatchesEverythingOption);
            ++boxes_[QString(box.text)
                         .replace(quoted, QStringLiteral("'…'"))
                         .replace(QStringLiteral("\r\n"), QStringLiteral(" "))];
            if (!isProgramBox(box))
                return QStringLiteral("a box not of the program: title \"%1\", text \"%2\"")
                    .arg(box.title, box.text.left(300));
        }
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal window stayed open");
        if (QApplication::activePopupWidget())
            return QStringLiteral("a popup stayed open");
        const QList<QWidget *> shown = visibleProgramWindows();
        if (shown.isEmpty())
            return QStringLiteral("no window is visible");
        if (mainWindow()->isVisible()) {
            QStringList visible;
            for (QWidget *s : screens())
                if (s->isVisibleTo(mainWindow()))
                    visible << s->objectName();
            if (visible.size() != 1)
                return QStringLiteral("%1 screens visible: %2")
                    .arg(visible.size())
                    .arg(visible.join(' '));
        }
        // Keys must not reach a control nobody sees.
        if (QWidget *f = QApplication::focusWidget();
            f && f->window()->isVisible() && !f->isVisible())
            return "the focus is on a hidden control: " + ancestry(f);
        return {};
    }

    // Runs one event under the watch of every check.
    void run(const QString &kind, const std::function<QString()> &event)
    {
        ++kinds_[kind];
        ++coverage_[where()];
        doing_ = where() + ": " + kind;
        actions_ = 1;
        setCrashContext();
        QElapsedTimer timer;
        timer.start();
        QString problem;
        try {
            problem = event();
            settle();
        } catch (const std::exception &e) {
            problem = QStringLiteral("an exception escaped: ") + e.what();
        } catch (...) {
            problem = QStringLiteral("an exception escaped");
        }
        const qint64 ms = timer.elapsed();
        if (ms > slowestMs_) {
            slowestMs_ = ms;
            slowest_ = doing_;
        }
        if (problem.isEmpty() && quint64(ms) > kBoundMs * quint64(actions_))
            problem = QStringLiteral("the event took %1 ms (%2 actions)").arg(ms).arg(actions_);
        if (problem.isEmpty())
            problem = brokenState();
        if (!problem.isEmpty())
            QFAIL(failure(problem).constData());
    }

    // Whether the current place has had more than twice its share of events.
    bool crowded() const
    {
        if (!mainWindow()->isVisible() || coverage_.size() < 2)
            return false;
        qint64 all = 0;
        for (int n : coverage_)
            all += n;
        return coverage_.value(where()) * qint64(coverage_.size()) > 2 * all;
    }

    // --- the random events ---

    QWidget *someVisibleWindow() { return rng_.pick(visibleProgramWindows()); }

    QString clickButton()
    {
        QWidget *window = someVisibleWindow();
        const QList<QAbstractButton *> buttons = clickableButtons(window);
        if (buttons.isEmpty())
            return typeKey();
        QAbstractButton *b = rng_.pick(buttons);
        note("click " + b->objectName() + " \"" + b->text() + "\"");
        click(b);
        return {};
    }

    QString clickMenu()
    {
        if (!mainWindow()->isVisible())
            return closeWindow();
        QAction *item = rng_.pick(menuItems());
        note("menu " + item->objectName() + " \"" + item->text() + "\"");
        if (!chooseFromMenu(item))
            return "the menu item " + item->objectName() + " did not fire on a click";
        return {};
    }

    QString clickField()
    {
        QWidget *window = someVisibleWindow();
        const QList<QWidget *> fields = clickableFields(window);
        if (fields.isEmpty())
            return clickButton();
        QWidget *w = rng_.pick(fields);
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            // A cell in view, or anywhere in the viewport.
            const QModelIndex cell = view->model()->index(rng_.below(view->model()->rowCount()),
                                                          rng_.below(view->model()->columnCount()));
            QRect r = view->visualRect(cell).intersected(view->viewport()->rect());
            const QPoint at = r.isEmpty() ? QPoint(rng_.below(view->viewport()->width()),
                                                   rng_.below(view->viewport()->height()))
                                          : r.center();
            note(QStringLiteral("click into %1 at %2,%3")
                     .arg(w->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            click(view->viewport(), at);
        } else {
            note("click into " + w->objectName());
            click(w);
        }
        return {};
    }

    // The widget keys go to; a user first clicks into a window if none has the focus.
    QWidget *keyReceiver()
    {
        QWidget *f = QApplication::focusWidget();
        if (f && f->window()->isVisible())
            return f;
        activate(someVisibleWindow());
        f = QApplication::focusWidget();
        return f ? f : QApplication::activeWindow();
    }

    QString typeKey()
    {
        static const QList<Key> keys = keyTable();
        QWidget *to = keyReceiver();
        if (!to)
            return {};
        Key k = rng_.pick(keys);
        // Enter and Space press a focused button: never a "Выход" or a print button.
        if (isKeptFromStorm(to) &&
            (k.key == Qt::Key_Return || k.key == Qt::Key_Enter || k.key == Qt::Key_Space))
            k = {Qt::Key_Tab, QString()};
        note(QStringLiteral("key %1 \"%2\" to %3")
                 .arg(QKeySequence(k.key).toString(), k.text.toHtmlEscaped(),
                      to->objectName() + " (" + to->metaObject()->className() + ")"));
        sendKey(to, k, k.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return {};
    }

    QString paste()
    {
        static const QStringList texts = hostileTexts();
        QWidget *to = keyReceiver();
        if (!to)
            return {};
        const QString text = rng_.pick(texts);
        QString shown = text.left(40);
        shown.replace(QChar(0), QStringLiteral("\\0"))
            .replace(u'\t', QStringLiteral("\\t"))
            .replace(u'\n', QStringLiteral("\\n"));
        note(QStringLiteral("paste \"%1\"%2 into %3")
                 .arg(shown,
                      text.size() > 40 ? QStringLiteral("... (%1 chars)").arg(text.size())
                                       : QString(),
                      to->objectName() + " (" + to->metaObject()->className() + ")"));
        QGuiApplication::clipboard()->setText(text);
        sendKey(to, {Qt::Key_V, QString(QChar(22))}, Qt::ControlModifier);
        return {};
    }

    // A small number typed into a field, as into a dimension: random keys
    // seldom make one, and without them the steps behind the create buttons,
    // and the grids they show, would hardly be reached.
    QString typeNumber()
    {
        QWidget *window = someVisibleWindow();
        QList<QLineEdit *> fields;
        for (QWidget *w : clickableFields(window))
            if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
                fields << e;
        if (fields.isEmpty())
            return typeKey();
        // One field, or every field of the window, as a user filling a form.
        if (rng_.chance(50))
            fields = {rng_.pick(fields)};
        QStringList what;
        QList<QString> numbers;
        for (QLineEdit *e : fields) {
            numbers << QString::number(1 + rng_.below(rng_.chance(80) ? 4 : 15));
            what << numbers.last() + " into " + e->objectName();
        }
        note("type " + what.join(", "));
        actions_ = int(fields.size());
        for (int f = 0; f < fields.size(); ++f) {
            click(fields[f]);
            pressKey(Qt::Key_End);
            for (int i = 0; i < 3; ++i)
                pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
            typeText(numbers[f]);
        }
        if (fields.size() > 1)
            clickButtonBeside(fields.first());
        return {};
    }

    // A form filled, a user presses one of its buttons.
    void clickButtonBeside(QWidget *w)
    {
        QList<QAbstractButton *> beside;
        for (QAbstractButton *b : clickableButtons(w->window()))
            if (b->parentWidget() == w->parentWidget())
                beside << b;
        if (beside.isEmpty())
            return;
        QAbstractButton *b = rng_.pick(beside);
        note(doing_.mid(doing_.indexOf(": ") + 2) + ", then click " + b->objectName());
        click(b);
    }

    // Cells of a grid filled by keys, as a user enters a matrix: mostly
    // numbers, now and then a malformed or pasted text. Without it a result
    // step would hardly ever find every cell filled.
    QString fillGrid()
    {
        QList<StringGrid *> grids;
        for (QWidget *w : clickableFields(someVisibleWindow()))
            if (auto *g = qobject_cast<StringGrid *>(w); g && !g->isReadOnly())
                grids << g;
        if (grids.isEmpty())
            return typeNumber();
        static const QStringList texts = hostileTexts();
        StringGrid *grid = rng_.pick(grids);
        const int rows = std::min(grid->model()->rowCount(), 6);
        const int cols = std::min(grid->model()->columnCount(), 6);
        note(
            QStringLiteral("fill %1 x %2 cells of %3").arg(cols).arg(rows).arg(grid->objectName()));
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                if (const QString complaint = goToCell(grid, i, j); !complaint.isEmpty())
                    return complaint;
                if (openEditor(grid)) {  // a click on the selected cell opened it
                    // Select the text and erase it, as a user would a long one.
                    pressKey(Qt::Key_End);
                    sendKey(QApplication::focusWidget(), {Qt::Key_Home, QString()},
                            Qt::ShiftModifier);
                    pressKey(Qt::Key_Backspace, QStringLiteral("\b"));
                } else
                    pressKey(Qt::Key_Delete);
                const int r = rng_.below(100);
                if (r < 85) {
                    typeText(rng_.element().first);
                } else if (r < 95) {
                    typeText(rng_.pick(QStringList{QStringLiteral("-"), QStringLiteral(","),
                                                   QStringLiteral("1-2"), QStringLiteral("1,2,3"),
                                                   QStringLiteral("--1"), QStringLiteral(",-")}));
                } else {
                    QGuiApplication::clipboard()->setText(rng_.pick(texts));
                    sendKey(QApplication::focusWidget(), {Qt::Key_V, QString(QChar(22))},
                            Qt::ControlModifier);
                }
            }
        if (rng_.chance(70))
            clickButtonBeside(grid);
        return {};
    }

    QString closeWindow()
    {
        QList<QWidget *> secondary = visibleProgramWindows();
        secondary.removeAll(mainWindow());
        if (secondary.isEmpty())
            return clickButton();
        QWidget *w = rng_.pick(secondary);
        note("close box of " + w->objectName());
        w->close();
        return {};
    }

    // --- the data check ---

    static QWidget *openEditor(StringGrid *grid) { return grid->indexWidget(grid->currentIndex()); }

    // Leaves an open cell editor as the keyboard can, Enter being filtered
    // out: Up or Down moves to another cell, and in a grid of one row Tab
    // leaves the grid and Shift+Tab comes back.
    void leaveEditor(StringGrid *grid)
    {
        const int rows = grid->model()->rowCount();
        const int row = grid->currentIndex().row();
        if (rows > 1) {
            pressKey(row < rows - 1 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            pressKey(Qt::Key_Tab);
            sendKey(QApplication::focusWidget(), {Qt::Key_Backtab, QString()}, Qt::ShiftModifier);
        }
    }

    // Makes cell (row, col) of the model current and the grid or its editor
    // focused, by a click on it when it is in view, else by the arrow keys.
    QString goToCell(StringGrid *grid, int row, int col)
    {
        const QModelIndex target = grid->model()->index(row, col);
        const QRect inView = grid->visualRect(target).intersected(grid->viewport()->rect());
        if (!inView.isEmpty() && rng_.chance(60)) {
            click(grid->viewport(), inView.center());
        } else {
            if (openEditor(grid))
                leaveEditor(grid);
            if (QApplication::focusWidget() != grid) {
                // Into the grid at whatever cell is in view (a click on the
                // selected cell opens its editor), then on by keys.
                click(grid->viewport(), QPoint(2, 2));
                if (openEditor(grid))
                    leaveEditor(grid);
            }
            for (int guard = 0; guard < 400 && grid->currentIndex() != target && !openEditor(grid);
                 ++guard) {
                const QModelIndex at = grid->currentIndex();
                pressKey(at.row() < row      ? Qt::Key_Down
                         : at.row() > row    ? Qt::Key_Up
                         : at.column() < col ? Qt::Key_Right
                                             : Qt::Key_Left);
            }
        }
        QWidget *f = QApplication::focusWidget();
        if (grid->currentIndex() != target || !(f == grid || (f && f == openEditor(grid))))
            return QStringLiteral("cannot reach cell %1,%2 of %3: current %4,%5, focus on %6")
                .arg(col + 1)
                .arg(row + 1)
                .arg(grid->objectName())
                .arg(grid->currentIndex().column() + 1)
                .arg(grid->currentIndex().row() + 1)
                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"));
        return {};
    }

    // Types a known task into an operation's screen through keys and clicks,
    // computes, and compares every result cell and the workspace.
    QString dataCheck(const Operation &op)
    {
        const Task task = op.make(rng_);
        note(QStringLiteral("data check: %1").arg(op.name));
        for (QWidget *w : visibleProgramWindows())
            if (w != mainWindow())
                w->close();  // back to the main window, as its close boxes do
        settle();
        if (!mainWindow()->isVisible())
            return QStringLiteral("the main window did not come back");
        QAction *item = mainWindow()->findChild<QAction *>(op.menuItem);
        if (!item || !chooseFromMenu(item))
            return QStringLiteral("menu item %1 did not open the screen").arg(op.menuItem);
        for (const auto &[name, text] : task.fields) {
            click(child<QLineEdit>(mainWindow(), name));
            typeText(text);
        }
        click(child<QWidget>(mainWindow(), task.createButton));
        settle();
        if (!boxWatch->empty())
            return "the create step complained: " + boxWatch->take().first().text;

        for (const TypedGrid &typed : task.grids) {
            auto *grid = child<StringGrid>(mainWindow(), typed.grid);
            if (!grid->isVisible())
                return QStringLiteral("%1 is not shown after the create step").arg(typed.grid);
            for (int i = 0; i < typed.cells.size(); ++i)
                for (int j = 0; j < typed.cells[i].size(); ++j) {
                    if (const QString complaint = goToCell(grid, i, j); !complaint.isEmpty())
                        return complaint;
                    typeText(typed.cells[i][j]);
                }
            // The last cell's editor may stay open: its text counts too.
            if (rng_.chance(50) && openEditor(grid))
                leaveEditor(grid);
        }
        click(child<QWidget>(mainWindow(), task.resultButton));
        settle();
        const QString complaint = boxWatch->empty() ? QString() : boxWatch->take().first().text;

        // What was typed is what the grids hold.
        for (const TypedGrid &typed : task.grids) {
            auto *grid = child<StringGrid>(mainWindow(), typed.grid);
            for (int i = 0; i < typed.cells.size(); ++i)
                for (int j = 0; j < typed.cells[i].size(); ++j)
                    if (grid->text({i, j}) != typed.cells[i][j])
                        return QStringLiteral(
                                   "%1 cell {%2, %3} holds \"%4\", typed \"%5\" (%6 x %7 "
                                   "typed)%8")
                            .arg(typed.grid)
                            .arg(i)
                            .arg(j)
                            .arg(grid->text({i, j}), typed.cells[i][j])
                            .arg(typed.cells[0].size())
                            .arg(typed.cells.size())
                            .arg(complaint.isEmpty() ? QString()
                                                     : "; the result step said: " + complaint);
        }
        if (!complaint.isEmpty())
            return "the result step complained: " + complaint;
        for (const ExpectedCells &expected : task.results) {
            QWidget *window = nullptr;
            for (QWidget *w : programWindows())
                if (w->objectName() == QLatin1String(expected.window))
                    window = w;
            if (!window || !window->isVisible())
                return QStringLiteral("the result window %1 is not shown").arg(expected.window);
            QWidget *control = child<QWidget>(window, expected.control);
            if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                if (edit->text() != expected.cells[0][0])
                    return QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                        .arg(expected.control, edit->text(), expected.cells[0][0]);
                continue;
            }
            auto *grid = qobject_cast<StringGrid *>(control);
            if (grid->bodyRows() != expected.cells.size() ||
                grid->bodyCols() != expected.cells[0].size())
                return QStringLiteral("%1 has %2 x %3 cells")
                    .arg(expected.control)
                    .arg(grid->bodyCols())
                    .arg(grid->bodyRows());
            for (int i = 0; i < expected.cells.size(); ++i)
                for (int j = 0; j < expected.cells[i].size(); ++j)
                    if (grid->text({i, j}) != expected.cells[i][j])
                        return QStringLiteral("%1 cell {%2, %3} shows \"%4\", expected \"%5\"")
                            .arg(expected.control)
                            .arg(i)
                            .arg(j)
                            .arg(grid->text({i, j}), expected.cells[i][j]);
        }
        if (task.workspace)
            if (const QString complaint = task.workspace(); !complaint.isEmpty())
                return complaint;
        ++dataChecks_;
        return {};
    }

private slots:
    void initTestCase()
    {
        qInfo("storm seed %llu, %llu events, bound %llu ms, data check every %llu events "
              "(ZELGARIN_STORM_SEED, ZELGARIN_STORM_EVENTS, ZELGARIN_STORM_BOUND_MS, "
              "ZELGARIN_STORM_CHECK_EVERY)",
              kSeed, kEvents, kBoundMs, kCheckEvery);
        CrashReport::install();
        noiseFilter_.emplace();
        // A click on the selected cell opens its editor after the double-click
        // interval, by a timer: with a real interval it would fire at an event
        // that depends on the machine's speed, and no run could be replayed.
        // At 0 it fires before the next event.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        openWindowSet();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    void storm()
    {
        struct Weighted {
            int weight;
            const char *kind;
            QString (TestStorm::*event)();
        };
        // clang-format off
        const Weighted events[] = {
            {24, "button", &TestStorm::clickButton}, {6, "menu", &TestStorm::clickMenu},
            {12, "field", &TestStorm::clickField},   {46, "key", &TestStorm::typeKey},
            {9, "paste", &TestStorm::paste},         {3, "close", &TestStorm::closeWindow},
            {5, "number", &TestStorm::typeNumber},    {2, "grid", &TestStorm::fillGrid},
        };
        // clang-format on
        int total = 0;
        for (const Weighted &w : events)
            total += w.weight;

        for (event_ = 0; event_ < kEvents; ++event_) {
            if (event_ % kCheckEvery == kCheckEvery - 1) {
                const Operation &op = rng_.pick(operations());
                run(QStringLiteral("data check"), [&] { return dataCheck(op); });
            } else if (crowded() && rng_.chance(50)) {
                // Bottom buttons lead back to the chooser far more often than
                // away from it; the menu takes the storm elsewhere.
                run(QStringLiteral("menu"), [&] { return clickMenu(); });
            } else {
                int r = rng_.below(total);
                const Weighted *chosen = events;
                while (r >= chosen->weight)
                    r -= (chosen++)->weight;
                run(QString::fromLatin1(chosen->kind), [&] { return (this->*chosen->event)(); });
            }
            if (QTest::currentTestFailed())
                return;
        }

        QStringList kinds, places, boxes;
        for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
            boxes << QStringLiteral("%1 × \"%2\"").arg(it.value()).arg(it.key());
        for (auto it = kinds_.cbegin(); it != kinds_.cend(); ++it)
            kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        for (auto it = coverage_.cbegin(); it != coverage_.cend(); ++it)
            places << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("%s", qPrintable(QStringLiteral(
                                   "events by kind: %1\nevents by place: %2\nboxes answered: %3\n"
                                   "%4 data checks passed, slowest event %5 ms (%6)")
                                   .arg(kinds.join(", "), places.join(", "), boxes.join(", "))
                                   .arg(dataChecks_)
                                   .arg(slowestMs_)
                                   .arg(slowest_)));

        // A storm that cannot reach a screen tests nothing there.
        if (kEvents >= 5000)
            for (QWidget *s : screens())
                QVERIFY2(coverage_.value("Form1/" + s->objectName()) > 0,
                         failure("no event reached " + s->objectName()).constData());
    }

    void cleanupTestCase()
    {
        closeWindowSet();
        noiseFilter_.reset();
    }
};

ZELGARIN_UITEST_MAIN(TestStorm)
#include "tst_storm.moc"
