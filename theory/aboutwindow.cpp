// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/aboutwindow.h"

#include "widgets/look.h"
#include "widgets/memo.h"

namespace {

struct Block {
    const char *name;
    int left, top, height;
    bool centred;
    bool navy;
    const char *text;  // UTF-8, lines separated by '\n'
};

constexpr int kBlockWidth = 497;
constexpr int kPixelHeight = 24;

// The credits name the team in general words on purpose: no person, school
// or address is to be published with the program.
// clang-format off
constexpr Block kBlocks[] = {
    {"Memo3", 8, 11, 54, true, false, "Зелгарин матриц\nВерсия 1.18"},
    {"Memo1", 10, 82, 85, false, false,
     "Автор: \nученики старших классов школы\nкоманда учебного проекта"},
    {"Memo5", 14, 162, 28, false, true, "(связь — через руководителя)"},
    {"Memo4", 13, 211, 86, false, false,
     "Руководитель:\nучитель информатики\nнаставник учебного проекта"},
    {"Memo6", 22, 295, 28, false, true, "(связь — через школу)"},
    {"Memo2", 11, 351, 58, true, false, "Школьный кружок информатики\n2026 год"},
};
// clang-format on

}  // namespace

AboutWindow::AboutWindow(QWidget *mainWindow)
    : ToolWindow("Formavtor", QStringLiteral("Авторы"), 519, 411, Placement::CentreOnDesktop,
                 mainWindow, Owner::MainWindow)
{
    for (const Block &b : kBlocks)
        Memo::create(this, b.name, QRect(b.left, b.top, kBlockWidth, b.height),
                     look::monoBold(kPixelHeight), b.navy ? look::kNavy : look::kBlack,
                     b.centred ? Qt::AlignHCenter : Qt::AlignLeft, QString::fromUtf8(b.text));
}
