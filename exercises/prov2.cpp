/*
 * Draws two matrices at each showing, displays them, and has the typed answer compared with their
 * sum. The task and answer live at file scope, so FormShow must run before BitBtn1Click.
 */
#include "exercises/prov2.h"

#include "core/random.h"

TForm2 *Form2 = nullptr;

namespace {

// The task and the pupil's last answer.
tasks::PairTask task;
tasks::matr otv;

const char *const kTabOrder[] = {"StringGrid7", "StringGrid1", "StringGrid2",
                                 "StringGrid3", "BitBtn1",     "BitBtn2"};

}  // namespace

TForm2::TForm2(QWidget *mainWindow) : GridExercise("Form2", 601, mainWindow, kTwoMatrixParts)
{
}

void TForm2::FormCreate()
{
    buildControls(twoMatrixControls("Сложение двух матриц", 296, keys::KeyFilter::Digit, 560),
                  kTabOrder);
}

void TForm2::FormShow()
{
    GridExercise::FormShow();
    rnd::Randomize();
    task = tasks::makePair();
    // A sum keeps its operands' size, so 2×3 matrices take a 2×3 answer.
    sizeAnswer(task.m, task.n);
    otv = tasks::matr();
    showMatrix(grid("StringGrid7"), task.a);
    showMatrix(grid("StringGrid1"), task.b);
}

void TForm2::BitBtn1Click()
{
    checkAnswer(otv, [] { return tasks::sum(task); });
}
