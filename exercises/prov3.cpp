/*
 * Draws a matrix product task at each showing and has the typed answer compared with the product.
 * The task and answer live at file scope, so FormShow must run before BitBtn1Click.
 */
#include "exercises/prov3.h"

#include "core/random.h"

TForm3 *Form3 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::ProductTask task;
tasks::matr otv;

const char *const kTabOrder[] = {"StringGrid7", "StringGrid3", "StringGrid2",
                                 "StringGrid1", "BitBtn1",     "BitBtn2"};

}  // namespace

TForm3::TForm3(QWidget *mainWindow) : GridExercise("Form3", 596, mainWindow, kTwoMatrixParts)
{
}

void TForm3::FormCreate()
{
    buildControls(twoMatrixControls("Умножение двух матриц", 293, keys::KeyFilter::Digit, 552),
                  kTabOrder);
}

void TForm3::FormShow()
{
    GridExercise::FormShow();
    rnd::Randomize();
    task = tasks::makeProduct();
    // The product takes A's rows and B's columns: 2×3 times 3×4 gives 2×4.
    sizeAnswer(task.m, task.p);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    showMatrix(grid("StringGrid1"), task.b);
}

void TForm3::BitBtn1Click()
{
    checkAnswer(otv, [] { return tasks::product(task); });
}
