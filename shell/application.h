// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>

namespace app {

inline constexpr char kTitleUtf8[] = "Зелгарин матриц";

// What start-up cannot do without (the bundled fonts): the program tells the
// user and ends.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prepares the application (title, fonts, icon); throws StartupError. Needs a
// QApplication.
void prepareApplication();

}  // namespace app
