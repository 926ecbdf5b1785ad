#include "exercises/gridexercise.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/stringgrid.h"

GridExercise::GridExercise(const char *objectName, int clientHeight, QWidget *mainWindow,
                           Parts parts)
    : ExerciseWindow(objectName, clientHeight, mainWindow), parts_(parts)
{
}

void GridExercise::sizeAnswer(int rows, int cols)
{
    sizeGrid(grid(parts_.answer), rows, cols);
    sizeGrid(grid(parts_.correct), rows, cols);
}

void GridExercise::checkAnswer(tasks::matr &otv, const std::function<tasks::matr()> &correct)
{
    StringGrid *answer = grid(parts_.answer);
    const int rows = answer->rowCount() - 1;
    const int cols = answer->colCount() - 1;
    const auto empty = tasks::readAnswer(
        rows, cols, [answer](int row, int col) { return answer->cell(col, row); }, otv);
    if (empty) {
        reportEmpty(answer);
        return;
    }
    const tasks::matr right = correct();
    label(tasks::countWrong(otv, right) == 0 ? parts_.rightVerdict : parts_.wrongVerdict)->show();
    label(parts_.correctLabel)->show();
    StringGrid *shown = grid(parts_.correct);
    showMatrix(shown, right);
    shown->show();
    // The typed text is the cell's content: keep it, with no editor left open.
    answer->commitOpenEditor();
    answer->discardOpenEditor();
    button("BitBtn1")->setEnabled(false);
    answer->setEnabled(false);
}

void GridExercise::resetForNextOpening()
{
    StringGrid *answer = grid(parts_.answer);
    answer->discardOpenEditor();
    for (int row = 1; row < answer->rowCount(); ++row)
        for (int col = 1; col < answer->colCount(); ++col)
            answer->setCell(col, row, QString());
    grid(parts_.correct)->hide();
    for (const char *name : {parts_.correctLabel, parts_.rightVerdict, parts_.wrongVerdict})
        label(name)->hide();
    button("BitBtn1")->setEnabled(true);
    answer->setEnabled(true);
}

std::vector<layout::Ctl> twoMatrixControls(const char *title, int titleLeft,
                                           keys::KeyFilter answerFilter, int backTop)
{
    using K = layout::Kind;
    using F = keys::KeyFilter;
    return {
        {K::WindowTitle, "Label1", titleLeft, 16, 0, 0, title},
        {K::Caption, "Label85", 19, 70, 0, 0, "Исходная матрица А:"},  // Cyrillic А
        {K::ResultGrid, "StringGrid7", 17, 109, 392, 151},
        {K::Caption, "Label2", 491, 71, 0, 0, "Исходная матрица B:"},  // Latin B
        {K::ResultGrid, "StringGrid1", 489, 109, 392, 151},
        {K::Button, "BitBtn1", 344, 305, 169, 35, "Проверить"},
        {K::RightVerdict, "Label6", 552, 306, 0, 0, "Все правильно!", F::None, 0, true},
        {K::WrongVerdict, "Label5", 561, 304, 0, 0, "У вас ошибка!", F::None, 0, true},
        {K::Caption, "Label3", 16, 355, 0, 0, "Ваш ответ:"},
        {K::Grid, "StringGrid2", 13, 394, 392, 151, "", answerFilter},
        {K::Caption, "Label4", 484, 360, 0, 0, "Правильный ответ:", F::None, 0, true},
        {K::ResultGrid, "StringGrid3", 483, 394, 392, 151, "", F::None, 0, true},
        {K::Button, "BitBtn2", 744, backTop, 150, 35, "Назад"},
    };
}
