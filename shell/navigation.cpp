// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/navigation.h"

namespace nav {

namespace {

using S = Screen;

// Holds the program's navigation as constant tables: the bottom buttons of the screens, the
// chooser's options and the main menu with its items. Small constexpr builders fill in the place,
// caption, icon and kind of step that recurring buttons share, so that a table row names little
// more than the button, its screen and its target. The three functions at the end hand the tables
// out as read-only views. Nothing here acts on a click: the code that reads a row carries out its
// step. The order of rows matters, since buttons are created in that order and take their tab
// order from it.
constexpr const char *kExit = "Выход";
constexpr const char *kToMenu = "В меню";
constexpr const char *kTheory = "Теория";
constexpr const char *kPractice = "Упражнение";
// The ":/" prefix makes this a path into Qt's resource system, not a file on disk.
constexpr const char *kDoor = ":/icons/door.png";
constexpr const char *kCircle = ":/icons/arrows-circle.png";

// The rightmost button, spanning 814 to 951. The chooser's row is written out in full instead,
// because its caption carries an "&" access key that kExit lacks.
constexpr BottomButton exitOn(const char *name, Screen on)
{
    // No target is set: it stays at the default Screen::Title, which means nothing for Go::Exit.
    return {.name = name,
            .on = on,
            .caption = kExit,
            .left = 814,
            .width = 137,
            .icon = kDoor,
            .go = Go::Exit};
}
// At the default left edge the button spans 653 to 790, which leaves 24 pixels before "Выход" at
// 814. The difference theory screen passes 662 instead, so there it ends at 799 and the gap is 15.
constexpr BottomButton menuOn(const char *name, Screen on, int left = 653)
{
    // Going back to the chooser also resets the calculator screens, so matrices entered on one are
    // gone when the pupil returns to it.
    return {.name = name,
            .on = on,
            .caption = kToMenu,
            .left = left,
            .width = 137,
            .icon = kCircle,
            .go = Go::ScreenWithReset,
            .target = Screen::Chooser};
}
// Leads from a theory screen to its calculator screen, and is the mirror of theory(): each pair of
// screens needs one row of either kind with `on` and `target` swapped, as with ScalarTheory to
// Scalar and Scalar back to ScalarTheory. The matrix and kinds theory screens have no such row, as
// they have no calculator of their own.
constexpr BottomButton practice(const char *name, Screen on, Screen target)
{
    // Plain Go::Screen, without a reset: the calculator screens are cleared on the way out, by the
    // rows that theory() and menuOn() build.
    return {.name = name,
            .on = on,
            .caption = kPractice,
            .left = 456,
            .width = 172,
            .icon = nullptr,
            .go = Go::Screen,
            .target = target};
}
// Takes the same place as practice(), 456 to 628, which is free because a screen has one or the
// other and not both. The minimum and maximum screen and the swap screen have neither, since the
// chooser leads straight to them and no theory screen belongs to them.
constexpr BottomButton theory(const char *name, Screen on, Screen target)
{
    // The reset comes with leaving the calculator, so looking up the theory discards what was
    // entered there.
    return {.name = name,
            .on = on,
            .caption = kTheory,
            .left = 456,
            .width = 172,
            .icon = nullptr,
            .go = Go::ScreenWithReset,
            .target = target};
}
// The pointing hand over these few buttons alone is as pupils have always had
// it; a test pins it.
constexpr BottomButton pointing(BottomButton b)
{
    // The parameter is a copy, so this can wrap the result of any builder and change nothing but
    // the cursor; rows that are not wrapped keep the default of false.
    b.handCursor = true;
    return b;
}

// clang-format off
const BottomButton kButtons[] = {
    // Creation order is tab order: "Далее" comes first on the title screen.
    {.name = "BitBtn31", .on = S::Title, .caption = "Далее", .left = 653, .width = 137, .icon = kCircle, .go = Go::Screen, .target = S::Chooser},
    exitOn("BitBtn1", S::Title),
    {.name = "BitBtn57", .on = S::Chooser, .caption = "Далее", .left = 653, .width = 137, .icon = ":/icons/arrow-right.png", .go = Go::ChooserChoice},
    {.name = "BitBtn56", .on = S::Chooser, .caption = "&Выход", .left = 814, .width = 137, .icon = kDoor, .go = Go::Exit},
    // Elsewhere "Выход" comes last, so that the focus a screen takes when it
    // is shown never rests on the button that ends the program. Screens with a
    // tab order of their own (9 to 12) set it apart.
    menuOn("BitBtn3", S::MatrixTheory), exitOn("BitBtn2", S::MatrixTheory),
    pointing(menuOn("BitBtn59", S::KindsTheory)), exitOn("BitBtn21", S::KindsTheory),
    practice("BitBtn6", S::ScalarTheory, S::Scalar), menuOn("BitBtn5", S::ScalarTheory), exitOn("BitBtn4", S::ScalarTheory),
    practice("BitBtn9", S::TransposeTheory, S::Transpose), menuOn("BitBtn8", S::TransposeTheory), exitOn("BitBtn7", S::TransposeTheory),
    practice("BitBtn12", S::SumTheory, S::Sum), menuOn("BitBtn11", S::SumTheory), exitOn("BitBtn10", S::SumTheory),
    practice("BitBtn13", S::ProductTheory, S::Product), menuOn("BitBtn15", S::ProductTheory), exitOn("BitBtn14", S::ProductTheory),
    practice("BitBtn62", S::DifferenceTheory, S::Difference), menuOn("BitBtn61", S::DifferenceTheory, 662), exitOn("BitBtn60", S::DifferenceTheory),
    practice("BitBtn16", S::DeterminantTheory, S::Determinant), menuOn("BitBtn18", S::DeterminantTheory), exitOn("BitBtn17", S::DeterminantTheory),
    theory("BitBtn22", S::Scalar, S::ScalarTheory), menuOn("BitBtn23", S::Scalar), pointing(exitOn("BitBtn24", S::Scalar)),
    menuOn("BitBtn28", S::MinMax), exitOn("BitBtn27", S::MinMax),
    theory("BitBtn41", S::Transpose, S::TransposeTheory), menuOn("BitBtn34", S::Transpose), exitOn("BitBtn33", S::Transpose),
    theory("BitBtn38", S::Sum, S::SumTheory), menuOn("BitBtn37", S::Sum), exitOn("BitBtn36", S::Sum),
    theory("BitBtn44", S::Product, S::ProductTheory), menuOn("BitBtn43", S::Product), exitOn("BitBtn42", S::Product),
    pointing(theory("BitBtn47", S::Difference, S::DifferenceTheory)), pointing(menuOn("BitBtn49", S::Difference)), pointing(exitOn("BitBtn48", S::Difference)),
    theory("BitBtn50", S::Determinant, S::DeterminantTheory), menuOn("BitBtn52", S::Determinant), exitOn("BitBtn51", S::Determinant),
    menuOn("BitBtn58", S::Swap), exitOn("BitBtn54", S::Swap),
};
// clang-format on

// clang-format off
const Choice kChoices[] = {
    {.radio = "RadioButton1", .caption = "Умножение матрицы на число", .target = S::ScalarTheory},
    {.radio = "RadioButton2", .caption = "Нахождение минимального (максимального) элемента матрицы", .target = S::MinMax},
    {.radio = "RadioButton3", .caption = "Транспонирование матрицы", .target = S::TransposeTheory},
    {.radio = "RadioButton4", .caption = "Сложение двух матриц", .target = S::SumTheory},
    {.radio = "RadioButton5", .caption = "Умножение двух матриц", .target = S::ProductTheory},
    {.radio = "RadioButton6", .caption = "Разность двух матриц", .target = S::DifferenceTheory},
    {.radio = "RadioButton7", .caption = "Определитель матрицы", .target = S::DeterminantTheory},
    {.radio = "RadioButton8", .caption = "Перестановка строк/столбцов местами", .target = S::Swap},
};
// clang-format on

using A = Action;

// clang-format off
const MenuItem kTheoryItems[] = {
    {.name = "N12", .caption = "Понятие матрицы", .action = A::ShowScreen, .screen = S::MatrixTheory},
    {.name = "N13", .caption = "Умножение матрицы на число", .action = A::ShowScreen, .screen = S::ScalarTheory},
    {.name = "N14", .caption = "Транспонирование матрицы", .action = A::ShowScreen, .screen = S::TransposeTheory},
    {.name = "N15", .caption = "Сложение двух матриц", .action = A::ShowScreen, .screen = S::SumTheory},
    {.name = "N16", .caption = "Умножение двух матриц", .action = A::ShowScreen, .screen = S::ProductTheory},
    {.name = "N17", .caption = "Разность двух матриц", .action = A::ShowScreen, .screen = S::DifferenceTheory},
    {.name = "N20", .caption = "Определитель матрицы", .action = A::ShowScreen, .screen = S::DeterminantTheory},
    {.name = "N201", .caption = "Виды матрицы", .action = A::ShowScreen, .screen = S::KindsTheory},
};
// clang-format on
// clang-format off
const MenuItem kCalculatorItems[] = {
    {.name = "N5", .caption = "Умножение матрицы на число", .action = A::ShowScreen, .screen = S::Scalar},
    {.name = "N6", .caption = "Нахождение миним. (максим.) элемента матрицы", .action = A::ShowScreen, .screen = S::MinMax},
    {.name = "N7", .caption = "Транспонирование матрицы", .action = A::ShowScreen, .screen = S::Transpose},
    {.name = "N8", .caption = "Сложение двух матриц", .action = A::ShowScreen, .screen = S::Sum},
    {.name = "N9", .caption = "Умножение двух матриц", .action = A::ShowScreen, .screen = S::Product},
    {.name = "N10", .caption = "Разность двух матриц", .action = A::ShowScreen, .screen = S::Difference},
    {.name = "N11", .caption = "Определитель матрицы", .action = A::ShowScreen, .screen = S::Determinant},
    {.name = "N19", .caption = "Перестановка строк (столбцов) местами", .action = A::ShowScreen, .screen = S::Swap},
    {.name = "N27", .caption = "Преобразования строк…", .action = A::OpenRowOperations},
};
// clang-format on
// clang-format off
const MenuItem kExerciseItems[] = {
    {.name = "N18", .caption = "Умножение матрицы на число", .action = A::OpenExercise, .exercise = ExerciseKind::Scalar},
    {.name = "N23", .caption = "Сложение двух матриц", .action = A::OpenExercise, .exercise = ExerciseKind::Sum},
    {.name = "N3", .caption = "Умножение двух матриц", .action = A::OpenExercise, .exercise = ExerciseKind::Product},
    {.name = "N21", .caption = "Вычитание двух матриц", .action = A::OpenExercise, .exercise = ExerciseKind::Difference},
    {.name = "N22", .caption = "Определитель матрицы", .action = A::OpenExercise, .exercise = ExerciseKind::Determinant},
    {.name = "N26", .caption = "Варианты для класса…", .action = A::OpenVariants},
};
// clang-format on
const MenuItem kHelpItems[] = {
    {.name = "N25", .caption = "О программе", .action = A::OpenAbout},
};

// clang-format off
const TopMenu kMenu[] = {
    {.name = "N1", .caption = "Немного о матрицах", .icon = ":/icons/menu-theory.png", .items = kTheoryItems},
    {.name = "N2", .caption = "Работа с матрицами", .icon = ":/icons/menu-brush.png", .items = kCalculatorItems},
    {.name = "N4", .caption = "Проверь себя", .icon = ":/icons/menu-check.png", .items = kExerciseItems},
    {.name = "N24", .caption = "Справка", .icon = ":/icons/menu-info.png", .items = kHelpItems},
};
// clang-format on

}  // namespace

// The view covers an array of static storage duration, so it stays valid for the whole run and
// callers need not copy it. Its length comes from the array, so a new row needs no count to be
// updated. The rows of one screen are found by their `on` field.
std::span<const BottomButton> bottomButtons() { return kButtons; }
// Six of the eight options open a theory screen, from which the practice button leads on to the
// calculator; the other two, minimum and maximum and swap, open the calculator screen itself. A
// choice's target is what a Go::ChooserChoice button has to look up.
std::span<const Choice> chooserChoices() { return kChoices; }
// Each top menu holds a view of its own item array, so those arrays have to be defined before
// kMenu. In an item, `action` decides which other field counts: `screen` for ShowScreen,
// `exercise` for OpenExercise, and neither for the rest, where both keep their defaults.
std::span<const TopMenu> mainMenu() { return kMenu; }

}  // namespace nav
