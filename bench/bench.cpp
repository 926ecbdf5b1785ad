// SPDX-License-Identifier: GPL-3.0-or-later
// Every benchmark of the program, printed as one table: start-up time and
// resident memory against a bare main window of the same size, each calculator
// screen's create and result step on a 99 x 99 matrix, and the determinant
// against FLINT alone and against the 32-bit cofactor expansion; the "Как
// получено?" explanation of one product cell and of a determinant; the
// preview and the PDF of 40 variants for a class.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <cstdio>
#include <vector>

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include "widgets/stringgrid.h"
#include "calculator/calcscreens.h"
#include "calculator/resultwindow.h"
#include "core/determinant.h"
#include "core/decimal.h"
#include "core/exactdet.h"
#include "core/explain.h"
#include "core/workspace.h"
#include "shell/windowset.h"
#include "shell/mainwindow.h"
#include "exercises/variantswindow.h"
#include "widgets/printout.h"

namespace {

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
    std::string measured;
    std::string against;  // the reference measured in the same run, if any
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

// The rows' texts are ASCII, so bytes are columns.
void printTable()
{
    const std::array<std::string, 5> heads = {"benchmark", "measured", "against", "ratio", "goal"};
    auto cells = [](const Row &r) {
        return std::array<std::string, 5>{r.what, r.measured, r.against, r.ratio, r.goal};
    };
    std::array<size_t, 5> width{};
    for (size_t i = 0; i < 5; ++i)
        width[i] = heads[i].size();
    for (const Row &r : rows) {
        const auto cs = cells(r);
        for (size_t i = 0; i < 5; ++i)
            width[i] = std::max(width[i], cs[i].size());
    }
    auto line = [&](const std::array<std::string, 5> &cs) {
        for (size_t i = 0; i < 5; ++i)
            std::printf("| %-*s ", int(width[i]), cs[i].c_str());
        std::printf("|\n");
    };
    line(heads);
    std::array<std::string, 5> rule;
    for (size_t i = 0; i < 5; ++i)
        rule[i] = std::string(width[i], '-');
    line(rule);
    for (const Row &r : rows)
        line(cells(r));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void startupAndMemory()
{
    constexpr int kRuns = 11;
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
    const double bm = median(bareMs), am = median(appMs);
    const double bk = median(bareKiB), ak = median(appKiB);
    rows.push_back({"start-up to main window shown (median of 11)", fmt("%.1f ms", am),
                    fmt("bare window %.1f ms", bm), fmt("%.2f", am / bm), "<= 1.5"});
    rows.push_back({"resident memory after start", fmt("%.0f KiB", ak),
                    fmt("bare window %.0f KiB", bk), fmt("%.2f", ak / bk), "<= 1.5"});
    const double fk = median(builtKiB);
    rows.push_back(
        {"building the other screens on first use", fmt("%.1f ms", median(buildMs)), "", "", ""});
    rows.push_back({"resident memory, every screen built", fmt("%.0f KiB", fk),
                    fmt("bare window %.0f KiB", bk), fmt("%.2f", fk / bk), ""});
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
    QWidget *window;                                             // the result window, if any
};

std::vector<ScreenBench> screenBenches()
{
    // clang-format off
    return {
        {"scalar", Screen::Scalar, {{"Edit1", "99"}, {"Edit2", "99"}, {"Edit3", "7"}}, "BitBtn25", "BitBtn26",
         {"StringGrid1"}, {}, nullptr},
        {"minimum and maximum", Screen::MinMax, {{"Edit4", "99"}, {"Edit5", "99"}}, "BitBtn30", "BitBtn29",
         {"StringGrid3"}, {}, nullptr},
        {"transposition", Screen::Transpose, {{"Edit8", "99"}, {"Edit9", "99"}}, "BitBtn35", "BitBtn32",
         {"StringGrid4"}, {}, nullptr},
        {"sum (window)", Screen::Sum, {{"Edit10", "99"}, {"Edit11", "99"}}, "BitBtn40", "BitBtn39",
         {"StringGrid6", "StringGrid7"}, {}, windowSet->sumWindow()},
        {"product (window)", Screen::Product, {{"Edit12", "99"}, {"Edit13", "99"}, {"Edit14", "99"}}, "BitBtn45",
         "BitBtn46", {"StringGrid8", "StringGrid9"}, {}, windowSet->productWindow()},
        {"difference (window)", Screen::Difference, {{"Edit15", "99"}, {"Edit16", "99"}}, "BitBtn53", "BitBtn55",
         {"StringGrid10", "StringGrid11"}, {}, windowSet->differenceWindow()},
        {"determinant", Screen::Determinant, {{"Edit17", "99"}}, "BitBtn63", "BitBtn64", {"StringGrid12"}, {}, nullptr},
        {"swap (rows 1 and 99)", Screen::Swap, {{"Edit19", "99"}, {"Edit20", "99"}}, "BitBtn19", "BitBtn20",
         {"StringGrid13"}, {{"Edit21", "1"}, {"Edit22", "99"}}, nullptr},
    };
    // clang-format on
}

// The steps as the user sees them: the focus in the grid just typed into, a
// mouse press and release on the button (the focus leaves the grid), the
// click's handler, then the repaint of the main window and of the result
// window it opened.
// `handlerMs`, if given, receives the release alone: the step's own work,
// without the repaints of the focus change and of the result.
double timedClick(const char *button, QWidget *window, StringGrid *from = nullptr,
                  double *handlerMs = nullptr)
{
    QPushButton *b = mainWindow()->button(button);
    if (from)
        from->setFocus();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    QTest::mousePress(b, Qt::LeftButton);
    const qint64 pressed = t.nsecsElapsed();
    QTest::mouseRelease(b, Qt::LeftButton);
    if (handlerMs)
        *handlerMs = double(t.nsecsElapsed() - pressed) / 1e6;
    mainWindow()->repaint();
    if (window && window->isVisible())
        window->repaint();
    return t.nsecsElapsed() / 1e6;
}

// What the cells of a 99 x 99 grid hold.
enum class Elements {
    Typical,     // up to 15 significant digits, exponents within +-20
    LongRow,     // a 10 000-digit number in every cell of row 1, typical below
    Magnitudes,  // 1E-300 beside 1E300
};

const char *elementsName(Elements e)
{
    switch (e) {
    case Elements::Typical: return "typical";
    case Elements::LongRow: return "10000-digit row";
    case Elements::Magnitudes: return "1E-300 beside 1E300";
    }
    return "";
}

QString typicalText(QRandomGenerator &rng)
{
    const int digits = 1 + int(rng.bounded(15));
    QString s = rng.bounded(3) == 0 ? QStringLiteral("-") : QString();
    s += QChar(u'1' + int(rng.bounded(9)));
    for (int i = 1; i < digits; ++i)
        s += QChar(u'0' + int(rng.bounded(10)));
    // The exponent of the leading digit within +-20, in the typed form 1,234E5.
    if (digits > 1)
        s.insert(s.startsWith(u'-') ? 2 : 1, u',');
    return s + u'E' + QString::number(int(rng.bounded(41)) - 20);
}

QString cellText(Elements e, int row, int col, QRandomGenerator &rng, const QString &longNumber)
{
    switch (e) {
    case Elements::Typical: return typicalText(rng);
    case Elements::LongRow: return row == 1 ? longNumber : typicalText(rng);
    case Elements::Magnitudes:
        return QStringLiteral("%1E%2")
            .arg(1 + int(rng.bounded(9)))
            .arg((row + col) % 2 ? 300 : -300);
    }
    return {};
}

// The same steps with double elements, before the calculator computed with
// exact decimals: measured 2026-12-22 on this machine by this very bench
// (Release, offscreen, mouse press and release) at commit 43f6810, where the
// cells were read with parseFloat and written with floatText. Keyed by row.
// This machine is shared: the same build's figures vary up to twice from run
// to run, so a ratio is only as good as the quiet of the moment.
const std::map<std::string, double> kDoubleMs = {
    {"scalar, 99 x 99, typical, result step", 35.94},
    {"minimum and maximum, 99 x 99, typical, result step", 6.79},
    {"transposition, 99 x 99, typical, result step", 33.98},
    {"sum (window), 99 x 99, typical, result step", 35.44},
    {"product (window), 99 x 99, typical, result step", 39.64},
    {"difference (window), 99 x 99, typical, result step", 35.76},
    {"determinant, 99 x 99, typical, result step", 12.85},
    {"swap (rows 1 and 99), 99 x 99, typical, result step", 33.08},
    {"scalar, 99 x 99, 10000-digit row, result step", 57.11},
    {"minimum and maximum, 99 x 99, 10000-digit row, result step", 44.79},
    {"transposition, 99 x 99, 10000-digit row, result step", 57.39},
    {"sum (window), 99 x 99, 10000-digit row, result step", 77.89},
    {"product (window), 99 x 99, 10000-digit row, result step", 48.78},
    {"difference (window), 99 x 99, 10000-digit row, result step", 46.61},
    {"swap (rows 1 and 99), 99 x 99, 10000-digit row, result step", 36.95},
    {"scalar, 99 x 99, 1E-300 beside 1E300, result step", 29.27},
    {"minimum and maximum, 99 x 99, 1E-300 beside 1E300, result step", 6.17},
    {"transposition, 99 x 99, 1E-300 beside 1E300, result step", 26.25},
    {"sum (window), 99 x 99, 1E-300 beside 1E300, result step", 25.42},
    {"product (window), 99 x 99, 1E-300 beside 1E300, result step", 21.70},
    {"difference (window), 99 x 99, 1E-300 beside 1E300, result step", 24.86},
    {"swap (rows 1 and 99), 99 x 99, 1E-300 beside 1E300, result step", 24.83},
};

void calculatorSteps(Elements elements, const char *goal)
{
    windowSet = new WindowSet;
    windowSet->showMainWindow();
    mainWindow()->ensureScreens();
    QRandomGenerator rng(99);
    QString longNumber = QStringLiteral("1,");
    for (int d = 1; d < 10000; ++d)
        longNumber += QChar(u'0' + int(rng.bounded(10)));
    const bool typical = elements == Elements::Typical;
    for (const ScreenBench &s : screenBenches()) {
        if (!typical && s.screen == Screen::Determinant)
            continue;  // whole numbers only
        const int kRuns = typical ? 5 : 3;
        std::vector<double> create, result;
        for (int run = 0; run < kRuns; ++run) {
            mainWindow()->showScreen(s.screen);
            mainWindow()->resetScreens();
            for (const auto &[field, text] : s.fields)
                mainWindow()->edit(field)->setText(QString::fromLatin1(text));
            create.push_back(timedClick(s.create, nullptr));
            StringGrid *last = nullptr;
            for (const char *name : s.grids) {
                StringGrid *g = mainWindow()->grid(name);
                for (int i = 0; i < g->bodyRows(); ++i)
                    for (int j = 0; j < g->bodyCols(); ++j)
                        g->setText({i, j}, s.screen == Screen::Determinant
                                               ? QString::number(int(rng.generate()))
                                               : cellText(elements, i + 1, j + 1, rng, longNumber));
                last = g;
            }
            for (const auto &[field, text] : s.numbers)
                mainWindow()->edit(field)->setText(QString::fromLatin1(text));
            result.push_back(timedClick(s.result, s.window, s.numbers.empty() ? last : nullptr));
            QApplication::processEvents();
            if (s.window)
                s.window->hide();
        }
        if (typical)
            rows.push_back({std::string(s.name) + ", 99 x 99, create step",
                            fmt("%.2f ms", median(create)), "", "", "< 100 ms"});
        const std::string what =
            std::string(s.name) + ", 99 x 99, " + elementsName(elements) + ", result step";
        const double ms = median(result);
        const auto before = kDoubleMs.find(what);
        rows.push_back(
            {what, fmt("%.2f ms", ms),
             before == kDoubleMs.end() ? "" : fmt("double build %.2f ms", before->second),
             before == kDoubleMs.end() ? "" : fmt("%.2f", ms / before->second),
             typical ? std::string(goal) + ", <= 1.5" : goal});
    }
    delete std::exchange(windowSet, nullptr);
}

// The determinant screen's result step from the click on "Результат" to the
// text in Edit18 (the cells read, the exact value computed and written), set
// against FLINT alone on the same matrix (its matrix built, fmpz_mat_det, the
// digits written) and against the 32-bit
// cofactor expansion.
double screenDeterminant(int order, const IntMatrix &a, double *flintMs, double *handlerMs)
{
    mainWindow()->showScreen(Screen::Determinant);
    mainWindow()->resetScreens();
    mainWindow()->edit("Edit17")->setText(QString::number(order));
    mainWindow()->button("BitBtn63")->click();
    StringGrid *g = mainWindow()->grid("StringGrid12");
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            g->setText({i, j}, QString::number(a[size_t(i)][size_t(j)]));
    // As a user: the focus in the grid just typed into, a mouse press and
    // release on "Результат", the main window repainted.
    const double screenMs = timedClick("BitBtn64", nullptr, g, handlerMs);
    const QString shown = mainWindow()->edit("Edit18")->text();

    // FLINT alone: its matrix built from the numbers, the determinant, its digits.
    QElapsedTimer t;
    t.start();
    fmpz_mat_t m;
    fmpz_mat_init(m, order, order);
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < order; ++j)
            fmpz_set_si(fmpz_mat_entry(m, i, j), a[size_t(i)][size_t(j)]);
    fmpz_t det;
    fmpz_init(det);
    fmpz_mat_det(det, m);
    char *digits = fmpz_get_str(nullptr, 10, det);
    *flintMs = t.nsecsElapsed() / 1e6;
    if (shown != QString::fromLatin1(digits))
        std::printf("determinant: the screen shows another value than FLINT computes\n");
    flint_free(digits);
    fmpz_clear(det);
    fmpz_mat_clear(m);
    return screenMs;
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
    QRandomGenerator rng(2024);
    constexpr int kRuns = 7;
    std::vector<double> screen99, flint99, screen11, flint11, handler99;
    size_t digits = 0;
    for (int run = 0; run < kRuns; ++run) {
        const IntMatrix a = randomMatrix(99, rng);
        double f = 0, h = 0;
        screen99.push_back(screenDeterminant(99, a, &f, &h));
        flint99.push_back(f);
        handler99.push_back(h);
        digits = size_t(mainWindow()->edit("Edit18")->text().size());
        const IntMatrix b = randomMatrix(11, rng);
        screen11.push_back(screenDeterminant(11, b, &f, &h));
        flint11.push_back(f);
    }
    const IntMatrix c = randomMatrix(11, rng);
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
    const double s99 = median(screen99), f99 = median(flint99), s11 = median(screen11);
    rows.push_back({"determinant 99, mouse click to text in Edit18", fmt("%.2f ms", s99),
                    fmt("FLINT alone %.2f ms", f99), fmt("%.2f", s99 / f99), "<= 1.3"});
    const double h99 = median(handler99);
    rows.push_back({"determinant 99, the release's handler alone", fmt("%.2f ms", h99),
                    fmt("FLINT alone %.2f ms", f99), fmt("%.2f", h99 / f99), "<= 1.3"});
    rows.push_back({"determinant 11, mouse click to text in Edit18", fmt("%.3f ms", s11),
                    fmt("cofactor expansion %.1f ms", expansion11),
                    fmt("1/%.0f", expansion11 / s11), ">= 10000x faster"});
    rows.push_back({"determinant 11, exact value alone", fmt("%.4f ms", median(exact11)),
                    fmt("cofactor expansion %.1f ms", expansion11),
                    fmt("1/%.0f", expansion11 / median(exact11)), ">= 10000x faster"});
    rows.push_back({"determinant 99: digits shown", fmt("%.0f", double(digits)), "", "", ""});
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
        std::vector<double> ms;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            for (int c = 0; c < kCells; ++c) {
                volatile qsizetype length =
                    explain::product(a, b, c % n, (c * 7) % n, form).plain.size();
                (void)length;
            }
            ms.push_back(t.nsecsElapsed() / 1e6 / kCells);
        }
        rows.push_back({form == explain::Form::Short
                            ? "explanation of a 99-term product cell, short"
                            : "explanation of a 99-term product cell, long",
                        fmt("%.3f ms", median(ms)), "", "", "< 1 ms"});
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
        std::vector<double> ms;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            for (int c = 0; c < kCells; ++c) {
                const QModelIndex i = grid.model()->index(c % n, (c * 7) % n);
                volatile qsizetype length = i.data(Qt::AccessibleDescriptionRole).toString().size();
                (void)length;
            }
            ms.push_back(t.nsecsElapsed() / 1e6 / kCells);
        }
        rows.push_back({"a grid cell's description, 99-term product", fmt("%.3f ms", median(ms)),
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
        volatile qsizetype chars = explain::determinant(d, 99, form).plain.size();
        (void)chars;
        const double ms = t.nsecsElapsed() / 1e6;
        rows.push_back({form == explain::Form::Short
                            ? "explanation of a determinant 99, short"
                            : "explanation of a determinant 99, every minor",
                        fmt("%.1f ms", ms), fmt("the determinant alone %.1f ms", whole),
                        fmt("%.1f", ms / whole), ""});
    }
}

// "Варианты для класса": a new set number entered until the preview shows the
// sheet of 40 variants (every kind once, then five times), and the PDF of 40
// variants written, as "Сохранить в PDF…" writes it.
void variantsSheet()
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
    int setNumber = 1000;
    for (int count : {1, 5}) {
        perKind(count);
        std::vector<double> ms;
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
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        rows.push_back({count == 1 ? "variants: 40 of every kind into the preview"
                                   : "variants: 40 of every kind x5 into the preview",
                        fmt("%.0f ms", median(ms)), "", "", count == 1 ? "< 300 ms" : ""});
    }
    for (int count : {1, 5}) {
        perKind(count);
        QTemporaryDir dir;
        std::vector<double> ms;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer t;
            t.start();
            QTextDocument document;
            window->fillPrintDocument(document);
            const QString path = dir.filePath(QStringLiteral("variants-%1.pdf").arg(run));
            if (!printout::writePdf(document, path))
                std::printf("the PDF could not be written to %s\n", qPrintable(path));
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        rows.push_back(
            {count == 1 ? "variants: PDF of 40, every kind" : "variants: PDF of 40, every kind x5",
             fmt("%.0f ms", median(ms)), "", "", count == 1 ? "< 2 s" : ""});
    }
    delete std::exchange(windowSet, nullptr);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return child(argc, argv, true);
    if (argc > 1 && QByteArray(argv[1]) == "--program")
        return child(argc, argv, false);
    QApplication application(argc, argv);
    // `--variants`: the class's variants alone.
    if (argc > 1 && QByteArray(argv[1]) == "--variants") {
        variantsSheet();
        printTable();
        return 0;
    }
    // `--steps`: the calculator steps and the determinant only, for a quick look.
    const bool stepsOnly = argc > 1 && QByteArray(argv[1]) == "--steps";
    if (!stepsOnly)
        startupAndMemory();
    calculatorSteps(Elements::Typical, "< 16.7 ms");
    calculatorSteps(Elements::LongRow, "< 1 s");
    calculatorSteps(Elements::Magnitudes, "< 1 s");
    determinant();
    if (!stepsOnly)
        explanations();
    if (!stepsOnly)
        variantsSheet();
    std::printf("Release build, offscreen; medians of repeated runs.\n");
    printTable();
    return 0;
}
