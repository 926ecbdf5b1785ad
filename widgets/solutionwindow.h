// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "core/detsteps.h"
#include "core/explain.h"
#include "core/fraction.h"
#include "core/rowops.h"
#include "core/systems.h"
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
// Opened for a system of linear equations (A | b) or for the inverse by
// (A | E), it works it out by the school method chosen in "Способ решения",
// each determinant by the method chosen in "Определители".
// Escape closes it and gives the focus back to where it was. It opens beside
// the grid or field it explains, covering none of it, above that one's
// window, and moves with that window; once the pupil has moved it himself,
// it stays where he put it.
class SolutionWindow : public ToolWindow, public SolutionView {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget *mainWindow);
    ~SolutionWindow() override;

    void showCell(StringGrid *grid) override;
    void showField(QLineEdit *field) override;
    QObject *source() const override;
    void refresh() override;
    void forget(QObject *source) override;
    QObject *object() override { return this; }

    // "Решение" of the system m as typed: (A | b) is n x n+1 with the free
    // terms last, (A | E) n x 2n for the inverse of A. The chooser offers
    // methods::methodsFor(m, right); the numbers are written in `style`.
    // The window stands beside `from` (by default the window that is active),
    // and Escape gives the focus back to the control that had it there.
    void showSystem(const rowops::Matrix &m, systems::Right right,
                    num::Style style = num::Style::Fraction, QWidget *from = nullptr);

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
    // Shows the window, beside `w` when given, the working focused.
    void appear(QWidget *w);
    void display(const worksheet::Sheet &sheet);
    void follow(StringGrid *grid);
    // The working of a determinant by the chosen method; the choosers are
    // filled anew when the matrix is another.
    worksheet::Sheet determinantWorking(const explain::Determinant &d);
    void fillChoosers(const explain::Determinant &d);
    void methodChosen();
    void determinantsChosen();
    // The system's working by the chosen methods; the choosers filled when it is new.
    worksheet::Sheet systemWorking();
    void fillSystemChoosers();
    // The controls of a system's form or of the others', the method chooser
    // as wide as the longest name it may offer there.
    void arrangeFor(bool system);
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
    QComboBox *line_ = nullptr;           // "Строка или столбец"
    QWidget *determinantsRow_ = nullptr;  // the caption and the chooser
    QLabel *determinantsLabel_ = nullptr;
    QComboBox *determinants_ = nullptr;  // "Способ вычисления определителей"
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
    // The system shown (no source then) and the method last chosen for one
    // (core/methods.h stays out of this header: its namespace would clash
    // with names of the includers).
    struct Systems;
    std::unique_ptr<Systems> systems_;
    QPointer<QWidget> systemFrom_;
    // The method chooser's least width for the determinant's methods and for the system's.
    int determinantChooserWidth_ = 0;
    int systemChooserWidth_ = 0;
    int leastWidth_ = 0;          // the window's, but for a system's form
    int pixels_;                  // the working's type size
    QPointer<QWidget> followed_;  // the source's window
    QPoint followedAt_;
    QPoint placedAt_;
    bool pupilPlaced_ = false;
    bool sizeFitted_ = false;
};
