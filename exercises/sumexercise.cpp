/*
 * Draws two matrices at each showing, displays them, and has the typed answer compared with their
 * sum. The task and answer live at file scope, so prepareShow must run before check.
 */
#include "exercises/sumexercise.h"

#include "core/random.h"

SumExercise *Form2 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::PairTask task;
tasks::matr otv;

const char *const kTabOrder[] = {"StringGrid7", "StringGrid1", "StringGrid2",
                                 "StringGrid3", "BitBtn1",     "BitBtn2"};

}  // namespace

SumExercise::SumExercise(QWidget *mainWindow) : GridExercise("Form2", 601, mainWindow, kTwoMatrixParts)
{
}

void SumExercise::createControls()
{
    buildControls(twoMatrixControls("Сложение двух матриц", 296, keys::KeyFilter::Digit, 560),
                  kTabOrder);
}

void SumExercise::prepareShow()
{
    GridExercise::prepareShow();
    rnd::Randomize();
    task = tasks::makePair();
    // A sum keeps its operands' size, so 2×3 matrices take a 2×3 answer.
    sizeAnswer(task.m, task.n);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    showMatrix(grid("StringGrid1"), task.b);
}

void SumExercise::check()
{
    checkAnswer(otv, [] { return tasks::sum(task); });
}
