#include "shell/windowset.h"

#include <QApplication>
#include <QIcon>

#include "calculator/productwindow.h"
#include "calculator/differencewindow.h"
#include "calculator/sumwindow.h"
#include "core/random.h"
#include "core/workspace.h"
#include "exercises/scalarexercise.h"
#include "exercises/sumexercise.h"
#include "exercises/productexercise.h"
#include "exercises/differenceexercise.h"
#include "exercises/determinantexercise.h"
#include "theory/aboutwindow.h"
#include "widgets/look.h"
#include "shell/mainwindow.h"
#include "widgets/toolwindow.h"

namespace app {

void createWindowSet()
{
    QApplication::setApplicationName(QString::fromUtf8(kTitleUtf8));
    // The main window's close ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    look::loadFonts();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QApplication::setFont(look::font(look::Face::SansSerif, 11));

    calc::resetWorkspace();
    rnd::restart();  // the exercises' draws start from the fixed seed
    Form1 = new MainWindow();
    Formsum = new SumWindow(Form1);
    Formpro = new ProductWindow(Form1);
    Formrazn = new DifferenceWindow(Form1);
    Formavtor = new AboutWindow();
    Prov1 = new ScalarExercise(Form1);
    Form2 = new SumExercise(Form1);
    Form3 = new ProductExercise(Form1);
    Form4 = new DifferenceExercise(Form1);
    Form5 = new DeterminantExercise(Form1);
}

void showMainWindow()
{
    Form1->adjustSize();
    centreWindow(Form1);
    Form1->show();
}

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
