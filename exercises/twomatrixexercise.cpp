// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/twomatrixexercise.h"

#include "core/explain.h"

namespace {

const char *const kSumTabs[] = {"StringGrid7", "StringGrid1", "StringGrid2",
                                "StringGrid3", "BitBtn1",     "BitBtn2"};
const char *const kProductTabs[] = {"StringGrid7", "StringGrid3", "StringGrid2",
                                    "StringGrid1", "BitBtn1",     "BitBtn2"};
const char *const kDifferenceTabs[] = {"StringGrid7", "StringGrid2", "BitBtn1",
                                       "StringGrid3", "StringGrid1", "BitBtn2"};

TwoMatrixTask drawSum(rnd::Generator &random)
{
    const tasks::PairTask t = tasks::makePair(random);
    return {t.a, t.b, tasks::sum(t)};
}

TwoMatrixTask drawProduct(rnd::Generator &random)
{
    const tasks::ProductTask t = tasks::makeProduct(random);
    return {t.a, t.b, tasks::product(t)};
}

TwoMatrixTask drawDifference(rnd::Generator &random)
{
    const tasks::PairTask t = tasks::makePair(random);
    return {t.a, t.b, tasks::difference(t)};
}

}  // namespace

const TwoMatrixKind kSumExercise{
    "Form2", 601,     "Сложение двух матриц", 296, keys::KeyFilter::Digit, 560, kSumTabs,
    true,    drawSum, explain::task::sum};
const TwoMatrixKind kProductExercise{
    "Form3", 596,         "Умножение двух матриц", 293, keys::KeyFilter::Digit, 552, kProductTabs,
    true,    drawProduct, explain::task::product};
// The difference alone never reseeds: its draws go on from wherever the one
// sequence stands, so from start-up its tasks come in a fixed order, which a
// teacher can rely on to give a class the same first tasks. Answers may be
// negative, hence the signed filter.
const TwoMatrixKind kDifferenceExercise{"Form4",
                                        596,
                                        "Вычитание двух матриц",
                                        296,
                                        keys::KeyFilter::SignedWhole,
                                        552,
                                        kDifferenceTabs,
                                        false,
                                        drawDifference,
                                        explain::task::difference};

TwoMatrixExercise::TwoMatrixExercise(const TwoMatrixKind &kind, QWidget *mainWindow,
                                     rnd::Generator &random)
    : GridExercise(kind.objectName, kind.clientHeight, mainWindow, random, kTwoMatrixParts),
      kind_(kind)
{
}

void TwoMatrixExercise::createControls()
{
    buildControls(
        twoMatrixControls(kind_.title, kind_.titleLeft, kind_.answerFilter, kind_.backTop),
        kind_.tabOrder);
}

void TwoMatrixExercise::prepareShow()
{
    GridExercise::prepareShow();
    if (kind_.reseeds)
        random_.randomize();
    task_ = kind_.draw(random_);
    const int rows = int(task_.correct.size());
    sizeAnswer(rows, rows > 0 ? int(task_.correct[0].size()) : 0);
    answer_ = IntMatrix();
    showMatrix(grid("StringGrid7"), task_.a);
    showMatrix(grid("StringGrid1"), task_.b);
}

void TwoMatrixExercise::check()
{
    checkAnswer(
        answer_, [this] { return task_.correct; },
        [this](explain::Cell at, explain::Form form) {
            return kind_.explain(task_.a, task_.b, at.row, at.col, form);
        });
}
