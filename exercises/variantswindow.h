// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "core/variants.h"
#include "widgets/toolwindow.h"
#include "widgets/variantsdocument.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextBrowser;
class QTextDocument;

// "Варианты для класса": a teacher chooses the kinds of task and how many of
// each, the number of variants, the set's number and how hard the numbers are,
// and sees the sheet at once; "Печать…" and "Сохранить в PDF…" give it on
// paper, each variant from a new page and the key after them. Not modal; the
// main window stays usable beside it. Each opening draws a new set number.
// The variants come from their own generator (core/variants), never from the
// exercises' one.
class VariantsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit VariantsWindow(QWidget *mainWindow);
    ~VariantsWindow() override;

    // The options the controls show now.
    variants::Options options() const;
    // The set the preview shows; empty while no kind is chosen.
    const std::vector<variants::Variant> &shownSet() const { return set_; }
    // Whether a change waits to be shown (see changed()).
    bool sheetPending() const { return later_.isActive(); }
    // How many tasks and answers the last change wrote into the preview.
    int piecesWritten() const { return sheet_.piecesWritten(); }
    // The sheet as it goes to paper: written as the preview is, in the print
    // face, laid out on A4 pages; a change still waiting is shown first.
    void fillPrintDocument(QTextDocument &document);

protected:
    void createControls() override;
    void prepareShow() override;

private:
    // After a change: the sheet follows at the event loop's next turn, so
    // that changes made in one turn (a box that enables another) give one
    // sheet. A number counts once it is typed whole (see spinBox), so a
    // sheet never waits for a pause in the typing; only changes that follow
    // a sheet within a second are gathered into one.
    void changed();
    // Makes the set and the sheet again from the controls.
    void rebuild();
    void print();
    void saveAsPdf();

    struct KindRow {
        QCheckBox *chosen = nullptr;
        QSpinBox *count = nullptr;
    };
    std::array<KindRow, variants::kKinds> kinds_{};
    QSpinBox *variantCount_ = nullptr;
    QSpinBox *setNumber_ = nullptr;
    QRadioButton *asExercises_ = nullptr;
    QRadioButton *simpler_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *pdf_ = nullptr;
    QTextBrowser *preview_ = nullptr;
    std::vector<variants::Variant> set_;
    variants::Options setOptions_;
    variantsdoc::Shown sheet_;
    QTimer later_;
    // How long the last sheet took to write, and since when it stands.
    qint64 lastRebuildMs_ = 0;
    QElapsedTimer sinceRebuild_;
};
