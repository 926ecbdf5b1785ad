// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowset.h"

#include "calculator/resultwindow.h"
#include "exercises/determinantexercise.h"
#include "exercises/scalarexercise.h"
#include "exercises/twomatrixexercise.h"
#include "shell/mainwindow.h"
#include "theory/aboutwindow.h"
#include "widgets/solutionwindow.h"
#include "widgets/toolwindow.h"

WindowSet::WindowSet()
{
    app::prepareApplication();
    main_ = std::make_unique<MainWindow>();
    QWidget *main = main_.get();
    // Latin A and B in the titles.
    sum_ = new ResultWindow("Formsum", QStringLiteral("Сумма матриц"),
                            QStringLiteral("Сумма матриц A и B:"), false, main);
    product_ = new ResultWindow("Formpro", QStringLiteral("Произведение матриц"),
                                QStringLiteral("Произведение матриц A и B:"), true, main);
    difference_ = new ResultWindow("Formrazn", QStringLiteral("Разность матриц"),
                                   QStringLiteral("Разность матриц A и B:"), true, main);
    solution_ = new SolutionWindow(main);
    about_ = new AboutWindow(main);
    scalarExercise_ = std::make_unique<ScalarExercise>(main, random_);
    sumExercise_ = std::make_unique<TwoMatrixExercise>(kSumExercise, main, random_);
    productExercise_ = std::make_unique<TwoMatrixExercise>(kProductExercise, main, random_);
    differenceExercise_ = std::make_unique<TwoMatrixExercise>(kDifferenceExercise, main, random_);
    determinantExercise_ = std::make_unique<DeterminantExercise>(main, random_);
    for (ExerciseWindow *e : std::initializer_list<ExerciseWindow *>{
             scalarExercise_.get(), sumExercise_.get(), productExercise_.get(),
             differenceExercise_.get(), determinantExercise_.get()})
        e->setSolutionWindow(solution_);
    main_->setSecondaryWindows({
        .about = about_,
        .exercises = {.scalar = scalarExercise_.get(),
                      .sum = sumExercise_.get(),
                      .product = productExercise_.get(),
                      .difference = differenceExercise_.get(),
                      .determinant = determinantExercise_.get()},
        .results =
            {.sum = sum_, .product = product_, .difference = difference_, .solution = solution_},
    });
}

WindowSet::~WindowSet() = default;

void WindowSet::showMainWindow()
{
    main_->adjustSize();
    centreWindow(main_.get());
    main_->show();
}
