/*
 * Draws a matrix product task at each showing, fills the grids of A and B, and has the typed
 * answer compared with the product. The task and answer live at file scope, so prepareShow must
 * run before check.
 */
#include "exercises/productexercise.h"

#include "core/random.h"

ProductExercise *Form3 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::ProductTask task;
tasks::matr otv;

const char *const kTabOrder[] = {"StringGrid7", "StringGrid3", "StringGrid2",
                                 "StringGrid1", "BitBtn1",     "BitBtn2"};

}  // namespace

ProductExercise::ProductExercise(QWidget *mainWindow) : GridExercise("Form3", 596, mainWindow, kTwoMatrixParts)
{
}

void ProductExercise::createControls()
{
    buildControls(twoMatrixControls("Умножение двух матриц", 293, keys::KeyFilter::Digit, 552),
                  kTabOrder);
}

void ProductExercise::prepareShow()
{
    GridExercise::prepareShow();
    rnd::Randomize();
    task = tasks::makeProduct();
    // An m×n by n×p product is m×p: 2×3 times 3×4 takes a 2×4 answer.
    sizeAnswer(task.m, task.p);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    showMatrix(grid("StringGrid1"), task.b);
}

void ProductExercise::check()
{
    checkAnswer(otv, [] { return tasks::product(task); });
}
