// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/gridexercise.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

GridExercise::GridExercise(const char *objectName, int clientHeight, QWidget *mainWindow,
                           rnd::Generator &random, Controls parts)
    : ExerciseWindow(objectName, clientHeight, mainWindow, random), controls_(parts)
{
}

void GridExercise::sizeAnswer(int rows, int cols)
{
    grid(controls_.answer)->numberHeaders(rows, cols);
    grid(controls_.correct)->numberHeaders(rows, cols);
}

void GridExercise::checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                               explain::CellExplainer how)
{
    StringGrid *answer = grid(controls_.answer);
    const int rows = answer->rowCount() - 1;
    const int cols = answer->colCount() - 1;
    const auto empty = tasks::readAnswer(
        rows, cols, [answer](int row, int col) { return answer->cell(col, row); }, typed);
    if (empty) {
        reportEmpty(answer);
        return;
    }
    const IntMatrix right = correct();
    label(tasks::countWrong(typed, right) == 0 ? controls_.rightVerdict : controls_.wrongVerdict)
        ->show();
    label(controls_.correctLabel)->show();
    StringGrid *shown = grid(controls_.correct);
    showMatrix(shown, right);
    shown->setExplainer(std::move(how), solution());
    // Enabled (it stays read-only) so that its cells can be hovered and
    // their "Как получено?" reached by the mouse and the keyboard.
    shown->setEnabled(true);
    shown->show();
    answer->setMarks([typed, right](explain::Cell at) {
        return typed[std::size_t(at.row)][std::size_t(at.col)] !=
               right[std::size_t(at.row)][std::size_t(at.col)];
    });
    // The typed text is the cell's content: keep it, with no editor left open.
    answer->commitOpenEditor();
    answer->discardOpenEditor();
    button("BitBtn1")->setEnabled(false);
    answer->setEnabled(false);
    presentVerdict();
}

QWidget *GridExercise::answerInput() const { return grid(controls_.answer); }

void GridExercise::resetForNextOpening()
{
    StringGrid *answer = grid(controls_.answer);
    answer->discardOpenEditor();
    for (int row = 1; row < answer->rowCount(); ++row)
        for (int col = 1; col < answer->colCount(); ++col)
            answer->setCell(col, row, QString());
    answer->setMarks({});
    grid(controls_.correct)->setExplainer({}, nullptr);
    grid(controls_.correct)->setEnabled(false);
    grid(controls_.correct)->hide();
    for (const char *name :
         {controls_.correctLabel, controls_.rightVerdict, controls_.wrongVerdict})
        label(name)->hide();
    button("BitBtn1")->setEnabled(true);
    answer->setEnabled(true);
}

std::vector<layout::Ctl> twoMatrixControls(const char *title, int titleLeft,
                                           keys::KeyFilter answerFilter, int backTop)
{
    using K = layout::Kind;
    using layout::on;
    // clang-format off
    return {
        {.kind = K::WindowTitle, .name = "Label1", .x = titleLeft, .y = 16, .text = title},
        {.kind = K::Caption, .name = "Label85", .x = 19, .y = 70, .text = "Исходная матрица А:"},  // Cyrillic А
        {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 109, .w = 392, .h = 151},
        {.kind = K::Caption, .name = "Label2", .x = 491, .y = 71, .text = "Исходная матрица B:"},  // Latin B
        {.kind = K::ResultGrid, .name = "StringGrid1", .x = 489, .y = 109, .w = 392, .h = 151},
        {.kind = K::Button, .name = "BitBtn1", .x = 344, .y = 305, .w = 169, .h = 35, .text = "Проверить", .clicked = on<&ExerciseWindow::check>},
        {.kind = K::RightVerdict, .name = "Label6", .x = 552, .y = 306, .text = "Все правильно!", .hidden = true},
        {.kind = K::WrongVerdict, .name = "Label5", .x = 561, .y = 304, .text = "У вас ошибка!", .hidden = true},
        {.kind = K::Caption, .name = "Label3", .x = 16, .y = 355, .text = "Ваш ответ:"},
        {.kind = K::Grid, .name = "StringGrid2", .x = 13, .y = 394, .w = 392, .h = 151, .filter = answerFilter},
        {.kind = K::Caption, .name = "Label4", .x = 484, .y = 360, .text = "Правильный ответ:", .hidden = true},
        {.kind = K::ResultGrid, .name = "StringGrid3", .x = 483, .y = 394, .w = 392, .h = 151, .hidden = true},
        {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = backTop, .w = 150, .h = 35, .text = "Назад", .clicked = on<&ExerciseWindow::goBack>},
    };
    // clang-format on
}
