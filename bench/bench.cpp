// Benchmarks: start-up time and resident memory against a bare main window of
// the same size, and the scalar screen's steps on a 99 x 99 matrix.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "widgets/stringgrid.h"
#include "calculator/calcscreens.h"
#include "shell/app.h"
#include "shell/new.h"

namespace {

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
        app::createWindowSet();
        app::showMainWindow();
        shown = Form1;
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
        Form1->ensureScreens();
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
    std::printf("start-up to main window shown (median of %d): program %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.5)\n",
                kRuns, am, bm, am / bm);
    std::printf("resident memory after start: program %.0f KiB, bare window %.0f KiB, ratio %.2f (goal <= 1.5)\n",
                ak, bk, ak / bk);
    const double fk = median(builtKiB);
    std::printf("building the other seventeen screens on first use: %.1f ms; memory then %.0f KiB, ratio %.2f\n",
                median(buildMs), fk, fk / bk);
}

void scalarSteps()
{
    app::createWindowSet();
    app::showMainWindow();
    Form1->showScreen(9);
    Form1->edit("Edit1")->setText("99");
    Form1->edit("Edit2")->setText("99");
    Form1->edit("Edit3")->setText("7");
    QElapsedTimer t;
    t.start();
    Form1->calculator()->BitBtn25Click();
    Form1->repaint();  // the step as the user sees it: handler and repaint
    const double create = t.nsecsElapsed() / 1e6;
    StringGrid *g = Form1->grid("StringGrid1");
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j)
            g->setCell(j, i, QStringLiteral("-%1,25").arg(i * j));
    t.restart();
    Form1->calculator()->BitBtn26Click();
    Form1->repaint();
    const double result = t.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    std::printf("scalar screen, 99 x 99, handler and repaint: create step %.2f ms, result step %.2f ms (goal < 100 ms each)\n",
                create, result);
    app::destroyWindowSet();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return child(argc, argv, true);
    if (argc > 1 && QByteArray(argv[1]) == "--program")
        return child(argc, argv, false);
    QApplication application(argc, argv);
    startupAndMemory();
    scalarSteps();
    return 0;
}
