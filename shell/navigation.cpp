// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/navigation.h"

namespace nav {

namespace {

using S = Screen;

constexpr const char *kExit = "Выход";
constexpr const char *kToMenu = "В меню";
constexpr const char *kTheory = "Теория";
constexpr const char *kPractice = "Упражнение";
constexpr const char *kDoor = ":/icons/door.png";
constexpr const char *kCircle = ":/icons/arrows-circle.png";

constexpr BottomButton exitOn(const char *name, Screen on)
{
    return {name, on, kExit, 814, 137, kDoor, Go::Exit};
}
constexpr BottomButton menuOn(const char *name, Screen on, int left = 653)
{
    return {name, on, kToMenu, left, 137, kCircle, Go::ScreenWithReset, Screen::Chooser};
}
constexpr BottomButton practice(const char *name, Screen on, Screen target)
{
    return {name, on, kPractice, 456, 172, nullptr, Go::Screen, target};
}
constexpr BottomButton theory(const char *name, Screen on, Screen target)
{
    return {name, on, kTheory, 456, 172, nullptr, Go::ScreenWithReset, target};
}

// clang-format off
const BottomButton kButtons[] = {
    // Creation order is tab order: "Далее" comes first on the title screen.
    {"BitBtn31", S::Title, "Далее", 653, 137, kCircle, Go::Screen, S::Chooser},
    exitOn("BitBtn1", S::Title),
    {"BitBtn57", S::Chooser, "Далее", 653, 137, ":/icons/arrow-right.png", Go::ChooserChoice},
    {"BitBtn56", S::Chooser, "&Выход", 814, 137, kDoor, Go::Exit},
    // Elsewhere "Выход" comes last, so that the focus a screen takes when it
    // is shown never rests on the button that ends the program. Screens with a
    // tab order of their own (9 to 12) set it apart.
    menuOn("BitBtn3", S::MatrixTheory), exitOn("BitBtn2", S::MatrixTheory),
    menuOn("BitBtn59", S::KindsTheory), exitOn("BitBtn21", S::KindsTheory),
    practice("BitBtn6", S::ScalarTheory, S::Scalar), menuOn("BitBtn5", S::ScalarTheory), exitOn("BitBtn4", S::ScalarTheory),
    practice("BitBtn9", S::TransposeTheory, S::Transpose), menuOn("BitBtn8", S::TransposeTheory), exitOn("BitBtn7", S::TransposeTheory),
    practice("BitBtn12", S::SumTheory, S::Sum), menuOn("BitBtn11", S::SumTheory), exitOn("BitBtn10", S::SumTheory),
    practice("BitBtn13", S::ProductTheory, S::Product), menuOn("BitBtn15", S::ProductTheory), exitOn("BitBtn14", S::ProductTheory),
    practice("BitBtn62", S::DifferenceTheory, S::Difference), menuOn("BitBtn61", S::DifferenceTheory, 662), exitOn("BitBtn60", S::DifferenceTheory),
    practice("BitBtn16", S::DeterminantTheory, S::Determinant), menuOn("BitBtn18", S::DeterminantTheory), exitOn("BitBtn17", S::DeterminantTheory),
    theory("BitBtn22", S::Scalar, S::ScalarTheory), menuOn("BitBtn23", S::Scalar), exitOn("BitBtn24", S::Scalar),
    menuOn("BitBtn28", S::MinMax), exitOn("BitBtn27", S::MinMax),
    theory("BitBtn41", S::Transpose, S::TransposeTheory), menuOn("BitBtn34", S::Transpose), exitOn("BitBtn33", S::Transpose),
    theory("BitBtn38", S::Sum, S::SumTheory), menuOn("BitBtn37", S::Sum), exitOn("BitBtn36", S::Sum),
    theory("BitBtn44", S::Product, S::ProductTheory), menuOn("BitBtn43", S::Product), exitOn("BitBtn42", S::Product),
    theory("BitBtn47", S::Difference, S::DifferenceTheory), menuOn("BitBtn49", S::Difference), exitOn("BitBtn48", S::Difference),
    theory("BitBtn50", S::Determinant, S::DeterminantTheory), menuOn("BitBtn52", S::Determinant), exitOn("BitBtn51", S::Determinant),
    menuOn("BitBtn58", S::Swap), exitOn("BitBtn54", S::Swap),
};
// clang-format on

// clang-format off
const Choice kChoices[] = {
    {"RadioButton1", "Умножение матрицы на число", S::ScalarTheory},
    {"RadioButton2", "Нахождение минимального (максимального) элемента матрицы", S::MinMax},
    {"RadioButton3", "Транспонирование матрицы", S::TransposeTheory},
    {"RadioButton4", "Сложение двух матриц", S::SumTheory},
    {"RadioButton5", "Умножение двух матриц", S::ProductTheory},
    {"RadioButton6", "Разность двух матриц", S::DifferenceTheory},
    {"RadioButton7", "Определитель матрицы", S::DeterminantTheory},
    {"RadioButton8", "Перестановка строк/столбцов местами", S::Swap},
};
// clang-format on

using A = Action;

// clang-format off
const MenuItem kTheoryItems[] = {
    {"N12", "Понятие матрицы", A::ShowScreen, S::MatrixTheory},
    {"N13", "Умножение матрицы на число", A::ShowScreen, S::ScalarTheory},
    {"N14", "Транспонирование матрицы", A::ShowScreen, S::TransposeTheory},
    {"N15", "Сложение двух матриц", A::ShowScreen, S::SumTheory},
    {"N16", "Умножение двух матриц", A::ShowScreen, S::ProductTheory},
    {"N17", "Разность двух матриц", A::ShowScreen, S::DifferenceTheory},
    {"N20", "Определитель матрицы", A::ShowScreen, S::DeterminantTheory},
    {"N201", "Виды матрицы", A::ShowScreen, S::KindsTheory},
};
// clang-format on
// clang-format off
const MenuItem kCalculatorItems[] = {
    {"N5", "Умножение матрицы на число", A::ShowScreen, S::Scalar},
    {"N6", "Нахождение миним. (максим.) элемента матрицы", A::ShowScreen, S::MinMax},
    {"N7", "Транспонирование матрицы", A::ShowScreen, S::Transpose},
    {"N8", "Сложение двух матриц", A::ShowScreen, S::Sum},
    {"N9", "Умножение двух матриц", A::ShowScreen, S::Product},
    {"N10", "Разность двух матриц", A::ShowScreen, S::Difference},
    {"N11", "Определитель матрицы", A::ShowScreen, S::Determinant},
    {"N19", "Перестановка строк (столбцов) местами", A::ShowScreen, S::Swap},
};
// clang-format on
// clang-format off
const MenuItem kExerciseItems[] = {
    {.name = "N18", .caption = "Умножение матрицы на число", .action = A::OpenExercise, .exercise = Exercise::Scalar},
    {.name = "N23", .caption = "Сложение двух матриц", .action = A::OpenExercise, .exercise = Exercise::Sum},
    {.name = "N3", .caption = "Умножение двух матриц", .action = A::OpenExercise, .exercise = Exercise::Product},
    {.name = "N21", .caption = "Вычитание двух матриц", .action = A::OpenExercise, .exercise = Exercise::Difference},
    {.name = "N22", .caption = "Определитель матрицы", .action = A::OpenExercise, .exercise = Exercise::Determinant},
};
// clang-format on
const MenuItem kHelpItems[] = {
    {"N25", "О программе", A::OpenAbout},
};

// clang-format off
const TopMenu kMenu[] = {
    {"N1", "Немного о матрицах", ":/icons/menu-theory.png", kTheoryItems},
    {"N2", "Работа с матрицами", ":/icons/menu-brush.png", kCalculatorItems},
    {"N4", "Проверь себя", ":/icons/menu-check.png", kExerciseItems},
    {"N24", "Справка", ":/icons/menu-info.png", kHelpItems},
};
// clang-format on

}  // namespace

std::span<const BottomButton> bottomButtons() { return kButtons; }
std::span<const Choice> chooserChoices() { return kChoices; }
std::span<const TopMenu> mainMenu() { return kMenu; }

}  // namespace nav
