/*
 * Builds, shows and deletes the program's windows, which are held in global pointers.
 * createWindowSet must run first, since showMainWindow dereferences Form1, and destroyWindowSet
 * must run before another set is created, or the old pointers are overwritten and their windows
 * leak.
 */
#include "shell/app.h"

#include <QApplication>
#include <QIcon>

#include "calculator/newpro.h"
#include "calculator/newrazn.h"
#include "calculator/newsum.h"
#include "core/random.h"
#include "core/workspace.h"
#include "exercises/prov.h"
#include "exercises/prov2.h"
#include "exercises/prov3.h"
#include "exercises/prov4.h"
#include "exercises/prov5.h"
#include "theory/avtor.h"
#include "widgets/look.h"
#include "shell/new.h"
#include "widgets/toolwindow.h"

namespace app {

void createWindowSet()
{
    QApplication::setApplicationName(QString::fromUtf8(kTitleUtf8));
    // The main window's close ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    look::loadFonts();
    QIcon icon;
    // Size 16, for instance, registers :/icons/app-16.png; Qt then picks the file that best suits
    // each place the icon is drawn.
    for (int size : {16, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QApplication::setFont(look::font(look::Face::SansSerif, 11));

    calc::resetWorkspace();
    rnd::restart();  // the exercises' draws start from the fixed seed
    // Form1 comes first because its pointer is passed to most of the constructors below.
    Form1 = new TForm1();
    Formsum = new TFormsum(Form1);
    Formpro = new TFormpro(Form1);
    Formrazn = new TFormrazn(Form1);
    Formavtor = new TFormavtor();
    Prov1 = new TProv1(Form1);
    Form2 = new TForm2(Form1);
    Form3 = new TForm3(Form1);
    Form4 = new TForm4(Form1);
    Form5 = new TForm5(Form1);
}

void showMainWindow()
{
    // Sized before centring, since a later resize would keep the corner and shift the middle.
    Form1->adjustSize();
    centreWindow(Form1);
    Form1->show();
}

// Taking the pointer by reference clears the global itself, so a repeated release deletes null,
// which does nothing.
template <class T>
static void release(T *&window)
{
    delete window;
    window = nullptr;
}

void destroyWindowSet()
{
    // Reverse order of creation; the main window goes last.
    release(Form5);
    release(Form4);
    release(Form3);
    release(Form2);
    release(Prov1);
    release(Formavtor);
    release(Formrazn);
    release(Formpro);
    release(Formsum);
    release(Form1);
}

}  // namespace app
