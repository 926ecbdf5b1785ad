#pragma once

class TForm1;
class TFormsum;
class TFormpro;
class TFormrazn;
class TFormavtor;
class TProv1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The program's ten windows, reachable from the whole program by their names.
// They are created once, in this order, and live until the program ends.
extern TForm1 *Form1;
extern TFormsum *Formsum;
extern TFormpro *Formpro;
extern TFormrazn *Formrazn;
extern TFormavtor *Formavtor;
extern TProv1 *Prov1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm5 *Form5;

namespace app {

inline constexpr char kTitleUtf8[] = "Зелгарин матриц";

// Sets the application title, loads the bundled fonts and creates the ten
// windows in order (none is shown yet). Needs a QApplication.
void createWindowSet();

// Shows the main window, centred on the desktop.
void showMainWindow();

// Releases the ten windows (the end of the program, or of a test).
void destroyWindowSet();

}  // namespace app
