// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/scalarexercise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/explain.h"
#include "core/numconv.h"
#include "core/random.h"
#include "core/worksheet.h"
#include "widgets/stringgrid.h"

ScalarExercise::ScalarExercise(QWidget *mainWindow, rnd::Generator &random)
    : GridExercise("Prov1", 596, mainWindow, random)
{
}

void ScalarExercise::createControls()
{
    using K = layout::Kind;
    using layout::role;
    using Row = layout::Ctl<ScalarExercise, Controls>;
    // clang-format off
    static const Row kControls[] = {
        {.kind = K::WindowTitle, .name = "Label1", .x = 248, .y = 16, .text = "Умножение матрицы на число", .role = role<&Controls::title>},
        {.kind = K::Caption, .name = "Label2", .x = 19, .y = 74, .text = "Число, на которое умножаем:"},
        {.kind = K::OutputEdit, .name = "Edit19", .x = 403, .y = 74, .w = 90, .h = 28, .maxLength = 4, .role = role<&Controls::factor>},
        {.kind = K::Button, .name = "BitBtn1", .x = 552, .y = 65, .w = 169, .h = 35, .text = "Проверить", .role = role<&Controls::check>, .clicked = &ScalarExercise::check},
        {.kind = K::Caption, .name = "Label85", .x = 19, .y = 129, .text = "Исходная матрица:"},
        {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 168, .w = 392, .h = 151, .role = role<&Controls::task>},
        {.kind = K::Caption, .name = "Label3", .x = 492, .y = 129, .text = "Ваш ответ:"},
        {.kind = K::Grid, .name = "StringGrid1", .x = 489, .y = 168, .w = 392, .h = 151, .filter = keys::KeyFilter::Digit, .role = role<&Controls::answer>},
        {.kind = K::RightVerdict, .name = "Label4", .x = 336, .y = 339, .text = "Все правильно!", .hidden = true, .role = role<&Controls::rightVerdict>},
        {.kind = K::WrongVerdict, .name = "Label5", .x = 336, .y = 339, .text = "У вас ошибка!", .hidden = true, .role = role<&Controls::wrongVerdict>},
        {.kind = K::Caption, .name = "Label6", .x = 260, .y = 392, .text = "Правильный ответ:", .hidden = true, .role = role<&Controls::correctCaption>},
        {.kind = K::ResultGrid, .name = "StringGrid3", .x = 259, .y = 426, .w = 392, .h = 151, .hidden = true, .role = role<&Controls::correct>},
        {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = 552, .w = 150, .h = 35, .text = "Назад", .role = role<&Controls::back>, .clicked = &ScalarExercise::goBack},
    };
    // clang-format on
    static const char *const kTabOrder[] = {"StringGrid7", "Edit19",      "StringGrid1",
                                            "BitBtn1",     "StringGrid3", "BitBtn2"};

    // Fills controls_ and hands the answer grids and the caption to GridExercise. Until this has
    // run those pointers are null, so sizeAnswer, checkAnswer and clearCheck must come later.
    buildControls(kControls, *this, controls_, kTabOrder);
    // The strip ends at 372 + 20 = 392, exactly where the caption Label6 begins; moving either one
    // means moving the other.
    setSlipArea({17, 372, 870, 20});  // one line between the verdict and "Правильный ответ:"
    // Shows k only: out of the Tab order, not editable.
    controls_.factor->setFocusPolicy(Qt::ClickFocus);
}

void ScalarExercise::prepareShow()
{
    GridExercise::prepareShow();
    // Reseeding has to precede the draw, or the task would merely continue the current sequence.
    random_.randomize();
    task_ = tasks::makeScalar(random_);
    // Multiplying by k changes no dimension, so both answer grids take the size of A.
    sizeAnswer(task_.m, task_.n);
    // Drops the numbers read for the previous task; checkAnswer fills this again from the grid.
    answer_ = IntMatrix();
    showMatrix(controls_.task, task_.a);
    controls_.factor->setText(num::intText(task_.k));
}

void ScalarExercise::check()
{
    // The title is left unset here because checkAnswer fills it in from topic(). The statement
    // holds k and then A, which is all a reader needs to follow the working.
    explain::Task task;
    task.statement.add(
        written::Line().letter("k").op(written::Op::Equals).number(num::intText(task_.k)));
    task.statement.addMatrix(QStringLiteral("A"), worksheet::textsOf(task_.a));
    checkAnswer(
        answer_, [this] { return tasks::scaled(task_); },
        [this](Cell at, explain::Form form) {
            // Called whenever a cell is explained, which can be long after check returns, and it
            // reads task_ as it stands then. The explainers must therefore be dropped by
            // clearCheck before a new task replaces the old one. With k = 3 and a cell of 4 in A,
            // the cell at the same row and column is explained as 12.
            return explain::task::scaled(task_.k, task_.a, at.row, at.col, form);
        },
        std::move(task), {.kind = mistakes::Kind::Scalar, .a = task_.a, .b = {}, .k = task_.k});
}

// Adds the box of k to what the base resets. Without the base call the old answer, its marks and
// the correct matrix would stay on screen. The task itself is not touched.
void ScalarExercise::clearCheck()
{
    controls_.factor->clear();
    GridExercise::clearCheck();
}
