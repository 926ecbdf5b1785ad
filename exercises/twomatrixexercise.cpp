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

std::vector<layout::Ctl> twoMatrixControls(const char *title, int titleLeft,
                                           keys::KeyFilter answerFilter, int backTop)
{
    using K = layout::Kind;
    using layout::on;
    // clang-format off
    return {
        {.kind = K::WindowTitle, .name = "Label1", .x = titleLeft, .y = 16, .text = title},
        {.kind = K::Caption, .name = "Label85", .x = 19, .y = 70, .text = "Исходная матрица А:"},  // Cyrillic А
        {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 109, .w = 392, .h = 151},
        {.kind = K::Caption, .name = "Label2", .x = 491, .y = 71, .text = "Исходная матрица B:"},  // Latin B
        {.kind = K::ResultGrid, .name = "StringGrid1", .x = 489, .y = 109, .w = 392, .h = 151},
        {.kind = K::Button, .name = "BitBtn1", .x = 344, .y = 305, .w = 169, .h = 35, .text = "Проверить", .clicked = on<&ExerciseWindow::check>},
        {.kind = K::RightVerdict, .name = "Label6", .x = 552, .y = 306, .text = "Все правильно!", .hidden = true},
        {.kind = K::WrongVerdict, .name = "Label5", .x = 561, .y = 304, .text = "У вас ошибка!", .hidden = true},
        {.kind = K::Caption, .name = "Label3", .x = 16, .y = 355, .text = "Ваш ответ:"},
        {.kind = K::Grid, .name = "StringGrid2", .x = 13, .y = 394, .w = 392, .h = 151, .filter = answerFilter},
        {.kind = K::Caption, .name = "Label4", .x = 484, .y = 360, .text = "Правильный ответ:", .hidden = true},
        {.kind = K::ResultGrid, .name = "StringGrid3", .x = 483, .y = 394, .w = 392, .h = 151, .hidden = true},
        {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = backTop, .w = 150, .h = 35, .text = "Назад", .clicked = on<&ExerciseWindow::goBack>},
    };
    // clang-format on
}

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
