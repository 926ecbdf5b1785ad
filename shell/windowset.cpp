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
    sum_ = std::make_unique<ResultWindow>("Formsum", QStringLiteral("Сумма матриц"),
                                          QStringLiteral("Сумма матриц A и B:"), false, main);
    product_ =
        std::make_unique<ResultWindow>("Formpro", QStringLiteral("Произведение матриц"),
                                       QStringLiteral("Произведение матриц A и B:"), true, main);
    difference_ =
        std::make_unique<ResultWindow>("Formrazn", QStringLiteral("Разность матриц"),
                                       QStringLiteral("Разность матриц A и B:"), true, main);
    solution_ = std::make_unique<SolutionWindow>(main);
    about_ = std::make_unique<AboutWindow>(main);
    scalarExercise_ = std::make_unique<ScalarExercise>(main, random_);
    sumExercise_ = std::make_unique<TwoMatrixExercise>(kSumExercise, main, random_);
    productExercise_ = std::make_unique<TwoMatrixExercise>(kProductExercise, main, random_);
    differenceExercise_ = std::make_unique<TwoMatrixExercise>(kDifferenceExercise, main, random_);
    determinantExercise_ = std::make_unique<DeterminantExercise>(main, random_);
    for (ExerciseWindow *e : std::initializer_list<ExerciseWindow *>{
             scalarExercise_.get(), sumExercise_.get(), productExercise_.get(),
             differenceExercise_.get(), determinantExercise_.get()})
        e->setSolutionWindow(solution_.get());
    main_->setSecondaryWindows({about_.get(),
                                {scalarExercise_.get(), sumExercise_.get(), productExercise_.get(),
                                 differenceExercise_.get(), determinantExercise_.get()},
                                {sum_.get(), product_.get(), difference_.get(), solution_.get()}});
}

WindowSet::~WindowSet() = default;

void WindowSet::showMainWindow()
{
    main_->adjustSize();
    centreWindow(main_.get());
    main_->show();
}
