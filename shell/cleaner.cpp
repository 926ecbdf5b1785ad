// The reset of the calculator screens, run whenever a screen is entered from
// the menu or a calculator screen is left.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/stringgrid.h"
#include "calculator/workspace.h"
#include "shell/new.h"

namespace {

// Which body cells of a grid the reset empties: rows 1..rows, columns 1..cols.
enum class Extent { RowsByCols, ColsByP, ColsByCols };

// One row of the reset table that Cleaner walks through.
struct GridReset {
    const char *name;
    Extent extent;
    bool input;  // input grids become editable again; result grids stay read-only
};

// The names are looked up as they stand, so they must match the controls' names. Grids 2, 5 and 14
// are the result grids, whose read-only state is left alone.
const GridReset kGrids[] = {
    {"StringGrid1", Extent::RowsByCols, true},   {"StringGrid2", Extent::RowsByCols, false},
    {"StringGrid3", Extent::RowsByCols, true},   {"StringGrid4", Extent::RowsByCols, true},
    {"StringGrid5", Extent::RowsByCols, false},  {"StringGrid6", Extent::RowsByCols, true},
    {"StringGrid7", Extent::RowsByCols, true},   {"StringGrid8", Extent::RowsByCols, true},
    {"StringGrid9", Extent::ColsByP, true},      {"StringGrid10", Extent::RowsByCols, true},
    {"StringGrid11", Extent::RowsByCols, true},  {"StringGrid12", Extent::ColsByCols, true},
    {"StringGrid13", Extent::RowsByCols, true},  {"StringGrid14", Extent::RowsByCols, false},
};

// Each pair is the button that stays on screen, then the one the reset hides; both end up enabled.
const char *const kStepButtons[][2] = {
    {"BitBtn25", "BitBtn26"}, {"BitBtn30", "BitBtn29"}, {"BitBtn35", "BitBtn32"},
    {"BitBtn40", "BitBtn39"}, {"BitBtn45", "BitBtn46"}, {"BitBtn53", "BitBtn55"},
    {"BitBtn63", "BitBtn64"}, {"BitBtn19", "BitBtn20"},
};

const char *const kStepCaptions[] = {
    "Label24", "Label25", "Label30", "Label35", "Label36", "Label38", "Label39",
    "Label45", "Label49", "Label57", "Label58", "Label61", "Label71", "Label72",
    "Label80", "Label81", "Label82", "Label85", "Label86", "Label19", "Label87",
};

}  // namespace

// Cells are cleared by the sizes in calc::m, calc::n and calc::p at the time of the call, so call
// it while they still describe what the grids hold. The screens are built first because every
// control below is looked up by name.
void TForm1::Cleaner()
{
    ensureScreens();
    for (int e = 1; e <= 22; ++e) {
        QLineEdit *field = edit(QStringLiteral("Edit%1").arg(e).toLatin1().constData());
        field->clear();
        // Edit18 is cleared and hidden, but its enabled state stays as it was.
        if (e != 18)
            field->setEnabled(true);
        if (e == 6 || e == 7 || e == 18 || e == 21 || e == 22)
            field->hide();
    }

    for (const GridReset &g : kGrids) {
        StringGrid *sg = grid(g.name);
        int rows = calc::m, cols = calc::n;
        if (g.extent == Extent::ColsByP)
            rows = calc::n, cols = calc::p;
        else if (g.extent == Extent::ColsByCols)
            rows = calc::n, cols = calc::n;
        // Row 0 and column 0 are not touched, and setCell takes the column first. With m = 2 and n
        // = 3, a RowsByCols grid has six cells emptied.
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= cols; ++j)
                sg->setCell(j, i, QString());
        sg->hide();
        if (g.input)
            sg->setReadOnly(false);
    }

    for (const auto &[create, result] : kStepButtons) {
        button(create)->setEnabled(true);
        QPushButton *r = button(result);
        r->setEnabled(true);
        r->hide();
    }

    for (const char *name : kStepCaptions)
        label(name)->hide();

    // Enabled again while hidden, so they can be used as soon as a screen shows them.
    for (const char *name : {"RadioButton9", "RadioButton10"}) {
        QRadioButton *r = radio(name);
        r->hide();
        r->setEnabled(true);
    }
}
