// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/twomatrixexercise.h"

#include <QLabel>
#include <QPushButton>

#include "core/explain.h"
#include "core/worksheet.h"
#include "widgets/stringgrid.h"

namespace {

// The entries are control names from the table in createControls, so renaming a control there
// means changing these lists too. Here Tab goes A, B, the answer, the correct answer, then the
// buttons; Qt passes over the correct grid while it is hidden.
const char *const kSumTabs[] = {"StringGrid7", "StringGrid1", "StringGrid2",
                                "StringGrid3", "BitBtn1",     "BitBtn2"};
const char *const kProductTabs[] = {"StringGrid7", "StringGrid3", "StringGrid2",
                                    "StringGrid1", "BitBtn1",     "BitBtn2"};
// Here the check button follows the answer directly, ahead of the correct grid and B.
const char *const kDifferenceTabs[] = {"StringGrid7", "StringGrid2", "BitBtn1",
                                       "StringGrid3", "StringGrid1", "BitBtn2"};

// The answer is worked out along with the draw and kept beside A and B, so the window needs no
// knowledge of the operation.
TwoMatrixTask drawSum(rnd::Generator &random)
{
    const tasks::PairTask t = tasks::makePair(random);
    return {t.a, t.b, tasks::sum(t)};
}

// The result has A's rows and B's columns. A row 1 2 of A against a column 3 4 of B gives 1·3 +
// 2·4 = 11.
TwoMatrixTask drawProduct(rnd::Generator &random)
{
    const tasks::ProductTask t = tasks::makeProduct(random);
    return {t.a, t.b, tasks::product(t)};
}

// The order of the operands matters: 3 in A and 7 in B give −4.
TwoMatrixTask drawDifference(rnd::Generator &random)
{
    const tasks::PairTask t = tasks::makePair(random);
    return {t.a, t.b, tasks::difference(t)};
}

}  // namespace

// clang-format off
const TwoMatrixKind kSumExercise{
    .objectName = "Form2",
    .clientHeight = 601,  // 5 px taller than the other four, as it has always been
    .title = "Сложение двух матриц",
    .titleLeft = 296,
    .answerFilter = keys::KeyFilter::Digit,
    .backTop = 560,
    .tabOrder = kSumTabs,
    .reseeds = true,
    .draw = drawSum,
    .slips = mistakes::Kind::Sum,
    .explain = explain::task::sum,
};
// The draw, slips and explain entries must name the same operation. Nothing ties them together,
// and a mixture would check one operation while explaining another.
const TwoMatrixKind kProductExercise{
    .objectName = "Form3",
    .clientHeight = 596,
    .title = "Умножение двух матриц",
    .titleLeft = 293,
    .answerFilter = keys::KeyFilter::Digit,
    .backTop = 552,
    .tabOrder = kProductTabs,
    .reseeds = true,
    .draw = drawProduct,
    .slips = mistakes::Kind::Product,
    .explain = explain::task::product,
};
const TwoMatrixKind kDifferenceExercise{
    .objectName = "Form4",
    .clientHeight = 596,
    .title = "Вычитание двух матриц",
    .titleLeft = 296,
    .answerFilter = keys::KeyFilter::SignedWhole,  // its answers may be negative
    .backTop = 552,
    .tabOrder = kDifferenceTabs,
    // The difference alone never reseeds: its draws go on from wherever the
    // one sequence stands, so from start-up its tasks come in a fixed order,
    // which a teacher can rely on to give a class the same first tasks.
    .reseeds = false,
    .draw = drawDifference,
    .slips = mistakes::Kind::Difference,
    .explain = explain::task::difference,
};
// clang-format on

TwoMatrixExercise::TwoMatrixExercise(const TwoMatrixKind &kind, QWidget *mainWindow,
                                     rnd::Generator &random)
    : GridExercise(kind.objectName, kind.clientHeight, mainWindow, random), kind_(kind)
{
}

// The table is rebuilt for each window, not static, because the title, its position, the answer
// filter and the height of "Назад" come from kind_. A static table would keep the first window's
// values for all kinds. The slip strip ends at 13 + 725 = 738, just short of "Назад" at 744.
void TwoMatrixExercise::createControls()
{
    using K = layout::Kind;
    using layout::role;
    using Row = layout::Ctl<TwoMatrixExercise, Controls>;
    // clang-format off
    const Row controls[] = {
        {.kind = K::WindowTitle, .name = "Label1", .x = kind_.titleLeft, .y = 16, .text = kind_.title, .role = role<&Controls::title>},
        {.kind = K::Caption, .name = "Label85", .x = 19, .y = 70, .text = "Исходная матрица А:"},  // Cyrillic А
        {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 109, .w = 392, .h = 151, .role = role<&Controls::a>},
        {.kind = K::Caption, .name = "Label2", .x = 491, .y = 71, .text = "Исходная матрица B:"},  // Latin B
        {.kind = K::ResultGrid, .name = "StringGrid1", .x = 489, .y = 109, .w = 392, .h = 151, .role = role<&Controls::b>},
        {.kind = K::Button, .name = "BitBtn1", .x = 344, .y = 305, .w = 169, .h = 35, .text = "Проверить", .role = role<&Controls::check>, .clicked = &TwoMatrixExercise::check},
        {.kind = K::RightVerdict, .name = "Label6", .x = 552, .y = 306, .text = "Все правильно!", .hidden = true, .role = role<&Controls::rightVerdict>},
        {.kind = K::WrongVerdict, .name = "Label5", .x = 561, .y = 304, .text = "У вас ошибка!", .hidden = true, .role = role<&Controls::wrongVerdict>},
        {.kind = K::Caption, .name = "Label3", .x = 16, .y = 355, .text = "Ваш ответ:"},
        {.kind = K::Grid, .name = "StringGrid2", .x = 13, .y = 394, .w = 392, .h = 151, .filter = kind_.answerFilter, .role = role<&Controls::answer>},
        {.kind = K::Caption, .name = "Label4", .x = 484, .y = 360, .text = "Правильный ответ:", .hidden = true, .role = role<&Controls::correctCaption>},
        {.kind = K::ResultGrid, .name = "StringGrid3", .x = 483, .y = 394, .w = 392, .h = 151, .hidden = true, .role = role<&Controls::correct>},
        {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = kind_.backTop, .w = 150, .h = 35, .text = "Назад", .role = role<&Controls::back>, .clicked = &TwoMatrixExercise::goBack},
    };
    // clang-format on
    buildControls(controls, *this, controls_, kind_.tabOrder);
    // Under the answers, left of "Назад": the only strip wide enough for
    // two lines.
    setSlipArea({13, 549, 725, 44});
}

void TwoMatrixExercise::prepareShow()
{
    GridExercise::prepareShow();
    // Must come before the draw to have any effect on this task.
    if (kind_.reseeds)
        random_.randomize();
    task_ = kind_.draw(random_);
    // The size is taken from the finished answer, which suits every kind: a product of 2×3 and 3×4
    // gives 2 rows and 4 columns. An answer with no rows gives 0 columns, since correct[0] must
    // not be read then.
    const int rows = int(task_.correct.size());
    sizeAnswer(rows, rows > 0 ? int(task_.correct[0].size()) : 0);
    // Forgets what was read for the previous task.
    answer_ = IntMatrix();
    showMatrix(controls_.a, task_.a);
    showMatrix(controls_.b, task_.b);
}

// Passes the stored task to checkAnswer with the kind's own explainer and slip kind. A and B keep
// their order throughout, as swapping them would turn A − B into B − A.
void TwoMatrixExercise::check()
{
    explain::Task task;
    task.statement.addMatrix(QStringLiteral("A"), worksheet::textsOf(task_.a));
    task.statement.addMatrix(QStringLiteral("B"), worksheet::textsOf(task_.b));
    checkAnswer(
        answer_, [this] { return task_.correct; },
        [this](Cell at, explain::Form form) {
            // Runs each time a cell is explained, after check has returned, so it depends on this
            // window and task_ still holding the checked task.
            return kind_.explain(task_.a, task_.b, at.row, at.col, form);
        },
        std::move(task), {.kind = kind_.slips, .a = task_.a, .b = task_.b, .k = 0});
}
