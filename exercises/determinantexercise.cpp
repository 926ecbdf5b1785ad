#include "exercises/determinantexercise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/numconv.h"
#include "core/random.h"
#include "widgets/stringgrid.h"

DeterminantExercise *Form5 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::SquareTask task;
int otv = 0;

using layout::Ctl;
using K = layout::Kind;
using F = keys::KeyFilter;

constexpr const char *kDetA = "det A = ";  // Latin letters

const Ctl kControls[] = {
    {K::WindowTitle, "Label1", 289, 16, 0, 0, "Определитель матрицы"},
    {K::Caption, "Label85", 19, 74, 0, 0, "Исходная матрица:"},
    {K::ResultGrid, "StringGrid7", 17, 113, 392, 151},
    {K::Caption, "Label3", 500, 73, 0, 0, "Ваш ответ:"},
    {K::Caption, "Label82", 500, 121, 0, 0, kDetA},
    {K::Edit, "Edit18", 612, 121, 90, 28, "", F::SignedWhole},
    {K::Button, "BitBtn1", 536, 182, 169, 35, "Проверить"},
    {K::WrongVerdict, "Label5", 323, 322, 0, 0, "У вас ошибка!", F::None, 0, true},
    {K::RightVerdict, "Label4", 331, 330, 0, 0, "Все правильно!", F::None, 0, true},
    {K::Caption, "Label6", 323, 409, 0, 0, "Правильный ответ:", F::None, 0, true},
    {K::Caption, "Label2", 348, 465, 0, 0, kDetA, F::None, 0, true},
    {K::Edit, "Edit1", 460, 465, 90, 28, "", F::None, 0, true},
    {K::Button, "BitBtn2", 744, 552, 150, 35, "Назад"},
};

const char *const kTabOrder[] = {"StringGrid7", "BitBtn1", "Edit18", "Edit1", "BitBtn2"};

}  // namespace

DeterminantExercise::DeterminantExercise(QWidget *mainWindow) : ExerciseWindow("Form5", 596, mainWindow)
{
}

void DeterminantExercise::createControls()
{
    buildControls(kControls, kTabOrder);
}

void DeterminantExercise::prepareShow()
{
    ExerciseWindow::prepareShow();
    rnd::Randomize();
    task = tasks::makeSquare();
    showMatrix(grid("StringGrid7"), task.a);
}

void DeterminantExercise::check()
{
    QLineEdit *answer = edit("Edit18");
    if (answer->text().isEmpty()) {
        reportEmpty(answer);
        return;
    }
    otv = num::StrToInt(answer->text());
    const int det = tasks::determinant(task);
    label(det == otv ? "Label4" : "Label5")->show();
    for (const char *name : {"Label6", "Label2"})
        label(name)->show();
    QLineEdit *shown = edit("Edit1");
    shown->setText(num::IntToStr(det));
    shown->show();
    button("BitBtn1")->setEnabled(false);
    answer->setEnabled(false);
}

void DeterminantExercise::resetForNextOpening()
{
    edit("Edit1")->clear();
    edit("Edit18")->clear();
    for (const char *name : {"Label2", "Label6", "Label4", "Label5"})
        label(name)->hide();
    edit("Edit1")->hide();
    button("BitBtn1")->setEnabled(true);
    edit("Edit18")->setEnabled(true);
}
