// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <array>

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
    ~VariantsWindow() override;

    // The options the controls show now.
    variants::Options options() const;
    // The sheet's HTML as the preview shows it; empty while no kind is chosen.
    const QString &sheetHtml() const { return html_; }
    // Whether a change waits to be shown (see changed()).
    bool sheetPending() const { return later_.isActive(); }
    // The sheet as it goes to paper: its HTML in the print face, laid out on
    // A4 pages; a change still waiting is shown first.
    void fillPrintDocument(QTextDocument &document);

protected:
    void createControls() override;
    void prepareShow() override;

private:
    // After a change: the sheet is made again at once, unless it was made a
    // moment ago; then once the changes pause, so that numbers entered in
    // quick succession (Tab from field to field) wait for one sheet, not one
    // each. A moment is 300 ms, or twice what the last sheet took.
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
    QString html_;
    QElapsedTimer sinceRebuild_;  // since the last sheet was shown
    qint64 lastRebuildMs_ = 0;    // how long it took
    QTimer later_;
};
