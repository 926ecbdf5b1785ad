// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/determinantexercise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/errors.h"
#include "core/explain.h"
#include "core/mistakes.h"
#include "core/numconv.h"
#include "core/random.h"
#include "core/worksheet.h"
#include "widgets/errorbox.h"
#include "widgets/errorfocus.h"
#include "widgets/explainable.h"
#include "widgets/stringgrid.h"

DeterminantExercise::DeterminantExercise(QWidget *mainWindow, rnd::Generator &random)
    : ExerciseWindow("Form5", 596, mainWindow, random)
{
}

void DeterminantExercise::createControls()
{
    using K = layout::Kind;
    using layout::role;
    using Row = layout::Ctl<DeterminantExercise, Controls>;
    constexpr const char *kDetA = "det A = ";  // Latin letters
    // clang-format off
    static const Row kControls[] = {
        {.kind = K::WindowTitle, .name = "Label1", .x = 289, .y = 16, .text = "Определитель матрицы", .role = role<&Controls::title>},
        {.kind = K::Caption, .name = "Label85", .x = 19, .y = 74, .text = "Исходная матрица:"},
        {.kind = K::ResultGrid, .name = "StringGrid7", .x = 17, .y = 113, .w = 392, .h = 151, .role = role<&Controls::task>},
        {.kind = K::Caption, .name = "Label3", .x = 500, .y = 73, .text = "Ваш ответ:", .role = role<&Controls::answerCaption>},
        {.kind = K::Caption, .name = "Label82", .x = 500, .y = 121, .text = kDetA},
        {.kind = K::Edit, .name = "Edit18", .x = 612, .y = 121, .w = 90, .h = 28, .filter = keys::KeyFilter::SignedWhole, .role = role<&Controls::answer>},
        {.kind = K::Button, .name = "BitBtn1", .x = 536, .y = 182, .w = 169, .h = 35, .text = "Проверить", .role = role<&Controls::check>, .clicked = &DeterminantExercise::check},
        {.kind = K::WrongVerdict, .name = "Label5", .x = 323, .y = 322, .text = "У вас ошибка!", .hidden = true, .role = role<&Controls::wrongVerdict>},
        {.kind = K::RightVerdict, .name = "Label4", .x = 331, .y = 330, .text = "Все правильно!", .hidden = true, .role = role<&Controls::rightVerdict>},
        {.kind = K::Caption, .name = "Label6", .x = 323, .y = 409, .text = "Правильный ответ:", .hidden = true, .role = role<&Controls::correctCaption>},
        {.kind = K::Caption, .name = "Label2", .x = 348, .y = 465, .text = kDetA, .hidden = true, .role = role<&Controls::correctFormula>},
        // Read-only: the correct answer may be read and copied, never typed over.
        {.kind = K::OutputEdit, .name = "Edit1", .x = 460, .y = 465, .w = 90, .h = 28, .hidden = true, .role = role<&Controls::correct>},
        {.kind = K::Button, .name = "BitBtn2", .x = 744, .y = 552, .w = 150, .h = 35, .text = "Назад", .role = role<&Controls::back>, .clicked = &DeterminantExercise::goBack},
    };
    // clang-format on
    static const char *const kTabOrder[] = {"StringGrid7", "BitBtn1", "Edit18", "Edit1", "BitBtn2"};

    buildControls(kControls, *this, controls_, kTabOrder);
    // Both boxes follow "det A = "; a voice tells them apart by whose answer
    // each holds. A screen reader says a box's labels before its name, so the
    // caption above each box labels it too: "Ваш ответ: det A =".
    controls_.answer->setAccessibleName(QStringLiteral("ваш ответ"));
    controls_.correct->setAccessibleName(QStringLiteral("правильный ответ"));
    controls_.answerCaption->setBuddy(controls_.answer);
    controls_.correctCaption->setBuddy(controls_.correct);
    setSlipArea({17, 368, 870, 38});  // between the verdict and "Правильный ответ:"
}

QWidget *DeterminantExercise::answerInput() const { return controls_.answer; }

void DeterminantExercise::prepareShow()
{
    ExerciseWindow::prepareShow();
    random_.randomize();
    task_ = tasks::makeSquare(random_);
    showMatrix(controls_.task, task_.a);
}

void DeterminantExercise::check()
{
    QLineEdit *answer = controls_.answer;
    if (answer->text().isEmpty()) {
        reportEmpty(answer);
        return;
    }
    int typed = 0;
    try {
        typed = num::parseInt(answer->text());
    } catch (const ConvertError &e) {
        // Reported as any unread number is; then the pupil is in the box.
        ui::reportUncaught(e);
        ui::focusField(answer);
        return;
    }
    const int det = tasks::determinant(task_);
    const std::optional<mistakes::Slip> slip = mistakes::recognise(
        {.kind = mistakes::Kind::Determinant, .a = task_.a, .b = {}, .k = 0}, {{typed}});
    showVerdict(det == typed ? 0 : 1, 1, slip);
    explain::markWrong(answer, det != typed);
    controls_.correctCaption->show();
    controls_.correctFormula->show();
    QLineEdit *shown = controls_.correct;
    shown->setText(num::intText(det));
    // "Решение" works it out by the method the pupil picks.
    explain::Task task{.title = topic(), .statement = {}, .determinant = {}};
    task.statement.addMatrix(QStringLiteral("A"), worksheet::textsOf(task_.a, task_.n, task_.n));
    // Exact (the 32-bit answer would be told apart if it ever wrapped).
    task.determinant = explain::Determinant{task_.a, task_.n, {}};
    explain::explainField(
        shown,
        [this](explain::Form form) { return explain::task::determinant(task_.a, task_.n, form); },
        solution(), std::move(task));
    shown->show();
    endCheck();
}

void DeterminantExercise::clearCheck()
{
    controls_.correct->clear();  // takes its explanation away too
    explain::markWrong(controls_.answer, false);
    controls_.answer->clear();
    controls_.correctFormula->hide();
    controls_.correctCaption->hide();
    controls_.correct->hide();
}
