// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/random.h"
#include "shell/application.h"

class AboutWindow;
class QApplication;
class DeterminantExercise;
class MainWindow;
class ResultWindow;
class RowOperationsWindow;
class ScalarExercise;
class SolutionWindow;
class TwoMatrixExercise;
class VariantsWindow;

// The program's thirteen windows. They are created together, none shown yet, and
// live until the set is destroyed; each is handed to whoever needs it. The
// main window owns, as their Qt parent, the windows that stay above it (the
// result windows, "Решение", the about window, "Варианты для класса", "Преобразования строк"); the
// set owns the main window and the exercise windows, which stand on their own. The program's one random
// generator, which the set owns, starts from its fixed seed.
class WindowSet {
public:
    // Prepares the application first: throws app::StartupError as
    // app::prepareApplication() does.
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Shows the main window, centred on the desktop.
    void showMainWindow();

    MainWindow *mainWindow() const { return main_.get(); }
    ResultWindow *sumWindow() const { return sum_; }
    ResultWindow *productWindow() const { return product_; }
    ResultWindow *differenceWindow() const { return difference_; }
    AboutWindow *aboutWindow() const { return about_; }
    ScalarExercise *scalarExercise() const { return scalarExercise_.get(); }
    TwoMatrixExercise *sumExercise() const { return sumExercise_.get(); }
    TwoMatrixExercise *productExercise() const { return productExercise_.get(); }
    TwoMatrixExercise *differenceExercise() const { return differenceExercise_.get(); }
    DeterminantExercise *determinantExercise() const { return determinantExercise_.get(); }
    // The exercises' one generator (tests set its clock and restart it).
    rnd::Generator &generator() { return random_; }
    SolutionWindow *solutionWindow() const { return solution_; }
    VariantsWindow *variantsWindow() const { return variants_; }
    RowOperationsWindow *rowOperationsWindow() const { return rowOperations_; }

private:
    rnd::Generator random_;
    std::unique_ptr<MainWindow> main_;
    // The main window's children.
    ResultWindow *sum_ = nullptr;
    ResultWindow *product_ = nullptr;
    ResultWindow *difference_ = nullptr;
    SolutionWindow *solution_ = nullptr;
    AboutWindow *about_ = nullptr;
    VariantsWindow *variants_ = nullptr;
    RowOperationsWindow *rowOperations_ = nullptr;
    // Destroyed before the main window, whose "Решение" they show in.
    std::unique_ptr<ScalarExercise> scalarExercise_;
    std::unique_ptr<TwoMatrixExercise> sumExercise_, productExercise_, differenceExercise_;
    std::unique_ptr<DeterminantExercise> determinantExercise_;
};

// The program as start-up makes it: the application at the factor the
// command line asks for (none: Qt's own), and its windows, none shown yet.
// Where the main window at its full size would not fit the available room of
// its screen at that factor, the application is made again at the largest
// factor that fits, and standard error says so once. Throws
// app::StartupError as the window set does.
class Program {
public:
    Program(int argc, char **argv, std::optional<double> scale);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    QApplication &application() { return *application_; }
    WindowSet &windows() { return *windows_; }
    // The factor the windows are drawn at.
    double scale() const { return scale_; }
    // Hands the windows over (the tests' fixture owns its window set).
    std::unique_ptr<WindowSet> takeWindows() { return std::move(windows_); }

private:
    void make(double scale);

    // Qt keeps the count and the list it was given, and takes its own options
    // out of the list: each application gets a copy of the original.
    std::vector<char *> original_;
    int argc_ = 0;
    std::vector<char *> argv_;
    double scale_ = 1;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<WindowSet> windows_;
};
