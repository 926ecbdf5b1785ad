#include "exercises/differenceexercise.h"

DifferenceExercise *Form4 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::PairTask task;
tasks::matr otv;

const char *const kTabOrder[] = {"StringGrid7", "StringGrid2", "BitBtn1",
                                 "StringGrid3", "StringGrid1", "BitBtn2"};

}  // namespace

DifferenceExercise::DifferenceExercise(QWidget *mainWindow) : GridExercise("Form4", 596, mainWindow, kTwoMatrixParts)
{
}

void DifferenceExercise::createControls()
{
    buildControls(
        twoMatrixControls("Вычитание двух матриц", 296, keys::KeyFilter::SignedWhole, 552),
        kTabOrder);
}

void DifferenceExercise::prepareShow()
{
    // No reseed here: the draws go on from where the program's one sequence
    // stands, so from start-up this window's tasks come in a fixed order.
    GridExercise::prepareShow();
    task = tasks::makePair();
    sizeAnswer(task.m, task.n);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    showMatrix(grid("StringGrid1"), task.b);
}

void DifferenceExercise::check()
{
    checkAnswer(otv, [] { return tasks::difference(task); });
}
