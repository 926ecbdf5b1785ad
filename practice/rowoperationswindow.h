// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

#include "core/cell.h"
#include "core/fraction.h"
#include "core/rowops.h"
#include "core/systems.h"
#include "widgets/toolwindow.h"

class QBoxLayout;
class QGroupBox;
class QModelIndex;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTextDocument;
class StringGrid;

// "Преобразования строк": the pupil chooses each elementary row operation and
// the program does its arithmetic exactly. The matrix (1 to 10 rows and
// columns) is typed until the first step; each step is refused with its
// reason or done and written in the trail ("Ход решения") with its effect on
// the determinant and the matrix after it; any step can be undone and
// redone. The form the matrix is in ("Вид матрицы") and the determinant's
// factor ("Определитель") follow every step. The pupil may compute the new
// row himself ("Посчитать самому…"), ask for the step that makes the current
// element 0 or 1, and keep the trail as LaTeX, text, on paper or in a PDF.
// What stands right of the matrix ("Справа от матрицы": nothing, the free
// terms of a system, the identity matrix) is chosen before the first step;
// the steps act on whole rows and the form is judged on the left part.
// "Вывод" says what the steps have shown: the rank, the verdict on the
// system and its solution, the inverse matrix. "Довести до конца" lets the
// program finish the reduction, its steps marked in the trail.
// Each step, and each change of the form, the determinant and the verdict,
// is announced once. Not modal; the main window stays usable beside it.
class RowOperationsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit RowOperationsWindow(QWidget *mainWindow);
    ~RowOperationsWindow() override;

    // Shows the window with `texts` typed in as the matrix, the trail empty.
    // A matrix larger than 10 x 10 gives its top-left part and says so; a
    // text that is no number leaves its cell empty and says which.
    void openWith(const TextMatrix &texts);

    // The steps since the matrix was typed, while the pupil works on it.
    const rowops::Session &session() const { return session_; }
    bool editing() const { return editing_; }
    num::Style style() const;
    // The trail's text as "Копировать текстом" copies it, and its LaTeX.
    QString trailText() const;
    QString trailLatex() const;
    // The trail as it goes to paper.
    void fillPrintDocument(QTextDocument &document) const;
    // What stands right of the matrix, as chosen.
    systems::Right rightPart() const;

signals:
    // "Другие способы решения…" for a square system (A | b) or for (A | E):
    // the matrix as typed, before any step, with its right part, since the
    // other methods solve the system the pupil started from.
    void otherMethodsAsked(const rowops::Matrix &m, systems::Right right);

protected:
    void createControls() override;
    void prepareShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMatrixPart(QBoxLayout *column);
    void buildOperationPart(QBoxLayout *column);
    void buildOwnRowPart(QBoxLayout *column);
    void buildTrailPart(QBoxLayout *column);
    void setTabOrder();

    // The typed matrix: a cell's text is read as it is committed, shown
    // reduced, or refused with a note beside it and put back.
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void sizeChanged();
    // The typed matrix, or nothing (having said which cell is empty when `tell`).
    std::optional<rowops::Matrix> typedMatrix(bool tell);

    // The operation the controls show, or nothing (having said why).
    std::optional<rowops::Operation> chosenOperation(bool tell);
    void operationChanged();
    void execute();
    void checkOwnRow();
    void toggleOwnRow();
    void makeZero();
    void makeOne();
    // Fills the operation's controls with the step a hint proposes, and says
    // where its factor comes from; the pupil still presses "Выполнить".
    using Hinter = rowops::Hint (*)(const rowops::Matrix &, Cell, num::Style);
    void offerHint(Hinter hinter);
    void undo();
    void redo();
    void restart();
    void styleChanged();
    void finish();
    void askOtherMethods();

    // A step was done, undone or redone: the grid, the trail's last line,
    // the labels, the buttons, and one announcement of what changed.
    void stepChanged(const QString &said);
    void showTrail();
    void appendTrailLine(int index);
    void showStatus(bool announce, QString said);
    // "Вывод" and "Обратная матрица" for the matrix now; the verdict's spoken
    // form added to `parts` when it changed.
    void showVerdict(QStringList &parts);
    // "Довести до конца" while the program has a step to add, "Другие
    // способы решения…" for a square A with a right part.
    void showActions();
    void refuse(const QString &why);
    void copyLatex();
    void copyText();
    void print();
    void saveAsPdf();

    rowops::Session session_;
    bool editing_ = true;
    // The typed matrix's values as accepted, row by row; empty where nothing
    // is typed: A's typedA_ columns, then the free terms when typedB_. The
    // identity beside A is the program's and not kept here.
    std::vector<std::optional<num::Fraction>> typed_;
    int typedCols_ = 0;
    int typedA_ = 0;
    bool typedB_ = false;
    // The grid's columns for the typed matrix: typed ones and the identity.
    int gridCols() const;
    // Whether (A | E) is chosen for an A that is not square.
    bool identityNotSquare() const;
    bool writing_ = false;  // the window itself writes the grid's texts
    // Starts the trail from the typed matrix m.
    void start(const rowops::Matrix &m);
    std::optional<rowops::Matrix> matrixNow(bool tell);
    // The typed cells (A and the free terms), or nothing while one is empty.
    std::optional<rowops::Matrix> typedCells() const;
    void showTypedCells();

    QSpinBox *rows_ = nullptr;
    QSpinBox *cols_ = nullptr;
    StringGrid *grid_ = nullptr;
    QRadioButton *asFractions_ = nullptr;
    QRadioButton *asDecimals_ = nullptr;
    QGroupBox *rightBox_ = nullptr;
    QRadioButton *rightNone_ = nullptr;
    QRadioButton *rightColumn_ = nullptr;
    QRadioButton *rightIdentity_ = nullptr;
    QRadioButton *swap_ = nullptr;
    QRadioButton *scale_ = nullptr;
    QRadioButton *add_ = nullptr;
    QSpinBox *row_ = nullptr;
    QSpinBox *other_ = nullptr;
    QLineEdit *factor_ = nullptr;
    QLabel *preview_ = nullptr;
    QPushButton *execute_ = nullptr;
    QLabel *refusal_ = nullptr;
    QPushButton *zero_ = nullptr;
    QPushButton *one_ = nullptr;
    QLabel *hint_ = nullptr;
    QPushButton *ownRow_ = nullptr;
    QWidget *ownRowPanel_ = nullptr;
    QLabel *ownRowTitle_ = nullptr;
    StringGrid *newRow_ = nullptr;
    QPushButton *check_ = nullptr;
    QLabel *checkResult_ = nullptr;
    QListWidget *trail_ = nullptr;
    QPushButton *undo_ = nullptr;
    QPushButton *redo_ = nullptr;
    QPushButton *restart_ = nullptr;
    QLabel *form_ = nullptr;
    QLabel *determinant_ = nullptr;
    QLabel *verdict_ = nullptr;
    QScrollArea *verdictArea_ = nullptr;
    QWidget *inversePanel_ = nullptr;
    StringGrid *inverse_ = nullptr;
    QPushButton *finish_ = nullptr;
    QPushButton *otherMethods_ = nullptr;
    QPushButton *latex_ = nullptr;
    QPushButton *text_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *pdf_ = nullptr;
};
