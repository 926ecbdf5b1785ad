// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace app {

inline constexpr char kTitleUtf8[] = "Зелгарин матриц";

// What start-up cannot do without (the bundled fonts): the program tells the
// user and ends.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The factors `--scale` takes: the projector's launcher asks for 1.5.
inline constexpr double kLeastScale = 0.5;
inline constexpr double kLargestScale = 4.0;
// The exit status of a command line the program refuses, as command-line
// programs have it (2: wrong usage).
inline constexpr int kUsageStatus = 2;

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::optional<double> scale;  // `--scale 1,5`, `--scale=1.5`
    QString message;              // why a refused line is refused, one line
};

// Reads the program's own options from its arguments (the program's name
// first). Qt's own options (-platform, -style, …) come before the
// application takes them away; `strict` false lets options the program does
// not know pass, true (after the application has taken Qt's) refuses them.
CommandLine readCommandLine(const QStringList &arguments, bool strict);
// What --help prints; needs a QCoreApplication (for the program's name).
QString helpText();
// What --version prints.
QString versionText();

// The factor, at most `wanted`, at which a window of `window` pixels fits in
// `room` (both measured at `wanted`), in steps of 0.05; never below the least
// factor. `wanted` itself when it fits.
double fittingScale(double wanted, QSize window, QSize room);
// A factor as the program writes it to the pupil: "1,35".
QString scaleText(double scale);

// Prepares the application (title, fonts, icon); throws StartupError. Needs a
// QApplication.
void prepareApplication();

}  // namespace app
