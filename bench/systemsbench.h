// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school methods for a system and the inverse, timed on the core alone:
// Cramer's formulas and the inverse by algebraic complements of a 6 x 6
// system of fractions, each built and rendered as "Решение" shows it, and the
// program's finishing of a 10 x 11 system, per step.
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <vector>

#include "bench/productbench.h"
#include "core/finishing.h"
#include "core/methods.h"

namespace bench {

struct SystemsTimes {
    Spread cramer6;       // the working and its rendering
    Spread complements6;  // the same
    Spread finishStep10;  // the steps of a 10 x 11 system found, per step
    int finishSteps = 0;
};

inline rowops::Matrix randomSystem(QRandomGenerator &g, int n)
{
    rowops::Matrix m(n, n + 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= n; ++j)
            m(i, j) = num::Fraction::ratio(long(g.bounded(-99, 100)), long(g.bounded(1, 10)));
    return m;
}

inline SystemsTimes systemsAlone(int runs)
{
    QRandomGenerator g(6031);
    const rowops::Matrix system = randomSystem(g, 6);
    rowops::Matrix a(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            a(i, j) = system(i, j);
    const rowops::Matrix big = randomSystem(g, 10);
    std::vector<double> cramer, complements, finish;
    SystemsTimes out;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        volatile qsizetype chars =
            written::plain(
                methods::sheet(methods::cramer(system, num::Style::Fraction), num::Style::Fraction))
                .size();
        cramer.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        chars =
            written::plain(methods::sheet(methods::inverseByComplements(a, num::Style::Fraction),
                                          num::Style::Fraction))
                .size();
        (void)chars;
        complements.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        const auto moves = finishing::moves(big, systems::Right::Column);
        finish.push_back(double(t.nsecsElapsed()) / 1e6 / double(moves.size()));
        out.finishSteps = int(moves.size());
    }
    out.cramer6 = spread(cramer);
    out.complements6 = spread(complements);
    out.finishStep10 = spread(finish);
    return out;
}

}  // namespace bench
