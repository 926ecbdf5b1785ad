// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "core/variants.h"
#include "widgets/toolwindow.h"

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

    // The options the controls show now.
    variants::Options options() const;
    // The sheet of the options shown, as HTML; empty while no kind is chosen.
    QString sheetHtml() const;
    // The sheet as it goes to paper: its HTML in the print face.
    void fillPrintDocument(QTextDocument &document) const;
    // Whether the preview shows the whole sheet yet: it is filled a part at a
    // time while the event loop is idle, so that typing never waits for it.
    bool previewComplete() const { return nextPart_ >= partCount_; }

protected:
    void createControls() override;
    void prepareShow() override;

private:
    // Makes the set again from the controls (after every change) and starts
    // showing its sheet.
    void rebuild();
    // Adds the next parts of the sheet to the preview, for a slice of time.
    void fillPreview();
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

    variants::Options shown_;             // the options of the set below
    std::vector<variants::Variant> set_;  // empty while no kind is chosen
    int partCount_ = 0;
    int nextPart_ = 0;  // the first part not yet in the preview
    int scrollTo_ = 0;  // where the teacher was reading, kept while the sheet grows
    QTimer filling_;
};
