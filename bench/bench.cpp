// SPDX-License-Identifier: GPL-3.0-or-later
// Every benchmark of the program, printed as one table of minimum and median
// over repeated runs, interleaved so that a busy moment of the shared machine
// touches all rows alike: start-up time and resident memory against a bare
// main window of the same size; each calculator screen's create and result
// step on a 99 x 99 matrix, from the mouse click to the paint it causes,
// with two-decimal elements (also pinned to two cores, as on an old school
// PC), longer decimals and hostile ones; the exact product's arithmetic
// against double and 64-bit integer products; the determinant against FLINT
// alone and against the 32-bit cofactor expansion; the "Как получено?"
// explanation of one product cell and of a determinant; the determinant's
// methods in "Решение" and its PDF, and a system's by Cramer and the inverse
// by complements; the preview and the PDF of 40 variants for
// a class.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include "bench/productbench.h"
#include "bench/systemsbench.h"
#include "calculator/calcscreens.h"
#include "calculator/resultwindow.h"
#include "core/decimal.h"
#include "core/determinant.h"
#include "core/detsteps.h"
#include "core/exactdet.h"
#include "core/explain.h"
#include "core/methods.h"
#include "core/workspace.h"
#include "shell/mainwindow.h"
#include "exercises/variantswindow.h"
#include "practice/rowoperationswindow.h"
#include "widgets/printout.h"
#include "widgets/sheetdocument.h"
#include "widgets/variantsdocument.h"
#include "widgets/solutionwindow.h"
#include "shell/windowset.h"
#include "widgets/stringgrid.h"

namespace {

using bench::Spread;
using bench::spread;

constexpr double kFrameMs = 1000.0 / 60;

// The window set of the benchmark under way.
WindowSet *windowSet = nullptr;
MainWindow *mainWindow() { return windowSet->mainWindow(); }

long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Child mode: build one kind of window, show it, report memory, exit.
int child(int argc, char **argv, bool bare)
{
    QApplication application(argc, argv);
    QWidget *shown = nullptr;
    if (bare) {
        auto *w = new QMainWindow;
        w->menuBar()->addMenu(QStringLiteral("Menu"));
        w->setFixedSize(984, 664);
        shown = w;
        w->show();
    } else {
        windowSet = new WindowSet;
        windowSet->showMainWindow();
        shown = mainWindow();
    }
    if (!QTest::qWaitForWindowExposed(shown))
        return 2;
    QApplication::processEvents();
    // The parent's clock stops at this line.
    std::printf("shown\n");
    std::fflush(stdout);
    const long atStart = residentKiB();
    // The other screens are built on first use; report what building them costs.
    QElapsedTimer t;
    t.start();
    if (!bare)
        mainWindow()->ensureScreens();
    const double buildMs = t.nsecsElapsed() / 1e6;
    std::printf("%ld %ld %.2f\n", atStart, residentKiB(), buildMs);
    return 0;
}

struct Run {
    double ms;
    long kib;
    long kibBuilt;
    double buildMs;
};

Run runChild(const char *mode)
{
    QElapsedTimer t;
    QProcess p;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    QByteArray first;
    while (!first.contains('\n') && p.waitForReadyRead(60000))
        first += p.readAllStandardOutput();
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(60000);
    const QByteArray rest = first.mid(first.indexOf('\n') + 1) + p.readAllStandardOutput();
    const QList<QByteArray> out = rest.trimmed().split(' ');
    if (out.size() != 3)
        return {ms, -1, -1, -1};
    return {ms, out[0].toLong(), out[1].toLong(), out[2].toDouble()};
}

// Every figure goes into one table, printed at the end.
struct Row {
    std::string what;
    std::string min;
    std::string median;
    std::string frame;    // whether the median fits one 60 Hz frame, where that is the goal
    std::string against;  // the reference measured in the same runs, if any
    std::string ratio;
    std::string goal;
};
std::vector<Row> rows;

std::string fmt(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string ms(double value) { return fmt(value < 1 ? "%.3f ms" : "%.2f ms", value); }

std::string frameColumn(double medianMs)
{
    return medianMs <= kFrameMs ? "yes" : fmt("NO, %.1f frames", medianMs / kFrameMs);
}

// The rows' texts are ASCII, so bytes are columns.
void printTable()
{
    constexpr std::size_t kColumns = 7;
    const std::array<std::string, kColumns> heads = {
        "benchmark", "min", "median", "frame (<= 16.7 ms)", "against (min / median)",
        "ratio",     "goal"};
    auto cells = [](const Row &r) {
        return std::array<std::string, kColumns>{r.what,    r.min,   r.median, r.frame,
                                                 r.against, r.ratio, r.goal};
    };
    std::array<size_t, kColumns> width{};
    for (size_t i = 0; i < kColumns; ++i)
        width[i] = heads[i].size();
    for (const Row &r : rows) {
        const auto cs = cells(r);
        for (size_t i = 0; i < kColumns; ++i)
            width[i] = std::max(width[i], cs[i].size());
    }
    auto line = [&](const std::array<std::string, kColumns> &cs) {
        for (size_t i = 0; i < kColumns; ++i)
            std::printf("| %-*s ", int(width[i]), cs[i].c_str());
        std::printf("|\n");
    };
    line(heads);
    std::array<std::string, kColumns> rule;
    for (size_t i = 0; i < kColumns; ++i)
        rule[i] = std::string(width[i], '-');
    line(rule);
    for (const Row &r : rows)
        line(cells(r));
}

void startupAndMemory()
{
    // Process start-up on a shared machine varies by a third from run to run.
    constexpr int kRuns = 31;
    std::vector<double> bareMs, appMs, bareKiB, appKiB, builtKiB, buildMs;
    for (int i = 0; i < kRuns; ++i) {
        const Run b = runChild("--bare");
        const Run a = runChild("--program");
        bareMs.push_back(b.ms);
        appMs.push_back(a.ms);
        bareKiB.push_back(double(b.kib));
        appKiB.push_back(double(a.kib));
        builtKiB.push_back(double(a.kibBuilt));
        buildMs.push_back(a.buildMs);
    }
    const Spread bm = spread(bareMs), am = spread(appMs);
    const Spread bk = spread(bareKiB), ak = spread(appKiB), fk = spread(builtKiB);
    rows.push_back({"start-up to the main window shown", ms(am.min), ms(am.median), "",
                    "bare window " + ms(bm.min) + " / " + ms(bm.median),
                    fmt("%.2f", am.median / bm.median), "<= 1.3"});
    rows.push_back({"resident memory after start", fmt("%.0f KiB", ak.min),
                    fmt("%.0f KiB", ak.median), "",
                    fmt("bare window %.0f KiB", bk.min) + fmt(" / %.0f KiB", bk.median),
                    fmt("%.2f", ak.median / bk.median), "<= 1.2"});
    const Spread build = spread(buildMs);
    rows.push_back({"building the other screens on first use", ms(build.min), ms(build.median), "",
                    "", "", ""});
    rows.push_back({"resident memory, every screen built", fmt("%.0f KiB", fk.min),
                    fmt("%.0f KiB", fk.median), "", fmt("bare window %.0f KiB", bk.median),
                    fmt("%.2f", fk.median / bk.median), ""});
}

// One calculator screen's two steps on a 99 x 99 matrix (99 x 99 by 99 x 99
// for the product): the fields it needs, and the grid contents.
struct ScreenBench {
    const char *name;
    Screen screen;
    std::vector<std::pair<const char *, const char *>> fields;  // before "create"
    const char *create;
    const char *result;
    std::vector<const char *> grids;
    std::vector<std::pair<const char *, const char *>> numbers;  // before "result"
    ResultWindow *(WindowSet::*window)() const;                  // the result window, if any
};

std::vector<ScreenBench> screenBenches()
{
    // clang-format off
    return {
        {"k * A", Screen::Scalar, {{"Edit1", "99"}, {"Edit2", "99"}, {"Edit3", "7"}}, "BitBtn25", "BitBtn26",
         {"StringGrid1"}, {}, nullptr},
        {"minimum and maximum", Screen::MinMax, {{"Edit4", "99"}, {"Edit5", "99"}}, "BitBtn30", "BitBtn29",
         {"StringGrid3"}, {}, nullptr},
        {"transposition", Screen::Transpose, {{"Edit8", "99"}, {"Edit9", "99"}}, "BitBtn35", "BitBtn32",
         {"StringGrid4"}, {}, nullptr},
        {"sum (window)", Screen::Sum, {{"Edit10", "99"}, {"Edit11", "99"}}, "BitBtn40", "BitBtn39",
         {"StringGrid6", "StringGrid7"}, {}, &WindowSet::sumWindow},
        {"product (window)", Screen::Product, {{"Edit12", "99"}, {"Edit13", "99"}, {"Edit14", "99"}}, "BitBtn45",
         "BitBtn46", {"StringGrid8", "StringGrid9"}, {}, &WindowSet::productWindow},
        {"difference (window)", Screen::Difference, {{"Edit15", "99"}, {"Edit16", "99"}}, "BitBtn53", "BitBtn55",
         {"StringGrid10", "StringGrid11"}, {}, &WindowSet::differenceWindow},
        {"determinant", Screen::Determinant, {{"Edit17", "99"}}, "BitBtn63", "BitBtn64", {"StringGrid12"}, {}, nullptr},
        {"swap (rows 1 and 99)", Screen::Swap, {{"Edit19", "99"}, {"Edit20", "99"}}, "BitBtn19", "BitBtn20",
         {"StringGrid13"}, {{"Edit21", "1"}, {"Edit22", "99"}}, nullptr},
    };
    // clang-format on
}

// What happens to the whole program while a click is timed: the paints it
// causes (so that the time is known to include them) and whether the busy
// cursor was up at any event.
class ClickWatch : public QObject {
public:
    ClickWatch() { QApplication::instance()->installEventFilter(this); }
    ~ClickWatch() override { QApplication::instance()->removeEventFilter(this); }
    void reset()
    {
        paints = 0;
        busy = false;
    }
    int paints = 0;
    bool busy = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        busy = busy || QApplication::overrideCursor() != nullptr;
        return false;
    }
};

struct Click {
    double ms = 0;         // press to the processed paint
    double handlerMs = 0;  // the release alone: the step's own work
    int paints = 0;
    bool busy = false;
};

// A click as the user makes it: the focus in the grid just typed into, a
// mouse press and release on the button (the focus leaves the grid), the
// click's handler, then the event loop's next turn, which paints what the
// step changed (the result window it opened included).
Click timedClick(const char *button, StringGrid *from = nullptr)
{
    QPushButton *b = mainWindow()->button(button);
    if (from)
        from->setFocus();
    QApplication::processEvents();
    ClickWatch watch;
    QElapsedTimer t;
    t.start();
    QTest::mousePress(b, Qt::LeftButton);
    const qint64 pressed = t.nsecsElapsed();
    QTest::mouseRelease(b, Qt::LeftButton);
    const qint64 released = t.nsecsElapsed();
    QApplication::processEvents();
    Click c;
    c.ms = t.nsecsElapsed() / 1e6;
    c.handlerMs = double(released - pressed) / 1e6;
    c.paints = watch.paints;
    c.busy = watch.busy;
    return c;
}

// What the cells of a 99 x 99 grid hold.
enum class Elements {
    TwoDecimals,  // -99999,99 to 99999,99, as a pupil types them; two-digit whole numbers
                  // for the determinant
    Long,         // up to 15 significant digits, exponents within +-20
    LongRow,      // a 10 000-digit number in every cell of row 1, typical below
    Magnitudes,   // 1E-300 beside 1E300
};

const char *elementsName(Elements e)
{
    switch (e) {
    case Elements::TwoDecimals: return "two decimals";
    case Elements::Long: return "15 digits";
    case Elements::LongRow: return "10000-digit row";
    case Elements::Magnitudes: return "1E-300 beside 1E300";
    }
    return "";
}

QString longText(std::mt19937_64 &rng)
{
    const int digits = 1 + int(rng() % 15);
    QString s = rng() % 3 == 0 ? QStringLiteral("-") : QString();
    s += QChar(u'1' + int(rng() % 9));
    for (int i = 1; i < digits; ++i)
        s += QChar(u'0' + int(rng() % 10));
    // The exponent of the leading digit within +-20, in the typed form 1,234E5.
    if (digits > 1)
        s.insert(s.startsWith(u'-') ? 2 : 1, u',');
    return s + u'E' + QString::number(int(rng() % 41) - 20);
}

QString cellText(Elements e, Screen screen, int row, int col, std::mt19937_64 &rng,
                 const QString &longNumber)
{
    if (screen == Screen::Determinant)
        return QString::number(int(rng() % 199) - 99);
    switch (e) {
    case Elements::TwoDecimals: return bench::twoDecimalText(rng);
    case Elements::Long: return longText(rng);
    case Elements::LongRow: return row == 0 ? longNumber : longText(rng);
    case Elements::Magnitudes:
        return QStringLiteral("%1E%2").arg(1 + int(rng() % 9)).arg((row + col) % 2 ? 300 : -300);
    }
    return {};
}

struct StepTimes {
    std::vector<double> create, result, handler;
    int unpainted = 0;  // result steps after which nothing was painted
    int busy = 0;       // result steps that showed the busy cursor
};

// The screens' steps, each screen's runs taken in turn with the others'.
std::vector<StepTimes> calculatorSteps(Elements elements, int runs)
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    mainWindow()->ensureScreens();
    std::mt19937_64 rng(99);
    QString longNumber = QStringLiteral("1,");
    for (int d = 1; d < 10000; ++d)
        longNumber += QChar(u'0' + int(rng() % 10));
    const std::vector<ScreenBench> screens = screenBenches();
    std::vector<StepTimes> times(screens.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t k = 0; k < screens.size(); ++k) {
            const ScreenBench &s = screens[k];
            const bool hostile = elements == Elements::LongRow || elements == Elements::Magnitudes;
            if (hostile && s.screen == Screen::Determinant)
                continue;  // whole numbers only
            mainWindow()->showScreen(s.screen);
            mainWindow()->resetScreens();
            for (const auto &[field, text] : s.fields)
                mainWindow()->edit(field)->setText(QString::fromLatin1(text));
            times[k].create.push_back(timedClick(s.create).ms);
            StringGrid *last = nullptr;
            for (const char *name : s.grids) {
                StringGrid *g = mainWindow()->grid(name);
                for (int i = 0; i < g->bodyRows(); ++i)
                    for (int j = 0; j < g->bodyCols(); ++j)
                        g->setText({i, j}, cellText(elements, s.screen, i, j, rng, longNumber));
                last = g;
            }
            for (const auto &[field, text] : s.numbers)
                mainWindow()->edit(field)->setText(QString::fromLatin1(text));
            const Click c = timedClick(s.result, s.numbers.empty() ? last : nullptr);
            times[k].result.push_back(c.ms);
            times[k].handler.push_back(c.handlerMs);
            times[k].unpainted += c.paints == 0;
            times[k].busy += c.busy;
            if (s.window)
                (windowSet->*s.window)()->hide();
            QApplication::processEvents();
        }
    delete std::exchange(windowSet, nullptr);
    return times;
}

std::string stepName(const ScreenBench &s, Elements e)
{
    return std::string(s.name) + ", 99 x 99, " + elementsName(e) + ", result step";
}

// Child mode: the two-decimal result steps alone, their times written for
// the parent, which runs this pinned to two cores.
int pinnedChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    const std::vector<ScreenBench> screens = screenBenches();
    const std::vector<StepTimes> times = calculatorSteps(Elements::TwoDecimals, 9);
    for (std::size_t k = 0; k < screens.size(); ++k) {
        const Spread r = spread(times[k].result);
        std::printf("%s\t%.4f\t%.4f\n", stepName(screens[k], Elements::TwoDecimals).c_str(), r.min,
                    r.median);
    }
    return 0;
}

// The rows of a child run pinned to two cores in `mode`, by name; empty when
// taskset is not there.
std::map<std::string, Spread> pinnedSteps(const char *mode = "--pinned-steps")
{
    std::map<std::string, Spread> out;
    const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    if (taskset.isEmpty())
        return out;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(taskset, {QStringLiteral("-c"), QStringLiteral("0,1"),
                      QCoreApplication::applicationFilePath(), QString::fromLatin1(mode)});
    if (!p.waitForFinished(600000))
        return out;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 3)
            out[f[0].toStdString()] = {f[1].toDouble(), f[2].toDouble()};
    }
    return out;
}

void stepRows(bool quick)
{
    const std::vector<ScreenBench> screens = screenBenches();
    const std::map<std::string, Spread> pinned =
        quick ? std::map<std::string, Spread>{} : pinnedSteps();
    for (const Elements e :
         {Elements::TwoDecimals, Elements::Long, Elements::LongRow, Elements::Magnitudes}) {
        const bool hostile = e == Elements::LongRow || e == Elements::Magnitudes;
        const std::vector<StepTimes> times = calculatorSteps(e, hostile ? 3 : 9);
        for (std::size_t k = 0; k < screens.size(); ++k) {
            const StepTimes &t = times[k];
            if (t.result.empty())
                continue;
            const std::string what = stepName(screens[k], e);
            if (e == Elements::TwoDecimals) {
                const Spread c = spread(t.create);
                rows.push_back({std::string(screens[k].name) + ", 99 x 99, create step", ms(c.min),
                                ms(c.median), "", "", "", "< 100 ms"});
            }
            const Spread r = spread(t.result);
            const Spread h = spread(t.handler);
            std::string note = "handler alone " + ms(h.min) + " / " + ms(h.median);
            if (t.unpainted)
                note += fmt(", %.0f runs painted nothing", t.unpainted);
            if (hostile)
                note += t.busy == int(t.result.size()) ? ", busy cursor" : ", NO busy cursor";
            rows.push_back({what, ms(r.min), ms(r.median), hostile ? "" : frameColumn(r.median),
                            note, "", hostile ? "< 1 s, busy cursor" : "<= 16.7 ms"});
            if (const auto p = pinned.find(what); p != pinned.end())
                rows.push_back({what + ", 2 cores", ms(p->second.min), ms(p->second.median),
                                frameColumn(p->second.median), "taskset -c 0,1", "", "<= 16.7 ms"});
        }
    }
}

void productRows()
{
    const bench::ProductTimes p = bench::productAgainstMachine(41);
    rows.push_back({"product's arithmetic alone, 99 x 99, two decimals", ms(p.exact.min),
                    ms(p.exact.median), p.same ? "" : "DIFFERENT RESULT",
                    "int64 " + ms(p.integer.min) + " / " + ms(p.integer.median),
                    fmt("%.2f", p.exact.median / p.integer.median), "<= 2 x int64"});
    rows.push_back(
        {"  the same elements as doubles", ms(p.dbl.min), ms(p.dbl.median), "", "", "", ""});
}

// The determinant screen's result step from the click on "Результат" to the
// painted text in Edit18 (the cells read, the exact value computed and
// written), interleaved with FLINT alone on the same texts (its matrix built
// from them, fmpz_mat_det, the digits written).
struct DeterminantRun {
    double screenMs;
    double handlerMs;
    double flintMs;
    bool same;
};

DeterminantRun screenDeterminant(int order, std::mt19937_64 &rng)
{
    mainWindow()->showScreen(Screen::Determinant);
    mainWindow()->resetScreens();
    mainWindow()->edit("Edit17")->setText(QString::number(order));
    mainWindow()->button("BitBtn63")->click();
    StringGrid *g = mainWindow()->grid("StringGrid12");
    TextMatrix texts(order, order);
    for (QString &t : texts.texts)
        t = QString::number(std::int32_t(std::uint32_t(rng())));
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            g->setText({i, j}, texts[{i, j}]);
    const Click c = timedClick("BitBtn64", g);
    const QString shown = mainWindow()->edit("Edit18")->text();

    QElapsedTimer t;
    t.start();
    fmpz_mat_t m;
    fmpz_mat_init(m, order, order);
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            fmpz_set_str(fmpz_mat_entry(m, i, j), texts[{i, j}].toLatin1().constData(), 10);
    fmpz_t det;
    fmpz_init(det);
    fmpz_mat_det(det, m);
    char *digits = fmpz_get_str(nullptr, 10, det);
    const double flintMs = t.nsecsElapsed() / 1e6;
    const bool same = shown == QString::fromLatin1(digits);
    flint_free(digits);
    fmpz_clear(det);
    fmpz_mat_clear(m);
    return {c.ms, c.handlerMs, flintMs, same};
}

// The press on "Результат" alone, from the synthetic mouse press on the real
// button to the paint it causes: the focus leaving a 99 x 99 grid (just typed
// into: its cell editor open, or the grid itself focused), before any step
// runs. The release follows untimed, so that each run starts alike.
Spread pressOnResult(int order, bool typing, std::mt19937_64 &rng)
{
    std::vector<double> took;
    for (int run = 0; run < 15; ++run) {
        // The result step leaves the screen done: each run starts anew.
        mainWindow()->showScreen(Screen::Determinant);
        mainWindow()->resetScreens();
        mainWindow()->edit("Edit17")->setText(QString::number(order));
        mainWindow()->button("BitBtn63")->click();
        StringGrid *g = mainWindow()->grid("StringGrid12");
        TextMatrix texts(order, order);
        for (QString &t : texts.texts)
            t = QString::number(std::int32_t(std::uint32_t(rng())));
        g->showMatrix(texts);
        QPushButton *b = mainWindow()->button("BitBtn64");
        g->setFocus();
        g->setCurrentIndex(g->model()->index(order - 1, order - 1));
        if (typing)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g,
                            Qt::Key_7);
        QApplication::processEvents();
        ClickWatch watch;
        QElapsedTimer t;
        t.start();
        QTest::mousePress(b, Qt::LeftButton);
        const double pressed = t.nsecsElapsed() / 1e6;
        QApplication::processEvents();
        took.push_back(t.nsecsElapsed() / 1e6);
        if (qEnvironmentVariableIsSet("ZELGARIN_BENCH_TRACE"))
            std::printf("order %d: pressed %.3f ms, painted %.3f ms, %d paints\n", order, pressed,
                        took.back(), watch.paints);
        QTest::mouseRelease(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    return spread(took);
}

void pressRows()
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    mainWindow()->ensureScreens();
    mainWindow()->activateWindow();
    (void)QTest::qWaitForWindowActive(mainWindow());
    std::mt19937_64 rng(2024);
    for (bool typing : {true, false}) {
        const Spread big = pressOnResult(99, typing, rng);
        const Spread small = pressOnResult(3, typing, rng);
        rows.push_back({typing ? "press on Результат at order 99, cell editor open"
                               : "press on Результат at order 99, grid focused",
                        ms(big.min), ms(big.median), "",
                        "order 3 " + ms(small.min) + " / " + ms(small.median),
                        fmt("%.2f", big.median / small.median), "<= 0.5 ms"});
    }
    delete std::exchange(windowSet, nullptr);
}

IntMatrix randomMatrix(int order, QRandomGenerator &rng)
{
    IntMatrix a(static_cast<size_t>(order), std::vector<int>(static_cast<size_t>(order)));
    for (auto &row : a)
        for (int &e : row)
            e = int(rng.generate());
    return a;
}

void determinant()
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    mainWindow()->ensureScreens();
    std::mt19937_64 rng(2024);
    constexpr int kRuns = 9;
    std::vector<double> screen99, flint99, handler99, screen11;
    bool same = true;
    std::size_t digits = 0;
    for (int run = 0; run < kRuns; ++run) {
        const DeterminantRun r = screenDeterminant(99, rng);
        screen99.push_back(r.screenMs);
        handler99.push_back(r.handlerMs);
        flint99.push_back(r.flintMs);
        same = same && r.same;
        digits = std::size_t(mainWindow()->edit("Edit18")->text().size());
        screen11.push_back(screenDeterminant(11, rng).screenMs);
    }
    QRandomGenerator qrng(2024);
    const IntMatrix c = randomMatrix(11, qrng);
    QElapsedTimer t;
    std::vector<double> exact11;
    for (int run = 0; run < kRuns; ++run) {
        t.start();
        volatile size_t length = calc::exactDeterminant(c, 11).size();
        (void)length;
        exact11.push_back(t.nsecsElapsed() / 1e6);
    }
    t.start();
    volatile int sink = det32::Determinant(c, 11);
    (void)sink;
    const double expansion11 = t.nsecsElapsed() / 1e6;
    const Spread s99 = spread(screen99), f99 = spread(flint99), h99 = spread(handler99);
    const std::string flint = "FLINT alone " + ms(f99.min) + " / " + ms(f99.median);
    rows.push_back({"determinant 99 (32-bit elements), click to painted Edit18", ms(s99.min),
                    ms(s99.median), same ? frameColumn(s99.median) : "DIFFERENT VALUE", flint,
                    fmt("%.2f", s99.median / f99.median), "<= 1.2 x FLINT"});
    rows.push_back({"  the release's handler alone", ms(h99.min), ms(h99.median), "", flint,
                    fmt("%.2f", h99.median / f99.median), ""});
    rows.push_back({"  FLINT alone on the same matrix (built from the texts, det, digits)",
                    ms(f99.min), ms(f99.median), "", "", "", ""});
    const Spread s11 = spread(screen11), e11 = spread(exact11);
    rows.push_back({"determinant 11, click to painted Edit18", ms(s11.min), ms(s11.median), "",
                    "cofactor expansion " + ms(expansion11),
                    fmt("1/%.0f", expansion11 / s11.median), ">= 10000x faster"});
    rows.push_back({"determinant 11, exact value alone", ms(e11.min), ms(e11.median), "",
                    "cofactor expansion " + ms(expansion11),
                    fmt("1/%.0f", expansion11 / e11.median), ">= 10000x faster"});
    rows.push_back(
        {"determinant 99: digits shown", fmt("%.0f", double(digits)), "", "", "", "", ""});
    delete std::exchange(windowSet, nullptr);
}

// One explanation is built when the pupil asks for it: a tooltip must not lag.
void explanations()
{
    QRandomGenerator rng(2025);
    constexpr int n = 99;
    num::DecimalMatrix a(n, n), b(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            a(i, j) = num::Decimal::parse(QStringLiteral("%1,37").arg(rng.bounded(-99999, 99999)));
            b(i, j) = num::Decimal::parse(QStringLiteral("%1,5").arg(rng.bounded(-99999, 99999)));
        }
    for (auto form : {explain::Form::Short, explain::Form::Long}) {
        constexpr int kCells = 500;
        std::vector<double> perCell;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            for (int c = 0; c < kCells; ++c) {
                volatile qsizetype length =
                    explain::product(a, b, c % n, (c * 7) % n, form).plain().size();
                (void)length;
            }
            perCell.push_back(t.nsecsElapsed() / 1e6 / kCells);
        }
        const Spread s = spread(perCell);
        rows.push_back({form == explain::Form::Short
                            ? "explanation of a 99-term product cell, short"
                            : "explanation of a 99-term product cell, long",
                        ms(s.min), ms(s.median), "", "", "", "< 1 ms"});
    }
    {
        // The same cells asked through a grid, as a screen reader reads a
        // cell's description: the explainer hook and the model around it.
        StringGrid grid;
        grid.setBodySize(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                grid.setText({i, j}, QStringLiteral("1"));
        grid.setExplainer(
            [&a, &b](explain::Cell at, explain::Form form) {
                return explain::product(a, b, at.row, at.col, form);
            },
            nullptr);
        constexpr int kCells = 500;
        std::vector<double> perCell;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            for (int c = 0; c < kCells; ++c) {
                const QModelIndex i = grid.model()->index(c % n, (c * 7) % n);
                volatile qsizetype length = i.data(Qt::AccessibleDescriptionRole).toString().size();
                (void)length;
            }
            perCell.push_back(t.nsecsElapsed() / 1e6 / kCells);
        }
        const Spread s = spread(perCell);
        rows.push_back({"a grid cell's description, 99-term product", ms(s.min), ms(s.median), "",
                        "", "", "< 1 ms"});
    }
    const IntMatrix d = randomMatrix(99, rng);
    QElapsedTimer t;
    t.start();
    volatile size_t length = calc::exactDeterminant(d, 99).size();
    (void)length;
    const double whole = t.nsecsElapsed() / 1e6;
    for (auto form : {explain::Form::Short, explain::Form::Long}) {
        t.start();
        volatile qsizetype chars = explain::determinant(d, 99, form).plain().size();
        (void)chars;
        const double took = t.nsecsElapsed() / 1e6;
        rows.push_back({form == explain::Form::Short
                            ? "explanation of a determinant 99, short"
                            : "explanation of a determinant 99, every minor",
                        "", ms(took), "", "the determinant alone " + ms(whole),
                        fmt("%.1f", took / whole), ""});
    }
}

// Whether `target` has been painted since the watch began.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *target) : target_(target) { target->installEventFilter(this); }
    ~PaintWatch() override { target_->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == target_ && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget *target_;
};

// From a synthetic mouse press at `at` on `on` (and its release) to the end
// of the paint of `target` that it causes; at most 10 s.
double pressToPaint(QWidget *on, QPoint at, QWidget *target)
{
    QApplication::processEvents();
    PaintWatch watch(target);
    QElapsedTimer t;
    t.start();
    QTest::mousePress(on, Qt::LeftButton, {}, at);
    QTest::mouseRelease(on, Qt::LeftButton, {}, at);
    while (!watch.painted && t.elapsed() < 10000)
        QApplication::processEvents();
    if (!watch.painted)
        std::printf("no paint of %s after the press\n", qPrintable(target->objectName()));
    return t.nsecsElapsed() / 1e6;
}

// Where a spin box's up and down arrows are, as a pupil aims at them: the
// right end, top and bottom half.
QPoint spinArrow(const QSpinBox *box, bool up)
{
    return {box->width() - 6, up ? box->height() / 4 : box->height() * 3 / 4};
}

// "Варианты для класса": a new set number entered until the preview shows the
// sheet of 40 variants (every kind once, then five times), and the PDF of 40
// variants written, as "Сохранить в PDF…" writes it.
void variantsSheet(bool previewOnly = false)
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    VariantsWindow *window = windowSet->variantsWindow();
    window->show();
    QApplication::processEvents();
    auto spin = [window](const char *name) {
        return window->findChild<QSpinBox *>(QString::fromLatin1(name));
    };
    auto perKind = [&](int count) {
        for (const char *kind :
             {"scalarCount", "sumCount", "productCount", "differenceCount", "determinantCount"})
            spin(kind)->setValue(count);
    };
    spin("variantCount")->setValue(40);
    // The writer alone: the whole sheet of 40 variants into a new document.
    for (int count : {1, 5}) {
        variants::Options o;
        o.counts.fill(count);
        o.variants = 40;
        o.setNumber = 1000;
        const auto set = variants::makeSet(o);
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            QTextDocument document;
            variantsdoc::write(document, set, o);
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        rows.push_back({count == 1 ? "variants: the sheet of 40 x 5 kinds written"
                                   : "variants: the sheet of 40 x 5 kinds x5 written",
                        ms(spread(times).min), ms(spread(times).median), "", "", "", ""});
    }
    int setNumber = 1000;
    for (int count : {1, 5}) {
        if (previewOnly)
            break;
        perKind(count);
        std::vector<double> times;
        for (int run = 0; run < 7; ++run) {
            // A change after a pause, as a teacher's: changes in quick
            // succession are gathered and shown once they pause.
            while (window->sheetPending())
                QApplication::processEvents();
            QTest::qWait(count == 1 ? 1000 : 3000);
            QElapsedTimer t;
            t.start();
            spin("setNumber")->setValue(++setNumber);
            while (window->sheetPending())
                QApplication::processEvents();
            window->repaint();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        rows.push_back({count == 1 ? "variants: 40 of every kind into the preview"
                                   : "variants: 40 of every kind x5 into the preview",
                        ms(spread(times).min), ms(spread(times).median), "", "", "",
                        count == 1 ? "< 300 ms" : ""});
    }
    // The clicks a teacher makes on the arrows of the real spin boxes, with
    // 40 variants of one task of each kind: a new set number, and one kind's
    // count up and down again; from the press to the preview's paint.
    perKind(1);
    QApplication::processEvents();
    QWidget *preview = window->findChild<QWidget *>(QStringLiteral("preview"));
    QWidget *sheet = qobject_cast<QAbstractScrollArea *>(preview)->viewport();
    {
        std::vector<double> number, up, down;
        QSpinBox *set = spin("setNumber"), *sums = spin("sumCount");
        // A pause before each press, as a teacher's: the view lays out the
        // rest of the sheet meanwhile, a step at a time.
        auto pause = [] { QTest::qWait(1000); };
        for (int run = 0; run < 9; ++run) {
            const int before = set->value();
            pause();
            number.push_back(pressToPaint(set, spinArrow(set, true), sheet));
            if (set->value() != before + 1)
                std::printf("the set number's arrow was missed\n");
            pause();
            up.push_back(pressToPaint(sums, spinArrow(sums, true), sheet));
            pause();
            down.push_back(pressToPaint(sums, spinArrow(sums, false), sheet));
            if (sums->value() != 1)
                std::printf("the count's arrows were missed\n");
        }
        rows.push_back({"variants: 40 x 5 kinds, set number's arrow press to preview painted",
                        ms(spread(number).min), ms(spread(number).median), "", "", "",
                        "<= 200 ms"});
        rows.push_back({"variants: 40 x 5 kinds, a kind's count up, press to preview painted",
                        ms(spread(up).min), ms(spread(up).median), "", "", "", "<= 100 ms"});
        rows.push_back({"variants: 40 x 5 kinds, a kind's count down, press to preview painted",
                        ms(spread(down).min), ms(spread(down).median), "", "", "", "<= 100 ms"});
    }
    for (int count : {1, 5}) {
        if (previewOnly)
            break;
        perKind(count);
        QTemporaryDir dir;
        std::vector<double> times;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer t;
            t.start();
            QTextDocument document;
            window->fillPrintDocument(document);
            const QString path = dir.filePath(QStringLiteral("variants-%1.pdf").arg(run));
            if (!printout::writePdf(document, path))
                std::printf("the PDF could not be written to %s\n", qPrintable(path));
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        rows.push_back(
            {count == 1 ? "variants: PDF of 40, every kind" : "variants: PDF of 40, every kind x5",
             ms(spread(times).min), ms(spread(times).median), "", "", "",
             count == 1 ? "< 2 s" : ""});
    }
    delete std::exchange(windowSet, nullptr);
}

// The determinant screen with `a` typed in and "Результат" pressed.
void showDeterminant(int order, const IntMatrix &a)
{
    mainWindow()->showScreen(Screen::Determinant);
    mainWindow()->resetScreens();
    mainWindow()->edit("Edit17")->setText(QString::number(order));
    mainWindow()->button("BitBtn63")->click();
    StringGrid *g = mainWindow()->grid("StringGrid12");
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            g->setText({i, j}, QString::number(a[size_t(i)][size_t(j)]));
    mainWindow()->button("BitBtn64")->click();
}

// "Решение" for a determinant: from a key in "Способ решения" to the working
// shown and painted, for each method at order 10 (full-range 32-bit entries,
// and school ones from -9 to 9) and at order 99; and the order-99 row
// reduction written as a PDF. The determinant screen computes the value
// first; the window opens from its field.
void solutionMethods()
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    mainWindow()->ensureScreens();
    SolutionWindow *solution = windowSet->solutionWindow();
    QRandomGenerator rng(2026);
    for (const int order : {10, 99})
        for (const bool school : {true, false}) {
            IntMatrix a(static_cast<size_t>(order), std::vector<int>(static_cast<size_t>(order)));
            for (auto &row : a)
                for (int &e : row)
                    e = school ? int(rng.bounded(-9, 10)) : int(rng.generate());
            showDeterminant(order, a);
            // From the press on "Как получено?" in the result's menu, as the
            // pupil opens it, to the first paint of the working.
            {
                QLineEdit *field = mainWindow()->edit("Edit18");
                // The window makes its controls when first shown.
                solution->showField(field);
                QApplication::processEvents();
                auto *memo = solution->findChild<QAbstractScrollArea *>(QStringLiteral("Memo1"));
                QWidget *text = memo ? memo->viewport() : nullptr;
                std::vector<double> first;
                for (int run = 0; text && run < (order == 99 ? 3 : 7); ++run) {
                    solution->hide();
                    QApplication::processEvents();
                    const QPoint at = field->rect().center();
                    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at,
                                                field->mapToGlobal(at));
                    QApplication::sendEvent(field, &menuEvent);
                    QApplication::processEvents();
                    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                    QAction *how =
                        menu ? menu->findChild<QAction *>(QStringLiteral("howObtained")) : nullptr;
                    if (!how) {
                        std::printf("no \"Как получено?\" in the result's menu\n");
                        break;
                    }
                    first.push_back(pressToPaint(menu, menu->actionGeometry(how).center(), text));
                }
                if (!first.empty())
                    rows.push_back({"solution, det " + std::to_string(order) +
                                        (school ? ", -9..9" : ", 32-bit") +
                                        ": menu item press to first paint",
                                    ms(spread(first).min), ms(spread(first).median), "", "", "",
                                    order == 10 ? "<= 100 ms" : "<= 150 ms"});
            }
            solution->showField(mainWindow()->edit("Edit18"));
            QApplication::processEvents();
            auto *methods = solution->findChild<QComboBox *>(QStringLiteral("methodChooser"));
            const int count = methods->count();
            std::vector<std::vector<double>> times(static_cast<size_t>(count));
            for (int run = 0; run < (order == 99 ? 3 : 7); ++run)
                for (int i = 0; i < count; ++i) {
                    // Down from the item before, Home back to the first.
                    const Qt::Key key = i == 0 ? Qt::Key_Home : Qt::Key_Down;
                    QElapsedTimer t;
                    t.start();
                    QTest::keyClick(methods, key);
                    solution->repaint();
                    times[size_t(i)].push_back(t.nsecsElapsed() / 1e6);
                }
            const std::vector<detsteps::Method> offered = detsteps::methodsFor(order);
            for (int i = 0; i < count; ++i) {
                const detsteps::Method m = offered[size_t(i)];
                const bool reduction = m == detsteps::Method::Gauss;
                const char *goal = order <= 10 ? "< 100 ms" : reduction ? "< 1 s" : "";
                const char *name = m == detsteps::Method::FirstColumn ? "first column"
                                   : m == detsteps::Method::Line      ? "a row or column"
                                   : m == detsteps::Method::Sarrus    ? "triangles (says why not)"
                                                                      : "row reduction";
                rows.push_back({"solution, det " + std::to_string(order) +
                                    (school ? ", -9..9: " : ", 32-bit: ") + name + ", key to shown",
                                ms(spread(times[size_t(i)]).min),
                                ms(spread(times[size_t(i)]).median), "", "", "", goal});
            }
            if (order == 99 && !school) {
                // The last item is the row reduction; its working as a PDF.
                methods->setCurrentIndex(count - 1);
                QTemporaryDir dir;
                QTextDocument doc;
                QElapsedTimer t;
                t.start();
                sheetdoc::writePrintable(doc, QStringLiteral("Определитель матрицы"), {}, {},
                                         detsteps::solve(detsteps::Method::Gauss, a, order));
                const bool written =
                    printout::writePdf(doc, dir.filePath(QStringLiteral("Решение.pdf")));
                rows.push_back({"solution, det 99, 32-bit: row reduction saved as a PDF",
                                written ? fmt("%.0f ms", t.nsecsElapsed() / 1e6) : "not written",
                                "", "", "", "", ""});
            }
            solution->hide();
        }
    // "Все элементы" of a product with 10 terms a cell shown; of a 99 x 99
    // one (9 801 cells of 99 terms) copied whole.
    for (const int n : {10, 99}) {
        num::DecimalMatrix a(n, n), b(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                a(i, j) = num::Decimal::parse(QStringLiteral("%1,37").arg(rng.bounded(-999, 999)));
                b(i, j) = num::Decimal::parse(QStringLiteral("%1,5").arg(rng.bounded(-999, 999)));
            }
        StringGrid grid;
        grid.setBodySize(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                grid.setText({i, j}, QStringLiteral("1"));
        grid.setExplainer(
            [&a, &b](explain::Cell at, explain::Form form) {
                return explain::product(a, b, at.row, at.col, form);
            },
            solution);
        grid.show();
        grid.setCurrentIndex(grid.model()->index(0, 0));
        solution->showCell(&grid);
        QApplication::processEvents();
        auto *all = solution->findChild<QCheckBox *>(QStringLiteral("allCells"));
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(all, Qt::LeftButton);
        solution->repaint();
        double took = t.nsecsElapsed() / 1e6;
        double latexMs = 0;
        qsizetype latexChars = 0;
        qsizetype plainChars = 0;
        if (n == 99) {
            // A copy beyond 4 MB asks first: answered "Да" as soon as it shows.
            QTimer yes;
            yes.setInterval(20);
            QObject::connect(&yes, &QTimer::timeout, solution, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    for (QAbstractButton *b : box->buttons())
                        if (b->text() == QStringLiteral("Да"))
                            b->click();
            });
            yes.start();
            t.start();
            QTest::mouseClick(solution->findChild<QPushButton *>(QStringLiteral("copyAll")),
                              Qt::LeftButton);
            took = t.nsecsElapsed() / 1e6;
            plainChars = QGuiApplication::clipboard()->text().size();
            t.start();
            QTest::mouseClick(solution->findChild<QPushButton *>(QStringLiteral("copyLatex")),
                              Qt::LeftButton);
            latexMs = t.nsecsElapsed() / 1e6;
            latexChars = QGuiApplication::clipboard()->text().size();
            yes.stop();
        }
        rows.push_back({n == 10 ? "solution, all elements of a 10 x 10 product, click to shown"
                                : "solution, all elements of a 99 x 99 product, copied whole",
                        fmt("%.0f ms", took), "", "",
                        n == 99 ? fmt("%.0f MB of text", double(plainChars) * 2 / 1e6) : "", "",
                        n == 10 ? "< 100 ms" : ""});
        if (n == 99)
            rows.push_back({"solution, all elements of a 99 x 99 product, LaTeX copied (in steps)",
                            fmt("%.0f ms", latexMs), "", "",
                            fmt("%.0f MB of text", double(latexChars) * 2 / 1e6), "", ""});
        solution->hide();
    }
    delete std::exchange(windowSet, nullptr);
}

// "Решение" of a 6 x 6 system (A | b) by Cramer's formulas and of the
// inverse by algebraic complements, from showSystem to the first paint of
// the window, hidden before each run: school numbers from -9 to 9, each
// determinant worked out beneath its bars by the first column's expansion
// or by row reduction, and fractions (their determinants given by value).
void systemSolutions()
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    SolutionWindow *solution = windowSet->solutionWindow();
    QRandomGenerator rng(3106);
    const auto system = [&rng](bool school) {
        rowops::Matrix m(6, 7);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 7; ++j)
                m(i, j) = school ? num::Fraction(long(rng.bounded(-9, 10)))
                                 : num::Fraction::ratio(long(rng.bounded(-99, 100)),
                                                        long(rng.bounded(1, 10)));
        return m;
    };
    struct Case {
        std::string name;
        rowops::Matrix m;
        methods::Method method;
        detsteps::Method determinants;
        std::vector<double> times;
    };
    const rowops::Matrix school = system(true);
    const rowops::Matrix fractions = system(false);
    using methods::Method;
    using Det = detsteps::Method;
    std::vector<Case> cases{
        {"Cramer, -9..9, determinants by the first column",
         school,
         Method::Cramer,
         Det::FirstColumn,
         {}},
        {"Cramer, -9..9, determinants by row reduction", school, Method::Cramer, Det::Gauss, {}},
        {"Cramer, fractions", fractions, Method::Cramer, Det::FirstColumn, {}},
        {"inverse by complements, -9..9, det A by the first column",
         school,
         Method::Complements,
         Det::FirstColumn,
         {}},
        {"inverse by complements, fractions", fractions, Method::Complements, Det::FirstColumn, {}},
    };
    auto *chooser = [&] {
        solution->showSystem(school, systems::Right::Column, num::Style::Fraction, mainWindow());
        return solution->findChild<QComboBox *>(QStringLiteral("methodChooser"));
    }();
    auto *determinants = solution->findChild<QComboBox *>(QStringLiteral("determinantChooser"));
    const std::vector<Method> offered = methods::methodsFor(school, systems::Right::Column);
    const std::vector<Det> ways = detsteps::methodsFor(6);
    for (int run = 0; run < 15; ++run)
        for (Case &c : cases) {
            // The choices are the window's, kept from one system to the next.
            chooser->setCurrentIndex(
                int(std::find(offered.begin(), offered.end(), c.method) - offered.begin()));
            determinants->setCurrentIndex(
                int(std::find(ways.begin(), ways.end(), c.determinants) - ways.begin()));
            solution->hide();
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            solution->showSystem(c.m, systems::Right::Column, num::Style::Fraction, mainWindow());
            solution->repaint();
            c.times.push_back(t.nsecsElapsed() / 1e6);
        }
    for (const Case &c : cases)
        rows.push_back({"solution, system 6 x 6: " + c.name + ", showSystem to painted",
                        ms(spread(c.times).min), ms(spread(c.times).median), "", "", "",
                        "<= 100 ms"});
    delete std::exchange(windowSet, nullptr);
}

// "Преобразования строк" on a 10 x 10 matrix of fractions with 6-digit
// numerators and denominators: a step (R_i + k·R_j with a 6-digit k) from
// the mouse press on "Выполнить" to the paint it causes, and Ctrl+Z and
// Ctrl+Y from the key to the paint. Each step is undone before the next, so
// that every one starts from 6-digit numbers.
struct RowStepTimes {
    std::vector<double> step, undo, redo;
    std::vector<double> finish, finishPerStep, undoProgram;
    int finishSteps = 0;
};

void finishingSteps(int runs, RowStepTimes &out);

RowStepTimes rowOperationSteps(int runs)
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    RowOperationsWindow *w = windowSet->rowOperationsWindow();
    QRandomGenerator rng(30);
    const auto sixDigits = [&rng] {
        return QString::number(rng.bounded(100000, 1000000) * (rng.bounded(2) ? 1 : -1));
    };
    TextMatrix a(10, 10);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            a[{i, j}] = sixDigits() + QLatin1Char('/') + sixDigits().remove(QLatin1Char('-'));
    w->openWith(a);
    QApplication::processEvents();
    auto *add = w->findChild<QRadioButton *>(QStringLiteral("addRow"));
    auto *row = w->findChild<QSpinBox *>(QStringLiteral("rowChosen"));
    auto *other = w->findChild<QSpinBox *>(QStringLiteral("otherRowChosen"));
    auto *factor = w->findChild<QLineEdit *>(QStringLiteral("factorEdit"));
    auto *execute = w->findChild<QPushButton *>(QStringLiteral("executeStep"));
    add->setChecked(true);
    const auto timed = [](auto &&act) {
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        act();
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    RowStepTimes out;
    for (int run = 0; run < runs; ++run) {
        row->setValue(1 + run % 10);
        other->setValue(1 + (run + 3) % 10);
        factor->setText(sixDigits() + QLatin1Char('/') + sixDigits().remove(QLatin1Char('-')));
        out.step.push_back(timed([execute] {
            QTest::mousePress(execute, Qt::LeftButton);
            QTest::mouseRelease(execute, Qt::LeftButton);
        }));
        out.undo.push_back(
            timed([execute] { QTest::keyClick(execute, Qt::Key_Z, Qt::ControlModifier); }));
        out.redo.push_back(
            timed([execute] { QTest::keyClick(execute, Qt::Key_Y, Qt::ControlModifier); }));
        QTest::keyClick(execute, Qt::Key_Z, Qt::ControlModifier);
    }
    delete std::exchange(windowSet, nullptr);
    finishingSteps(runs, out);
    return out;
}

// "Довести до конца" on a 10 x 11 system (A | b) of fractions with one-digit
// denominators, from the click to the paint that shows all the program's
// steps; per step is that time over the steps added. Then Ctrl+Z on the last
// program's step, key to paint. "Начать заново" and a new system between runs.
void finishingSteps(int runs, RowStepTimes &out)
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    RowOperationsWindow *w = windowSet->rowOperationsWindow();
    QRandomGenerator g(6031);
    const auto value = [&g] {
        return num::Fraction::ratio(long(g.bounded(-99, 100)), long(g.bounded(1, 10)))
            .text(num::Style::Fraction);
    };
    w->openWith(TextMatrix(10, 10));
    QApplication::processEvents();
    w->findChild<QRadioButton *>(QStringLiteral("rightColumn"))->setChecked(true);
    auto *grid = w->findChild<StringGrid *>(QStringLiteral("matrixGrid"));
    // A new system every run, so that no run finds the trail's lines measured.
    const auto typeSystem = [grid, &value] {
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 11; ++j)
                grid->setText({i, j}, value());
        QApplication::processEvents();
    };
    auto *finish = w->findChild<QPushButton *>(QStringLiteral("finishReduction"));
    auto *restart = w->findChild<QPushButton *>(QStringLiteral("restart"));
    const auto timed = [](auto &&act) {
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        act();
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    for (int run = 0; run < runs; ++run) {
        typeSystem();
        const double all = timed([finish] {
            QTest::mousePress(finish, Qt::LeftButton);
            QTest::mouseRelease(finish, Qt::LeftButton);
        });
        const auto steps = double(w->session().steps().size());
        out.finishSteps = int(steps);
        out.finish.push_back(all);
        out.finishPerStep.push_back(all / std::max(1.0, steps));
        out.undoProgram.push_back(
            timed([finish] { QTest::keyClick(finish, Qt::Key_Z, Qt::ControlModifier); }));
        QTest::mouseClick(restart, Qt::LeftButton);
    }
    delete std::exchange(windowSet, nullptr);
}

const char *const kRowStepNames[] = {
    "row operations, 10 x 10 of 6-digit fractions, a step, click to paint",
    "row operations, 10 x 10 of 6-digit fractions, Ctrl+Z, key to paint",
    "row operations, 10 x 10 of 6-digit fractions, Ctrl+Y, key to paint",
    "row operations, finish a 10 x 11 system, click to paint, all steps",
    "row operations, finish a 10 x 11 system, click to paint, per step",
    "row operations, finish a 10 x 11 system, Ctrl+Z on the program's step",
};

// Child mode: the row operations' steps alone, their times written for the
// parent, which runs this pinned to two cores.
int pinnedRowsChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    const RowStepTimes t = rowOperationSteps(30);
    const std::vector<double> *all[] = {&t.step,   &t.undo,          &t.redo,
                                        &t.finish, &t.finishPerStep, &t.undoProgram};
    for (std::size_t k = 0; k < std::size(all); ++k) {
        const Spread r = spread(*all[k]);
        std::printf("%s\t%.4f\t%.4f\n", kRowStepNames[k], r.min, r.median);
    }
    return 0;
}

void rowOperationRows(bool pinned)
{
    const std::map<std::string, Spread> onTwo =
        pinned ? pinnedSteps("--pinned-rows") : std::map<std::string, Spread>{};
    const RowStepTimes t = rowOperationSteps(30);
    const std::vector<double> *all[] = {&t.step,   &t.undo,          &t.redo,
                                        &t.finish, &t.finishPerStep, &t.undoProgram};
    for (std::size_t k = 0; k < std::size(all); ++k) {
        const Spread r = spread(*all[k]);
        // The whole finish is many steps at once: its goal is per step.
        const bool whole = all[k] == &t.finish;
        const std::string goal =
            whole ? std::to_string(t.finishSteps) + " steps, one frame a step" : "<= 16.7 ms";
        rows.push_back({kRowStepNames[k], ms(r.min), ms(r.median),
                        whole ? "" : frameColumn(r.median), "", "", goal});
        if (const auto p = onTwo.find(kRowStepNames[k]); p != onTwo.end())
            rows.push_back({std::string(kRowStepNames[k]) + ", 2 cores", ms(p->second.min),
                            ms(p->second.median), whole ? "" : frameColumn(p->second.median),
                            "taskset -c 0,1", "", goal});
    }
}

// Cramer's formulas and the inverse by complements for "Решение", and the
// program's finishing of a reduction, in the core alone.
void systemsRows()
{
    const bench::SystemsTimes t = bench::systemsAlone(15);
    rows.push_back({"Cramer's formulas, 6 x 6 of fractions, worked and rendered", ms(t.cramer6.min),
                    ms(t.cramer6.median), "", "", "", "<= 100 ms"});
    rows.push_back({"inverse by algebraic complements, 6 x 6, worked and rendered",
                    ms(t.complements6.min), ms(t.complements6.median), "", "", "", "<= 100 ms"});
    rows.push_back(
        {"finishing a 10 x 11 system (" + std::to_string(t.finishSteps) + " steps), core, per step",
         ms(t.finishStep10.min), ms(t.finishStep10.median), frameColumn(t.finishStep10.median), "",
         "", "< 1 frame a step"});
}

}  // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--bare")
        return child(argc, argv, true);
    if (mode == "--program")
        return child(argc, argv, false);
    if (mode == "--pinned-steps")
        return pinnedChild(argc, argv);
    if (mode == "--pinned-rows")
        return pinnedRowsChild(argc, argv);
    QApplication application(argc, argv);
    // One part of the table alone.
    static const std::pair<const char *, void (*)()> kParts[] = {
        // The determinant's methods in "Решение", and a system's.
        {"--solution",
         [] {
             solutionMethods();
             systemSolutions();
         }},
        {"--rows", [] { rowOperationRows(false); }},  // not pinned
        {"--systems", [] { systemsRows(); }},         // the methods for systems and the inverse
        {"--variants", [] { variantsSheet(); }},
        {"--variants-press", [] { variantsSheet(true); }},  // the presses on its spin boxes
        {"--startup", [] { startupAndMemory(); }},          // against a bare window
        {"--press", [] { pressRows(); }},  // on the determinant's "Результат"
    };
    for (const auto &[name, part] : kParts)
        if (mode == name) {
            part();
            printTable();
            return 0;
        }
    // `--steps`: the calculator steps and the determinant only, for a quick look.
    const bool stepsOnly = mode == "--steps";
    if (!stepsOnly)
        startupAndMemory();
    stepRows(stepsOnly);
    productRows();
    determinant();
    pressRows();
    if (!stepsOnly)
        explanations();
    if (!stepsOnly)
        solutionMethods();
    if (!stepsOnly)
        systemSolutions();
    if (!stepsOnly)
        variantsSheet();
    if (!stepsOnly)
        rowOperationRows(true);
    if (!stepsOnly)
        systemsRows();
    std::printf("Release build, offscreen; minimum and median of repeated, interleaved runs.\n");
    printTable();
    return 0;
}
