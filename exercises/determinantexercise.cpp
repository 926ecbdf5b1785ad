// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/determinantexercise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/explain.h"
#include "core/numconv.h"
#include "core/random.h"
#include "widgets/explainable.h"
#include "widgets/a11yevents.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

namespace {

using layout::Ctl;
using K = layout::Kind;
using F = keys::KeyFilter;
using layout::on;

constexpr const char *kDetA = "det A = ";  // Latin letters

// clang-format off
const Ctl kControls[] = {
    {.kind = K::WindowTitle, .name = "Label1", .x = 289, .y = 16, .text = "Определитель матрицы"},
    {.kind = K::Caption, .name = "Label85", .x = 19, .y = 74, .text = "Исходная матрица:"},
    {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 113, .w = 392, .h = 151},
    {.kind = K::Caption, .name = "Label3", .x = 500, .y = 73, .text = "Ваш ответ:"},
    {.kind = K::Caption, .name = "Label82", .x = 500, .y = 121, .text = kDetA},
    {.kind = K::Edit, .name = "Edit18", .x = 612, .y = 121, .w = 90, .h = 28, .filter = F::SignedWhole},
    {.kind = K::Button, .name = "BitBtn1", .x = 536, .y = 182, .w = 169, .h = 35, .text = "Проверить", .clicked = on<&ExerciseWindow::check>},
    {.kind = K::WrongVerdict, .name = "Label5", .x = 323, .y = 322, .text = "У вас ошибка!", .hidden = true},
    {.kind = K::RightVerdict, .name = "Label4", .x = 331, .y = 330, .text = "Все правильно!", .hidden = true},
    {.kind = K::Caption, .name = "Label6", .x = 323, .y = 409, .text = "Правильный ответ:", .hidden = true},
    {.kind = K::Caption, .name = "Label2", .x = 348, .y = 465, .text = kDetA, .hidden = true},
    // Read-only: the correct answer may be read and copied, never typed over.
    {.kind = K::OutputEdit, .name = "Edit1", .x = 460, .y = 465, .w = 90, .h = 28, .hidden = true},
    {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = 552, .w = 150, .h = 35, .text = "Назад", .clicked = on<&ExerciseWindow::goBack>},
};
// clang-format on

const char *const kTabOrder[] = {"StringGrid7", "BitBtn1", "Edit18", "Edit1", "BitBtn2"};

}  // namespace

DeterminantExercise::DeterminantExercise(QWidget *mainWindow, rnd::Generator &random)
    : ExerciseWindow("Form5", 596, mainWindow, random)
{
}

void DeterminantExercise::createControls()
{
    buildControls(kControls, kTabOrder);
    // Both boxes follow "det A = "; a voice tells them apart by whose answer
    // each holds. A screen reader says a box's labels before its name, so the
    // caption above each box labels it too: "Ваш ответ: det A =".
    edit("Edit18")->setAccessibleName(QStringLiteral("ваш ответ"));
    edit("Edit1")->setAccessibleName(QStringLiteral("правильный ответ"));
    label("Label3")->setBuddy(edit("Edit18"));
    label("Label6")->setBuddy(edit("Edit1"));
    a11y::readWhole(edit("Edit1"));
}

QWidget *DeterminantExercise::answerInput() const { return edit("Edit18"); }

void DeterminantExercise::prepareShow()
{
    ExerciseWindow::prepareShow();
    random_.randomize();
    task_ = tasks::makeSquare(random_);
    showMatrix(grid("StringGrid7"), task_.a);
}

void DeterminantExercise::check()
{
    QLineEdit *answer = edit("Edit18");
    if (answer->text().isEmpty()) {
        reportEmpty(answer);
        return;
    }
    const int typed = num::parseInt(answer->text());
    const int det = tasks::determinant(task_);
    label(det == typed ? "Label4" : "Label5")->show();
    explain::markWrong(answer, det != typed);
    for (const char *name : {"Label6", "Label2"})
        label(name)->show();
    QLineEdit *shown = edit("Edit1");
    shown->setText(num::intText(det));
    explain::explainField(
        shown,
        [this](explain::Form form) { return explain::task::determinant(task_.a, task_.n, form); },
        solution());
    shown->show();
    button("BitBtn1")->setEnabled(false);
    answer->setEnabled(false);
    presentVerdict();
}

void DeterminantExercise::resetForNextOpening()
{
    edit("Edit1")->clear();  // takes its explanation away too
    explain::markWrong(edit("Edit18"), false);
    edit("Edit18")->clear();
    for (const char *name : {"Label2", "Label6", "Label4", "Label5"})
        label(name)->hide();
    edit("Edit1")->hide();
    button("BitBtn1")->setEnabled(true);
    edit("Edit18")->setEnabled(true);
}
