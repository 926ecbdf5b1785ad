// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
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

// The factor of `zelgarin --scale 1.5` (or --scale=1.5), as the value of
// QT_SCALE_FACTOR, which must be set before the QApplication is made: the
// projector's launcher starts the program so. Nothing when the command line
// asks for no scale; a factor outside 0.5 … 4 is refused as the others are.
std::optional<QByteArray> scaleFactor(int argc, const char *const *argv);

// Prepares the application (title, fonts, icon); throws StartupError. Needs a
// QApplication.
void prepareApplication();

}  // namespace app
