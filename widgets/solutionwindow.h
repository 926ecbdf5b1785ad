// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <optional>
#include <vector>

#include "core/detsteps.h"
#include "core/explain.h"
#include "core/worksheet.h"
#include "widgets/explainable.h"
#include "widgets/toolwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;
class SolutionText;
class StringGrid;

// "Решение": the whole working of one result, as "Как получено?" opens it,
// in the theory pages' face, a line of the text for each step. The text is
// read-only and can be selected and copied. Opened from a grid it follows the
// grid's current cell while it is open, or shows every cell's working ("Все
// элементы"); opened from a determinant it works the determinant out by the
// method chosen in "Способ решения" (and the row or column chosen for an
// expansion along one). The working can be copied as LaTeX, printed, and
// saved as a PDF or as a LaTeX document, with the operation's name and its
// numbers as typed above it.
// Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel set the size of its type; the
// window can be resized, and keeps its size and type while the program runs.
// Escape closes it and gives the focus back to where it was. It opens beside
// the grid or field it explains, covering none of it, above that one's
// window, and moves with that window; once the pupil has moved it himself,
// it stays where he put it.
class SolutionWindow : public ToolWindow, public SolutionView {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget *mainWindow);

    void showCell(StringGrid *grid) override;
    void showField(QLineEdit *field) override;
    QObject *source() const override;
    void refresh() override;
    void forget(QObject *source) override;
    QObject *object() override { return this; }

    // The shown text, lines parted by '\n'.
    QString plainText() const;

signals:
    // "Преобразовать строки…" of a determinant: the pupil would reduce its
    // matrix himself.
    void rowOperationsAsked(const TextMatrix &matrix);

protected:
    void createControls() override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present(QObject *source);
    void display(const worksheet::Sheet &sheet);
    void follow(StringGrid *grid);
    // The working of a determinant by the chosen method; the choosers are
    // filled anew when the matrix is another.
    worksheet::Sheet determinantWorking(const explain::Determinant &d);
    void fillChoosers(const explain::Determinant &d);
    void methodChosen();
    // Every cell's working of the grid; nothing when `step(done, total)`
    // said stop.
    std::optional<worksheet::Sheet> allCells(const StringGrid *grid,
                                             const written::Steps &step = {}) const;
    // Whether "Все элементы" shows the grid's matrix (else it offers the copy and the PDF).
    static bool fitsAllCells(const StringGrid *grid);
    // Beside `source` unless the pupil has placed the window, above its
    // window and moving with it (besideplacement.h says where).
    void keepBeside(QWidget *source, bool mayMoveSource = true);
    // Moves the window where the program puts it (not the pupil).
    void moveTo(QPoint at);

    // What the buttons copy, print and save: the working shown, or the whole
    // matrix's when it is too large to show; nothing when `step` said stop.
    worksheet::Sheet working() const;
    std::optional<worksheet::Sheet> working(const written::Steps &step) const;
    // The task's statement and the working in LaTeX, as `print` writes
    // them (written::latexCopy or written::latexDocument), with the busy
    // cursor and a progress dialog once it takes a moment; nothing when
    // cancelled there.
    using LatexPrinter = std::optional<QString> (*)(const QString &, const QString &,
                                                    const worksheet::Sheet &,
                                                    const written::Steps &);
    std::optional<QString> latexOf(LatexPrinter print, const QString &title);
    const explain::Task *task() const;
    QString title() const;
    QString subtitle() const;
    // The printed page's document; false, having said why, when the working
    // is too long to print.
    bool printable(QTextDocument &document);
    void copyLatex();
    void copyAll();
    void print();
    void saveAsPdf();
    void saveAsLatex();
    void zoom(int step);  // +1, −1, or 0 for the first size

    QLabel *methodLabel_ = nullptr;
    QComboBox *method_ = nullptr;  // "Способ решения"
    QLabel *lineLabel_ = nullptr;
    QComboBox *line_ = nullptr;  // "Строка или столбец"
    QCheckBox *allCells_ = nullptr;
    SolutionText *text_ = nullptr;  // Memo1
    QPushButton *copyAll_ = nullptr;
    QPushButton *latex_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *pdf_ = nullptr;
    QPushButton *saveLatex_ = nullptr;
    QPushButton *rows_ = nullptr;  // "Преобразовать строки…"

    QPointer<QObject> source_;
    QPointer<QWidget> returnTo_;
    QMetaObject::Connection follow_;
    worksheet::Sheet shown_;
    // The determinant whose methods the choosers offer, and what they offer.
    std::optional<explain::Determinant> determinant_;
    std::vector<detsteps::Method> methods_;
    std::vector<detsteps::Line> lines_;
    // The method last chosen: it stays for the next determinant while the program runs.
    std::optional<detsteps::Method> chosen_;
    int pixels_;                  // the working's type size
    QPointer<QWidget> followed_;  // the source's window
    QPoint followedAt_;
    QPoint placedAt_;
    bool pupilPlaced_ = false;
    bool sizeFitted_ = false;
};
