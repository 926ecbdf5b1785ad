#include "exercises/scalarexercise.h"

#include <QLineEdit>

#include "core/numconv.h"
#include "core/random.h"
#include "widgets/stringgrid.h"

ScalarExercise *Prov1 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::ScalarTask task;
tasks::matr otv;

using layout::Ctl;
using K = layout::Kind;
using F = keys::KeyFilter;

const Ctl kControls[] = {
    {K::WindowTitle, "Label1", 248, 16, 0, 0, "Умножение матрицы на число"},
    {K::Caption, "Label2", 19, 74, 0, 0, "Число, на которое умножаем:"},
    {K::OutputEdit, "Edit19", 403, 74, 90, 28, "", F::None, 4},
    {K::Button, "BitBtn1", 552, 65, 169, 35, "Проверить"},
    {K::Caption, "Label85", 19, 129, 0, 0, "Исходная матрица:"},
    {K::ResultGrid, "StringGrid7", 17, 168, 392, 151},
    {K::Caption, "Label3", 492, 129, 0, 0, "Ваш ответ:"},
    {K::Grid, "StringGrid1", 489, 168, 392, 151, "", F::Digit},
    {K::RightVerdict, "Label4", 336, 339, 0, 0, "Все правильно!", F::None, 0, true},
    {K::WrongVerdict, "Label5", 336, 339, 0, 0, "У вас ошибка!", F::None, 0, true},
    {K::Caption, "Label6", 260, 392, 0, 0, "Правильный ответ:", F::None, 0, true},
    {K::ResultGrid, "StringGrid3", 259, 426, 392, 151, "", F::None, 0, true},
    {K::Button, "BitBtn2", 744, 552, 150, 35, "Назад"},
};

const char *const kTabOrder[] = {"StringGrid7", "Edit19",      "StringGrid1",
                                 "BitBtn1",     "StringGrid3", "BitBtn2"};

}  // namespace

ScalarExercise::ScalarExercise(QWidget *mainWindow)
    : GridExercise("Prov1", 596, mainWindow,
                   {"StringGrid1", "StringGrid3", "Label4", "Label5", "Label6"})
{
}

void ScalarExercise::createControls()
{
    buildControls(kControls, kTabOrder);
    // Shows k only: out of the Tab order, not editable.
    edit("Edit19")->setFocusPolicy(Qt::ClickFocus);
}

void ScalarExercise::prepareShow()
{
    GridExercise::prepareShow();
    rnd::Randomize();
    task = tasks::makeScalar();
    sizeAnswer(task.m, task.n);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    edit("Edit19")->setText(num::IntToStr(task.k));
}

void ScalarExercise::check()
{
    checkAnswer(otv, [] { return tasks::scaled(task); });
}

void ScalarExercise::resetForNextOpening()
{
    edit("Edit19")->clear();
    GridExercise::resetForNextOpening();
}
