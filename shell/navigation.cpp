#include "shell/navigation.h"

namespace nav {

namespace {

constexpr const char *kExit = "Выход";
constexpr const char *kToMenu = "В меню";
constexpr const char *kTheory = "Теория";
constexpr const char *kPractice = "Упражнение";
constexpr const char *kDoor = ":/icons/door.png";
constexpr const char *kCircle = ":/icons/arrows-circle.png";

constexpr BottomButton exitOn(const char *name, int panel)
{
    return {name, panel, kExit, 814, 137, kDoor, Go::Exit};
}
constexpr BottomButton menuOn(const char *name, int panel, int left = 653)
{
    return {name, panel, kToMenu, left, 137, kCircle, Go::ScreenCleaner, 17};
}
constexpr BottomButton practice(const char *name, int panel, int target)
{
    return {name, panel, kPractice, 456, 172, nullptr, Go::Screen, target};
}
constexpr BottomButton theory(const char *name, int panel, int target)
{
    return {name, panel, kTheory, 456, 172, nullptr, Go::ScreenCleaner, target};
}

const BottomButton kButtons[] = {
    // Creation order is tab order: "Далее" comes first on the title screen.
    {"BitBtn31", 1, "Далее", 653, 137, kCircle, Go::Screen, 17},
    exitOn("BitBtn1", 1),
    {"BitBtn57", 17, "Далее", 653, 137, ":/icons/arrow-right.png", Go::ChooserChoice},
    {"BitBtn56", 17, "&Выход", 814, 137, kDoor, Go::Exit},
    // Elsewhere "Выход" comes last, so that the focus a screen takes when it
    // is shown never rests on the button that ends the program. Screens with a
    // tab order of their own (9 to 12) set it apart.
    menuOn("BitBtn3", 2), exitOn("BitBtn2", 2),
    menuOn("BitBtn59", 8), exitOn("BitBtn21", 8),
    practice("BitBtn6", 3, 9), menuOn("BitBtn5", 3), exitOn("BitBtn4", 3),
    practice("BitBtn9", 4, 11), menuOn("BitBtn8", 4), exitOn("BitBtn7", 4),
    practice("BitBtn12", 5, 12), menuOn("BitBtn11", 5), exitOn("BitBtn10", 5),
    practice("BitBtn13", 6, 13), menuOn("BitBtn15", 6), exitOn("BitBtn14", 6),
    practice("BitBtn62", 18, 14), menuOn("BitBtn61", 18, 662), exitOn("BitBtn60", 18),
    practice("BitBtn16", 7, 15), menuOn("BitBtn18", 7), exitOn("BitBtn17", 7),
    theory("BitBtn22", 9, 3), menuOn("BitBtn23", 9), exitOn("BitBtn24", 9),
    menuOn("BitBtn28", 10), exitOn("BitBtn27", 10),
    theory("BitBtn41", 11, 4), menuOn("BitBtn34", 11), exitOn("BitBtn33", 11),
    theory("BitBtn38", 12, 5), menuOn("BitBtn37", 12), exitOn("BitBtn36", 12),
    theory("BitBtn44", 13, 6), menuOn("BitBtn43", 13), exitOn("BitBtn42", 13),
    theory("BitBtn47", 14, 18), menuOn("BitBtn49", 14), exitOn("BitBtn48", 14),
    theory("BitBtn50", 15, 7), menuOn("BitBtn52", 15), exitOn("BitBtn51", 15),
    menuOn("BitBtn58", 16), exitOn("BitBtn54", 16),
};

const Choice kChoices[] = {
    {"RadioButton1", "Умножение матрицы на число", 3},
    {"RadioButton2", "Нахождение минимального (максимального) элемента матрицы", 10},
    {"RadioButton3", "Транспонирование матрицы", 4},
    {"RadioButton4", "Сложение двух матриц", 5},
    {"RadioButton5", "Умножение двух матриц", 6},
    {"RadioButton6", "Разность двух матриц", 18},
    {"RadioButton7", "Определитель матрицы", 7},
    {"RadioButton8", "Перестановка строк/столбцов местами", 16},
};

using A = Action;

const MenuItem kTheoryItems[] = {
    {"N12", "Понятие матрицы", A::ShowScreen, 2},
    {"N13", "Умножение матрицы на число", A::ShowScreen, 3},
    {"N14", "Транспонирование матрицы", A::ShowScreen, 4},
    {"N15", "Сложение двух матриц", A::ShowScreen, 5},
    {"N16", "Умножение двух матриц", A::ShowScreen, 6},
    {"N17", "Разность двух матриц", A::ShowScreen, 18},
    {"N20", "Определитель матрицы", A::ShowScreen, 7},
    {"N201", "Виды матрицы", A::ShowScreen, 8},
};
const MenuItem kCalculatorItems[] = {
    {"N5", "Умножение матрицы на число", A::ShowScreen, 9},
    {"N6", "Нахождение миним. (максим.) элемента матрицы", A::ShowScreen, 10},
    {"N7", "Транспонирование матрицы", A::ShowScreen, 11},
    {"N8", "Сложение двух матриц", A::ShowScreen, 12},
    {"N9", "Умножение двух матриц", A::ShowScreen, 13},
    {"N10", "Разность двух матриц", A::ShowScreen, 14},
    {"N11", "Определитель матрицы", A::ShowScreen, 15},
    {"N19", "Перестановка строк (столбцов) местами", A::ShowScreen, 16},
};
const MenuItem kExerciseItems[] = {
    {"N18", "Умножение матрицы на число", A::OpenExercise, 1},
    {"N23", "Сложение двух матриц", A::OpenExercise, 2},
    {"N3", "Умножение двух матриц", A::OpenExercise, 3},
    {"N21", "Вычитание двух матриц", A::OpenExercise, 4},
    {"N22", "Определитель матрицы", A::OpenExercise, 5},
};
const MenuItem kHelpItems[] = {
    {"N25", "О программе", A::OpenAbout, 0},
};

const TopMenu kMenu[] = {
    {"N1", "Немного о матрицах", ":/icons/menu-theory.png", kTheoryItems},
    {"N2", "Работа с матрицами", ":/icons/menu-brush.png", kCalculatorItems},
    {"N4", "Проверь себя", ":/icons/menu-check.png", kExerciseItems},
    {"N24", "Справка", ":/icons/menu-info.png", kHelpItems},
};

}  // namespace

std::span<const BottomButton> bottomButtons() { return kButtons; }
std::span<const Choice> chooserChoices() { return kChoices; }
std::span<const TopMenu> mainMenu() { return kMenu; }

}  // namespace nav
