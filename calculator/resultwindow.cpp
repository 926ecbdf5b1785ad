#include "calculator/resultwindow.h"

#include <QHeaderView>
#include <QLabel>

#include "calculator/stepkit.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

ResultWindow::ResultWindow(const char *objectName, const QString &caption, const QString &title,
                           QWidget *mainWindow, bool uneven)
    : ToolWindow(objectName, caption, 519, 387, Placement::CentreOnMainWindow, mainWindow),
      uneven_(uneven),
      title_(title)
{
}

void ResultWindow::createControls()
{
    const QString &title = title_;
    Label50 = new QLabel(title, this);
    Label50->setObjectName(QStringLiteral("Label50"));
    Label50->setFont(look::courierBold(27));
    look::setTextColor(Label50, look::kBlack);
    Label50->setGeometry(14, 20, 304, 31);
    Label50->adjustSize();  // the longer titles need more than the sum's 304 px

    StringGrid7 = new StringGrid(this);
    StringGrid7->setObjectName(QStringLiteral("StringGrid7"));
    StringGrid7->setFont(look::font(look::Face::SansSerif, 16));
    // Read-only rather than disabled: a large result can still be scrolled.
    StringGrid7->setReadOnly(true);
    StringGrid7->setGeometry(33, 58, 451, 319);
    StringGrid7->setAccessibleName(title);
}

void ResultWindow::present()
{
    if (isVisible())
        prepareShow();
    else
        show();
    raise();
    activateWindow();
}

void ResultWindow::showMatrix(const calc::Matrix &mat, int rows, int cols)
{
    StringGrid *g = StringGrid7;
    steps::numberGrid(g, rows, cols);
    if (uneven_) {
        // Row 0 is the fixed row (24 px); the body rows follow.
        const int heights[] = {22, 24, 24, 23};
        QHeaderView *v = g->verticalHeader();
        for (int r = 0; r < 4 && r < rows; ++r)
            v->resizeSection(r, heights[r]);
    }
    steps::writeGrid(g, mat, rows, cols);
}
