// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowset.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "calculator/resultwindow.h"
#include "exercises/determinantexercise.h"
#include "exercises/scalarexercise.h"
#include "exercises/twomatrixexercise.h"
#include "exercises/variantswindow.h"
#include "practice/rowoperationswindow.h"
#include "shell/mainwindow.h"
#include "theory/aboutwindow.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/solutionwindow.h"
#include "widgets/toolwindow.h"

// Builds the whole set of windows, wires them together, and makes the Qt application they run in.
// The set is created in one go: the main window first, then the windows that take it as parent,
// then the exercises, and last the main window receives pointers to the others. Program wraps this
// in a trial: it makes application and windows at the requested scale, measures the main window
// against its screen, and if it does not fit, tears both down and makes them again at a smaller
// factor. Windows have to be destroyed before the application throughout.
WindowSet::WindowSet()
{
    app::prepareApplication();
    main_ = std::make_unique<MainWindow>();
    QWidget *main = main_.get();
    // Latin A and B in the titles.
    sum_ = new ResultWindow({.objectName = "Formsum",
                             .caption = QStringLiteral("Сумма матриц"),
                             .title = QStringLiteral("Сумма матриц A и B:"),
                             .unevenRows = false},
                            main);
    product_ = new ResultWindow({.objectName = "Formpro",
                                 .caption = QStringLiteral("Произведение матриц"),
                                 .title = QStringLiteral("Произведение матриц A и B:"),
                                 .unevenRows = true},
                                main);
    difference_ = new ResultWindow({.objectName = "Formrazn",
                                    .caption = QStringLiteral("Разность матриц"),
                                    .title = QStringLiteral("Разность матриц A и B:"),
                                    .unevenRows = true},
                                   main);
    solution_ = new SolutionWindow(main);
    about_ = new AboutWindow(main);
    variants_ = new VariantsWindow(main);
    rowOperations_ = new RowOperationsWindow(main);
    // The two windows open each other: the solution window hands its matrix to the row operations,
    // and the next connection sends a system back the other way.
    QObject::connect(solution_, &SolutionWindow::rowOperationsAsked, rowOperations_,
                     [rows = rowOperations_](const TextMatrix &a) { rows->openWith(a); });
    QObject::connect(rowOperations_, &RowOperationsWindow::otherMethodsAsked, solution_,
                     [solution = solution_, rows = rowOperations_](const rowops::Matrix &m,
                                                                   systems::Right right) {
                         ui::guarded([&] { solution->showSystem(m, right, rows->style(), rows); });
                     });
    scalarExercise_ = std::make_unique<ScalarExercise>(main, random_);
    sumExercise_ = std::make_unique<TwoMatrixExercise>(kSumExercise, main, random_);
    productExercise_ = std::make_unique<TwoMatrixExercise>(kProductExercise, main, random_);
    differenceExercise_ = std::make_unique<TwoMatrixExercise>(kDifferenceExercise, main, random_);
    determinantExercise_ = std::make_unique<DeterminantExercise>(main, random_);
    // The element type is spelled out because the pointers are of three different classes and have
    // to convert to their common base.
    for (ExerciseWindow *e : std::initializer_list<ExerciseWindow *>{
             scalarExercise_.get(), sumExercise_.get(), productExercise_.get(),
             differenceExercise_.get(), determinantExercise_.get()})
        e->setSolutionWindow(solution_);
    // Comes last, as every pointer passed here has to be set by now.
    main_->setSecondaryWindows({
        .about = about_,
        .variants = variants_,
        .rowOperations = rowOperations_,
        .exercises = {.scalar = scalarExercise_.get(),
                      .sum = sumExercise_.get(),
                      .product = productExercise_.get(),
                      .difference = differenceExercise_.get(),
                      .determinant = determinantExercise_.get()},
        .results =
            {.sum = sum_, .product = product_, .difference = difference_, .solution = solution_},
    });
}

// Defined here, where the window classes are complete; the header merely declares them, and
// unique_ptr cannot delete an incomplete type.
WindowSet::~WindowSet() = default;

void WindowSet::showMainWindow()
{
    // The size has to be settled first, since centring depends on it.
    main_->adjustSize();
    centreWindow(main_.get());
    main_->show();
}

Program::Program(int argc, char **argv, std::optional<double> scale) : original_(argv, argv + argc)
{
    // Keeps the C convention that argv[argc] is null.
    original_.push_back(nullptr);
    // Zero stands for no factor asked for, and make() then leaves the environment alone.
    make(scale.value_or(0));
    if (!scale)
        return;
    // Measured at the factor asked for: the window's logical size is the
    // same at every factor, the screen's shrinks as the factor grows.
    QWidget *main = windows_->mainWindow();
    main->adjustSize();
    const QScreen *screen = main->screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize();
    const double fits = app::fittingScale(*scale, framedSize(main), room);
    // Asked for 2 with 2 fitting, the first set stays; with 1.5 fitting, the message is printed
    // and everything is made again at 1.5.
    if (fits >= *scale)
        return;
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("zelgarin: при масштабе %1 главное окно не помещается "
                                           "на экране; масштаб уменьшен до %2.")
                                .arg(app::scaleText(*scale), app::scaleText(fits))));
    // Both have to go before make() runs, because it constructs the new QApplication before the
    // assignment would release the old one, and Qt allows one at a time.
    windows_.reset();
    application_.reset();
    make(fits);
}

Program::~Program()
{
    // Widgets must not outlive the QApplication. After takeWindows() this pointer is null, and the
    // new owner has to destroy the set before this object goes.
    windows_.reset();
    application_.reset();
}

void Program::make(double scale)
{
    // Read by Qt when the application is made; the program's pixel sizes scale with it.
    if (scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 6));
    scale_ = scale > 0 ? scale : 1;
    argv_ = original_;
    // The closing null is not counted: a program name and two options make four entries and a
    // count of 3. QApplication keeps a reference to this count, hence a member and not a local.
    argc_ = int(original_.size()) - 1;
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
    a11y::sendVisibilityChanges(application_.get());
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelgarin.Matrices"));
    windows_ = std::make_unique<WindowSet>();
}
