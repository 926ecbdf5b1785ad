// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/rowoperationswindow.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QSpinBox>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "core/finishing.h"
#include "core/rowform.h"
#include "core/rowtrail.h"
#include "core/worksheet.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/keyhint.h"
#include "widgets/look.h"
#include "widgets/printout.h"
#include "widgets/sheetdocument.h"
#include "widgets/stringgrid.h"

namespace {

// Lets the user type a matrix of fractions, alone or with a free column or an identity to its
// right, and reduce it by row operations one step at a time. editing_ parts the two phases: while
// it is true the cells live in typed_, and afterwards session_ holds the start matrix, the steps
// and the current matrix. start() makes the first change and restart() the way back. Steps end in
// stepChanged, which redraws grid, trail and buttons and goes on to showStatus; the other changes
// of the typed matrix reach showStatus through sizeChanged or cellsChanged. createControls has to
// run before the controls are used.
constexpr int kWidth = 1180;
constexpr int kHeight = 720;
constexpr int kControlPixels = 14;
constexpr int kFirstSize = 3;
// Serves as the window's title, the heading of the printed and LaTeX sheets and the stem of the
// proposed PDF file name, so a change here shows in all of them.
const QString kTitle = QStringLiteral("Преобразования строк");

// The range starts at 1 because sizes and row numbers are counted from one in the controls;
// chosenOperation takes 1 off before a number becomes an index, and offerHint adds it back.
QSpinBox *spinBox(QWidget *parent, const char *name, const QString &accessible, int max)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, max);
    box->setAccessibleName(accessible);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(true);  // Enter presses the focused button
    return b;
}

// A label that names `field` for a screen reader and gives it an access key.
QLabel *caption(QWidget *parent, const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

QLabel *valueLabel(QWidget *parent, const char *name, const QString &accessible)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessible);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const QString kNotSquare = QStringLiteral(
    "Для (A | E) матрица A должна быть квадратной: число строк равно числу столбцов");

// The trail's lines are measured once for a width: Qt's list lays out every
// line again when one goes, and with a hundred lines of matrices (the
// program's finish of a 10 x 11 system) undoing one step took 50 ms.
class TrailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The key holds the text and the width but not the font, so the kept sizes are right only as
    // long as the list keeps one font. Past kKept entries the whole store is emptied before the
    // new size goes in; lines still in use are then simply measured again.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const Key key{text, option.rect.width()};
        if (const auto known = sizes_.constFind(key); known != sizes_.cend())
            return *known;
        if (sizes_.size() > kKept)
            sizes_.clear();
        return *sizes_.insert(key, QStyledItemDelegate::sizeHint(option, index));
    }

private:
    using Key = std::pair<QString, int>;
    static constexpr qsizetype kKept = 4000;
    // Mutable because sizeHint is const in Qt's interface and still has to store what it measured.
    mutable QHash<Key, QSize> sizes_;
};

// Names a cell as the user counts it, from one: the cell {0, 2} gives "Строка 1, столбец 3".
QString place(Cell at)
{
    return QStringLiteral("Строка %1, столбец %2").arg(at.row + 1).arg(at.col + 1);
}

}  // namespace

RowOperationsWindow::RowOperationsWindow(QWidget *mainWindow)
    : ToolWindow("FormRowOperations", kTitle, kWidth, kHeight, Placement::CentreOnMainWindow,
                 mainWindow, Owner::MainWindow)
{
}

RowOperationsWindow::~RowOperationsWindow()
{
    // The controls go after this window's own part: a field losing the focus
    // then must not call back into it.
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
}

// The null test lets this be asked before createControls has made the buttons; the answer is then
// Fraction, which is also what the controls start with.
num::Style RowOperationsWindow::style() const
{
    return asDecimals_ && asDecimals_->isChecked() ? num::Style::Decimal : num::Style::Fraction;
}

systems::Right RowOperationsWindow::rightPart() const
{
    if (rightColumn_ && rightColumn_->isChecked())
        return systems::Right::Column;
    if (rightIdentity_ && rightIdentity_->isChecked())
        return systems::Right::Identity;
    return systems::Right::None;
}

// True only for (A | E) over a matrix that is not square. It reads the spin boxes directly, so
// unlike rightPart it needs the controls to exist.
bool RowOperationsWindow::identityNotSquare() const
{
    return rightPart() == systems::Right::Identity && rows_->value() != cols_->value();
}

// The number of columns in the grid, which can exceed the typed ones: the identity is shown but
// not kept in typed_. A 3 x 3 matrix gives 3 alone, 4 with free terms (they are counted in
// typedCols_) and 3 + 3 = 6 with the identity. A 3 x 4 matrix with the identity chosen gives 4,
// since no identity is shown there.
int RowOperationsWindow::gridCols() const
{
    const bool identity = rightPart() == systems::Right::Identity && !identityNotSquare();
    return typedCols_ + (identity ? typedA_ : 0);
}

// The parts are built before anything is connected, so the first values they set in their controls
// call no handler while other controls are still missing. setTabOrder comes after all four parts
// because it names controls from each of them.
void RowOperationsWindow::createControls()
{
    setFont(look::font(look::Face::Sans, kControlPixels));
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    buildMatrixPart(left);
    buildOperationPart(left);
    buildOwnRowPart(left);
    buildTrailPart(right);
    setTabOrder();

    // Makes a slot of a member function without arguments. The inner lambda takes none either, and
    // Qt then drops those of the signal, so one form serves valueChanged, textChanged and clicked
    // alike. Each handler thus runs inside ui::guarded; connect new ones in the same way.
    const auto guard = [this](void (RowOperationsWindow::*f)()) {
        return [this, f] { ui::guarded([&] { (this->*f)(); }); };
    };
    connect(rows_, &QSpinBox::valueChanged, this, guard(&RowOperationsWindow::sizeChanged));
    connect(cols_, &QSpinBox::valueChanged, this, guard(&RowOperationsWindow::sizeChanged));
    connect(grid_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                ui::guarded([&] { cellsChanged(topLeft, bottomRight); });
            });
    // One of the two buttons is enough: they exclude each other, so asDecimals_ toggles on a
    // change in either direction.
    connect(asDecimals_, &QRadioButton::toggled, this, guard(&RowOperationsWindow::styleChanged));
    // Choosing another right part toggles two buttons, the old one off and the new one on. Only
    // the "on" is acted upon, so the matrix is rebuilt once per choice and rightPart already gives
    // the new answer.
    for (QRadioButton *r : {rightNone_, rightColumn_, rightIdentity_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ui::guarded([this] { sizeChanged(); });
        });
    // Here both toggles of a choice call the handler. It only rewrites texts and enabled states
    // from what the controls hold, so the second call leaves the final state.
    for (QRadioButton *r : {swap_, scale_, add_})
        connect(r, &QRadioButton::toggled, this, guard(&RowOperationsWindow::operationChanged));
    connect(row_, &QSpinBox::valueChanged, this, guard(&RowOperationsWindow::operationChanged));
    connect(other_, &QSpinBox::valueChanged, this, guard(&RowOperationsWindow::operationChanged));
    connect(factor_, &QLineEdit::textChanged, this, guard(&RowOperationsWindow::operationChanged));
    connect(factor_, &QLineEdit::returnPressed, this, guard(&RowOperationsWindow::execute));
    const std::pair<QPushButton *, void (RowOperationsWindow::*)()> clicks[] = {
        {execute_, &RowOperationsWindow::execute},
        {zero_, &RowOperationsWindow::makeZero},
        {one_, &RowOperationsWindow::makeOne},
        {ownRow_, &RowOperationsWindow::toggleOwnRow},
        {check_, &RowOperationsWindow::checkOwnRow},
        {undo_, &RowOperationsWindow::undo},
        {redo_, &RowOperationsWindow::redo},
        {restart_, &RowOperationsWindow::restart},
        {latex_, &RowOperationsWindow::copyLatex},
        {text_, &RowOperationsWindow::copyText},
        {print_, &RowOperationsWindow::print},
        {pdf_, &RowOperationsWindow::saveAsPdf},
        {finish_, &RowOperationsWindow::finish},
        {otherMethods_, &RowOperationsWindow::askOtherMethods},
    };
    for (const auto &[b, f] : clicks)
        connect(b, &QPushButton::clicked, this, guard(f));
    // Ctrl+Z and Ctrl+Y from anywhere in the window, at once: a button's own
    // shortcut would show its press first and do the step a tenth of a
    // second later. The factor field would keep them for its own typing.
    factor_->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            guard(&RowOperationsWindow::undo));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this), &QShortcut::activated, this,
            guard(&RowOperationsWindow::redo));

    // The rows go first. The handlers are connected by now, and sizeChanged limits row_ to the
    // number of rows: were the columns set while rows_ still stood at 1, the 2 that
    // buildOperationPart put into row_ would be cut down to 1.
    rows_->setValue(kFirstSize);
    cols_->setValue(kFirstSize);
    sizeChanged();
    operationChanged();
    // An empty text means that nothing is announced; the call only brings the trail, the buttons
    // and the labels to their starting state.
    stepChanged({});
    // The places of every control before the window first shows: the outer
    // layout first, then those of the groups in it.
    columns->activate();
    // The inverse's panel, hidden, has no place from the window's layout: it
    // takes the size it asks for, so that its own parts lie inside it.
    inversePanel_->resize(inversePanel_->sizeHint());
    for (QWidget *w : findChildren<QWidget *>())
        if (w->layout())
            w->layout()->activate();
}

void RowOperationsWindow::buildMatrixPart(QBoxLayout *column)
{
    rows_ = spinBox(this, "rowCount", QStringLiteral("Число строк"), rowops::kMaxSize);
    cols_ = spinBox(this, "colCount", QStringLiteral("Число столбцов"), rowops::kMaxSize);
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(caption(this, QStringLiteral("Число &строк:"), rows_));
    sizes->addWidget(rows_);
    sizes->addWidget(caption(this, QStringLiteral("Число с&толбцов:"), cols_));
    sizes->addWidget(cols_);
    sizes->addStretch(1);
    auto *numbers = new QGroupBox(QStringLiteral("Числа:"), this);
    numbers->setObjectName(QStringLiteral("numbersBox"));
    auto *numbersRow = new QHBoxLayout(numbers);
    // The parent matters: Qt makes radio buttons exclusive among those with the same parent. The
    // number style, the kind of operation and the right part each have a group box of their own,
    // so a choice in one leaves the others alone.
    asFractions_ = new QRadioButton(QStringLiteral("обыкновенные дроби"), numbers);
    asFractions_->setObjectName(QStringLiteral("asFractions"));
    asDecimals_ = new QRadioButton(QStringLiteral("десятичные дроби"), numbers);
    asDecimals_->setObjectName(QStringLiteral("asDecimals"));
    asFractions_->setChecked(true);
    numbersRow->addWidget(asFractions_);
    numbersRow->addWidget(asDecimals_);
    sizes->addWidget(numbers);
    column->addLayout(sizes);

    grid_ = new StringGrid(this);
    grid_->setObjectName(QStringLiteral("matrixGrid"));
    grid_->setAccessibleName(QStringLiteral("Матрица"));
    column->addWidget(grid_, 1);

    form_ = valueLabel(this, "formLabel", QStringLiteral("Вид матрицы"));
    determinant_ = valueLabel(this, "determinantLabel", QStringLiteral("Определитель"));
    auto *status = new QGridLayout;
    status->addWidget(new QLabel(QStringLiteral("Вид матрицы:"), this), 0, 0, Qt::AlignTop);
    status->addWidget(form_, 0, 1);
    status->addWidget(new QLabel(QStringLiteral("Определитель:"), this), 1, 0, Qt::AlignTop);
    status->addWidget(determinant_, 1, 1);
    status->setColumnStretch(1, 1);
    column->addLayout(status);
}

void RowOperationsWindow::buildOperationPart(QBoxLayout *column)
{
    auto *kinds = new QGroupBox(QStringLiteral("Преобразование"), this);
    kinds->setObjectName(QStringLiteral("operationBox"));
    auto *kindsColumn = new QVBoxLayout(kinds);
    swap_ = new QRadioButton(QStringLiteral("Поменять местами строки"), kinds);
    swap_->setObjectName(QStringLiteral("swapRows"));
    scale_ = new QRadioButton(QStringLiteral("Умножить строку на число"), kinds);
    scale_->setObjectName(QStringLiteral("scaleRow"));
    add_ =
        new QRadioButton(QStringLiteral("Прибавить к строке другую, умноженную на число"), kinds);
    add_->setObjectName(QStringLiteral("addRow"));
    add_->setChecked(true);
    for (QRadioButton *r : {swap_, scale_, add_})
        kindsColumn->addWidget(r);

    row_ = spinBox(this, "rowChosen", QStringLiteral("Строка"), rowops::kMaxSize);
    other_ = spinBox(this, "otherRowChosen", QStringLiteral("Другая строка"), rowops::kMaxSize);
    // The step offered at first is a complete one: with add_ checked and the factor 1 it adds row
    // 1 to row 2.
    other_->setValue(1);
    row_->setValue(2);
    factor_ = new QLineEdit(this);
    factor_->setObjectName(QStringLiteral("factorEdit"));
    factor_->setAccessibleName(QStringLiteral("Число"));
    factor_->setText(QStringLiteral("1"));
    preview_ = valueLabel(this, "stepPreview", QStringLiteral("Запись шага"));
    execute_ = button(this, "executeStep", QStringLiteral("Выполнить"));
    refusal_ = valueLabel(this, "refusalLabel", QStringLiteral("Почему шаг не выполнен"));
    look::setTextColor(refusal_, look::kRed);

    auto *choice = new QGridLayout;
    choice->addWidget(caption(this, QStringLiteral("Ст&рока:"), row_), 0, 0);
    choice->addWidget(row_, 0, 1);
    choice->addWidget(caption(this, QStringLiteral("&Другая строка:"), other_), 1, 0);
    choice->addWidget(other_, 1, 1);
    choice->addWidget(caption(this, QStringLiteral("Ч&исло:"), factor_), 2, 0);
    choice->addWidget(factor_, 2, 1);
    choice->addWidget(preview_, 3, 0, 1, 2);
    choice->addWidget(execute_, 4, 0, 1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(kinds);
    row->addLayout(choice, 1);
    column->addLayout(row);
    column->addWidget(refusal_);

    zero_ = button(this, "makeZero", QStringLiteral("Обнулить элемент"));
    one_ = button(this, "makeOne", QStringLiteral("Сделать элемент равным 1"));
    hint_ = valueLabel(this, "hintLabel", QStringLiteral("Подсказка"));
    auto *help = new QHBoxLayout;
    help->addWidget(zero_);
    help->addWidget(one_);
    help->addWidget(hint_, 1);
    column->addLayout(help);
}

void RowOperationsWindow::buildOwnRowPart(QBoxLayout *column)
{
    ownRow_ = button(this, "ownRow", QStringLiteral("Посчитать самому…"));
    ownRow_->setCheckable(true);
    ownRowPanel_ = new QWidget(this);
    ownRowPanel_->setObjectName(QStringLiteral("ownRowPanel"));
    auto *panel = new QVBoxLayout(ownRowPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    ownRowTitle_ = new QLabel(ownRowPanel_);
    newRow_ = new StringGrid(ownRowPanel_);
    newRow_->setObjectName(QStringLiteral("newRowGrid"));
    newRow_->setAccessibleName(QStringLiteral("Новая строка"));
    // Two lines of the default height and six pixels over: the single row of the body and a line
    // above it, counted as showVerdict counts rows + 1 for the inverse.
    newRow_->setFixedHeight(2 * newRow_->verticalHeader()->defaultSectionSize() + 6);
    check_ = button(ownRowPanel_, "checkOwnRow", QStringLiteral("Проверить"));
    checkResult_ = valueLabel(ownRowPanel_, "ownRowResult", QStringLiteral("Проверка строки"));
    ownRowTitle_->setBuddy(newRow_);
    auto *line = new QHBoxLayout;
    line->addWidget(newRow_, 1);
    line->addWidget(check_);
    panel->addWidget(ownRowTitle_);
    panel->addLayout(line);
    panel->addWidget(checkResult_);
    column->addWidget(ownRow_, 0, Qt::AlignLeft);
    column->addWidget(ownRowPanel_);
    // Its place is kept while it is hidden: nothing moves as it comes and goes.
    QSizePolicy policy = ownRowPanel_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ownRowPanel_->setSizePolicy(policy);
    ownRowPanel_->hide();
}

void RowOperationsWindow::buildTrailPart(QBoxLayout *column)
{
    rightBox_ = new QGroupBox(QStringLiteral("Справа от матрицы"), this);
    rightBox_->setObjectName(QStringLiteral("rightPartBox"));
    rightBox_->setAccessibleName(QStringLiteral("Справа от матрицы"));
    auto *rightColumn = new QVBoxLayout(rightBox_);
    rightNone_ = new QRadioButton(QStringLiteral("только матрица"), rightBox_);
    rightNone_->setObjectName(QStringLiteral("rightNone"));
    rightColumn_ = new QRadioButton(QStringLiteral("столбец свободных членов (A | b)"), rightBox_);
    rightColumn_->setObjectName(QStringLiteral("rightColumn"));
    rightIdentity_ = new QRadioButton(QStringLiteral("единичная матрица (A | E)"), rightBox_);
    rightIdentity_->setObjectName(QStringLiteral("rightIdentity"));
    rightNone_->setChecked(true);
    // As wide as their texts: a click right of a text is no click on it.
    for (QRadioButton *r : {rightNone_, rightColumn_, rightIdentity_})
        rightColumn->addWidget(r, 0, Qt::AlignLeft);
    column->addWidget(rightBox_);

    trail_ = new QListWidget(this);
    trail_->setObjectName(QStringLiteral("trailList"));
    trail_->setAccessibleName(QStringLiteral("Ход решения"));
    trail_->setFont(look::font(look::Face::Mono, kControlPixels));
    trail_->setWordWrap(true);
    // The list does not take ownership of a delegate set on it, so the list is made its parent and
    // deletes it as a child.
    trail_->setItemDelegate(new TrailDelegate(trail_));
    trail_->setSelectionMode(QAbstractItemView::SingleSelection);
    trail_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(caption(this, QStringLiteral("&Ход решения:"), trail_));
    column->addWidget(trail_, 2);

    // A verdict with its check can run to many lines (the check of a 10 x 10
    // inverse has one a cell): it scrolls in its own place.
    verdict_ = valueLabel(this, "", QStringLiteral("Вывод"));
    // valueLabel reads its name as Latin-1, which has no Cyrillic letters, so this name is set
    // here from a wide literal.
    verdict_->setObjectName(QStringLiteral("Вывод"));
    // A label otherwise guesses from its text whether it is rich text; a verdict is to be shown
    // character by character as written.
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdictArea_ = new QScrollArea(this);
    verdictArea_->setObjectName(QStringLiteral("verdictArea"));
    verdictArea_->setWidget(verdict_);
    // The label follows the width of the area, so its lines wrap there and only the height can
    // overflow. That is why the horizontal bar can be switched off below.
    verdictArea_->setWidgetResizable(true);
    verdictArea_->setFrameShape(QFrame::NoFrame);
    verdictArea_->setMinimumHeight(70);
    verdictArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verdictArea_->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка вывода"));
    verdictArea_->horizontalScrollBar()->setAccessibleName(
        QStringLiteral("Прокрутка вывода по горизонтали"));
    column->addWidget(new QLabel(QStringLiteral("Вывод:"), this));
    column->addWidget(verdictArea_, 1);

    inversePanel_ = new QWidget(this);
    auto *inverseColumn = new QVBoxLayout(inversePanel_);
    inverseColumn->setContentsMargins(0, 0, 0, 0);
    inverse_ = new StringGrid(inversePanel_);
    inverse_->setObjectName(QStringLiteral("Обратная матрица"));
    inverse_->setAccessibleName(QStringLiteral("Обратная матрица"));
    inverse_->setReadOnly(true);
    inverseColumn->addWidget(
        caption(inversePanel_, QStringLiteral("&Обратная матрица:"), inverse_));
    inverseColumn->addWidget(inverse_);
    column->addWidget(inversePanel_);
    inversePanel_->hide();

    finish_ = button(this, "finishReduction", QStringLiteral("Дов&ести до конца"));
    otherMethods_ = button(this, "otherMethods", QStringLiteral("Другие с&пособы решения…"));
    auto *program = new QHBoxLayout;
    program->addWidget(finish_);
    program->addWidget(otherMethods_);
    program->addStretch(1);
    column->addLayout(program);

    undo_ = button(this, "undoStep", QStringLiteral("Отменить шаг"));
    // The shortcuts belong to the window and not to the buttons, so a screen reader would not find
    // them there; the description names the key instead.
    undo_->setAccessibleDescription(QStringLiteral("Ctrl+Z"));
    redo_ = button(this, "redoStep", QStringLiteral("Вернуть"));
    redo_->setAccessibleDescription(QStringLiteral("Ctrl+Y"));
    restart_ = button(this, "restart", QStringLiteral("Начать заново"));
    auto *steps = new QHBoxLayout;
    steps->addWidget(undo_);
    steps->addWidget(redo_);
    steps->addWidget(restart_);
    column->addLayout(steps);

    latex_ = button(this, "copyLatex", QStringLiteral("Копировать как LaTeX"));
    text_ = button(this, "copyText", QStringLiteral("Копировать текстом"));
    print_ = button(this, "printButton", QStringLiteral("Печать…"));
    pdf_ = button(this, "pdfButton", QStringLiteral("Сохранить в PDF…"));
    auto *keep = new QGridLayout;
    keep->addWidget(latex_, 0, 0);
    keep->addWidget(text_, 0, 1);
    keep->addWidget(print_, 1, 0);
    keep->addWidget(pdf_, 1, 1);
    column->addLayout(keep);
}

// Chains the controls in pairs, from the first to the last; each call puts the second control of a
// pair right after the first, so the calls have to go in this order. A new control needs its place
// in the array. The calls are qualified because this method's name hides the static one of
// QWidget.
void RowOperationsWindow::setTabOrder()
{
    const QWidget *order[] = {
        rows_,          cols_,   grid_,         asFractions_, asDecimals_, rightNone_, rightColumn_,
        rightIdentity_, swap_,   scale_,        add_,         row_,        other_,     factor_,
        execute_,       zero_,   one_,          ownRow_,      newRow_,     check_,     trail_,
        inverse_,       finish_, otherMethods_, undo_,        redo_,       restart_,   latex_,
        text_,          print_,  pdf_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

bool RowOperationsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, and a line
    // edit accepts it for its own undo and redo keys. Stopping the event here leaves it
    // unaccepted. The modifiers must be Ctrl alone, so Ctrl+Shift+Z still goes to the field.
    if (watched == factor_ && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y))
            return true;  // not taken by the field: the window's shortcut runs
    }
    return ToolWindow::eventFilter(watched, event);
}

// The first cell is chosen only when no cell is current, so a window opened again keeps the user's
// place in the matrix.
void RowOperationsWindow::prepareShow()
{
    // The keyboard starts in the first cell, where a typed key goes in at once.
    if (!grid_->currentIndex().isValid())
        grid_->setCurrentIndex(grid_->model()->index(0, 0));
    grid_->setFocus(Qt::ActiveWindowFocusReason);
}

// Takes over a matrix of texts as if it had been typed. Steps under way are given up first,
// because sizeChanged does nothing while editing_ is false. What does not fit or cannot be read is
// left out and collected in notes, which are shown together at the end; the rest is taken all the
// same.
void RowOperationsWindow::openWith(const TextMatrix &texts)
{
    ensureBuilt();
    if (!editing_)
        restart();
    QStringList notes;
    // Both sizes are brought into the range of the spin boxes: a 12 x 4 matrix is read as 10 x 4
    // when the limit is 10, and the note names both sizes. The limit is written out in the text of
    // that note, so it has to follow a change of rowops::kMaxSize.
    const int rows = std::clamp(texts.rows, 1, rowops::kMaxSize);
    const int cols = std::clamp(texts.cols, 1, rowops::kMaxSize);
    if (texts.rows > rows || texts.cols > cols)
        notes << QStringLiteral("Матрица %1 × %2 больше 10 × 10: взята её часть %3 × %4")
                     .arg(texts.rows)
                     .arg(texts.cols)
                     .arg(rows)
                     .arg(cols);
    {
        // Blocked, as each setValue would otherwise run sizeChanged at once, with one size new and
        // the other old, over cells that are about to be replaced.
        const QSignalBlocker quietRows(rows_), quietCols(cols_);
        rows_->setValue(rows);
        cols_->setValue(cols);
    }
    // The new cells are first laid out as A alone, typedB_ being false whatever right part is
    // chosen. sizeChanged below then adds the free column if it is wanted: a 3 x 3 matrix goes
    // from 9 cells to 12, the last of each row empty.
    typed_.assign(std::size_t(rows) * std::size_t(cols), std::nullopt);
    typedCols_ = cols;
    typedA_ = cols;
    typedB_ = false;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QString &text = texts[{r, c}];
            if (text.trimmed().isEmpty())
                continue;
            const num::Reading read = num::parseFraction(text);
            if (read.value)
                typed_[std::size_t(r * cols + c)] = read.value;
            else
                notes << place({r, c}) + QStringLiteral(": ") + read.refusal;
        }
    sizeChanged();
    // Shown, the window activates itself; shown already, it comes to the front.
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        show();
    }
    grid_->setFocus(Qt::OtherFocusReason);
    // Comes last because sizeChanged calls operationChanged, which clears refusal_; notes written
    // earlier would be gone.
    if (!notes.isEmpty())
        refuse(notes.join(QLatin1Char('\n')));
}

// ---- The typed matrix ----

void RowOperationsWindow::showTypedCells()
{
    // Only the first `cols` columns come from typed_, and a cell without a value stays blank. The
    // columns after them are the identity, worked out afresh each time: for a 3 x 3 matrix, row 1
    // has its one in column 4, where c - cols equals r.
    const int rows = rows_->value(), cols = typedCols_, all = gridCols();
    TextMatrix texts(rows, all);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            if (const auto &v = typed_[std::size_t(r * cols + c)])
                texts[{r, c}] = v->text(style());
        for (int c = cols; c < all; ++c)
            texts[{r, c}] = num::Fraction(r == c - cols ? 1 : 0).text(style());
    }
    // Writing to the grid raises dataChanged, which would lead back into cellsChanged; the flag
    // makes that call return at once.
    writing_ = true;
    grid_->showMatrix(texts);
    writing_ = false;
    grid_->setEditableColumns(all > cols ? cols : -1);
    // The line stands after A only if something stands to its right. The second test is for the
    // identity chosen over a matrix that is not square, where the grid is no wider than A.
    grid_->setDivider(rightPart() == systems::Right::None || all == typedA_ ? -1 : typedA_);
}

// Lays typed_ out again for the sizes and the right part the controls show now. It is row by row
// with typedCols_ cells in a row, A in the first typedA_ and the free term, if typedB_, after
// them. Cells that fall outside are dropped for good: leaving the (A | b) choice and coming back
// gives empty free terms.
void RowOperationsWindow::sizeChanged()
{
    if (!editing_)
        return;
    const int rows = rows_->value(), cols = cols_->value();
    const bool b = rightPart() == systems::Right::Column;
    const int width = cols + (b ? 1 : 0);
    // Cells keep their values where they stay in the matrix, the free terms
    // theirs as the columns of A come and go.
    std::vector<std::optional<num::Fraction>> kept(std::size_t(rows) * std::size_t(width));
    // The old number of rows is not stored but follows from the length of typed_; the test avoids
    // dividing by zero before the first layout.
    const int oldRows = typedCols_ ? int(typed_.size()) / typedCols_ : 0;
    for (int r = 0; r < std::min(rows, oldRows); ++r) {
        for (int c = 0; c < std::min(cols, typedA_); ++c)
            kept[std::size_t(r * width + c)] = typed_[std::size_t(r * typedCols_ + c)];
        // The free term moves with the edge of A. With free terms, going from three columns of A
        // to two takes the one in row 1 from index 1 * 4 + 3 = 7 to 1 * 3 + 2 = 5.
        if (b && typedB_)
            kept[std::size_t(r * width + cols)] = typed_[std::size_t(r * typedCols_ + typedA_)];
    }
    typed_ = std::move(kept);
    // These have to be set before showTypedCells and gridCols are called below, since both work
    // from them.
    typedCols_ = width;
    typedA_ = cols;
    typedB_ = b;
    showTypedCells();
    newRow_->setBodySize(1, gridCols());
    // Lowering the maximum also lowers a choice beyond it: with row 5 chosen, going down to three
    // rows makes it row 3.
    row_->setMaximum(rows);
    other_->setMaximum(rows);
    operationChanged();
    showStatus(false, {});
}

// Reads the changed block of the grid back into typed_. A cell is emptied, takes a new value, or
// is refused and put back to what it showed before; one refused cell does not stop the others. The
// block may come from typing, when it is one cell, or from a paste, when it can reach past the
// typed part.
void RowOperationsWindow::cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (writing_ || !editing_)
        return;
    const int cols = typedCols_;
    QStringList refused;
    bool pasted = false;    // a refused cell is not the one being typed in
    bool identity = false;  // a paste wrote over the program's identity
    QRect where;
    // The cells are rewritten inside the loop, and each write raises dataChanged again.
    writing_ = true;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
            identity = identity || (r < rows_->value() && c >= cols);
            if (r >= rows_->value() || c >= cols)
                continue;
            std::optional<num::Fraction> &value = typed_[std::size_t(r * cols + c)];
            const QString shown = value ? value->text(style()) : QString();
            const QString text = grid_->text({r, c});
            // Compared as text, so that a cell left as it was is not read again. In the decimal
            // style the text may be a rounded one, and reading it back would replace the exact
            // fraction.
            if (text == shown)
                continue;
            if (text.trimmed().isEmpty()) {
                value.reset();
                grid_->setText({r, c}, {});
                continue;
            }
            const num::Reading read = num::parseFraction(text);
            if (!read.value) {
                // Nothing is stored: the cell shows what it held.
                grid_->setText({r, c}, shown);
                // The place is named unless the refused cell is the one
                // being typed in (a pasted block writes others).
                const bool typedHere = topLeft == bottomRight && grid_->currentIndex() == topLeft;
                pasted = pasted || !typedHere;
                refused << (typedHere ? read.refusal
                                      : place({r, c}) + QStringLiteral(": ") + read.refusal);
                // The hint stands beside the first refused cell only. visualRect is measured from
                // the viewport, hence the shift to the coordinates of the grid.
                if (where.isNull())
                    where = grid_->visualRect(grid_->model()->index(r, c))
                                .translated(grid_->viewport()->pos());
                continue;
            }
            value = read.value;
            grid_->setText({r, c}, value->text(style()));
        }
    writing_ = false;
    // The identity is not in typed_, so what was pasted over it is undone by drawing the whole
    // grid again. This waits for the loop to end, when the accepted values are already stored.
    if (identity)
        showTypedCells();
    if (!refused.isEmpty()) {
        const QString why = refused.join(QLatin1Char('\n'));
        KeyHint::showBeside(grid_, why, where);
        // Cells written by a paste: the grid's own note beside it says what
        // did not fit, so what was refused is said beside the controls too.
        if (pasted)
            refuse(why);
    }
    showStatus(true, {});
}

// The typed part alone, A and any free terms, or nothing as soon as one cell is empty. Unlike
// typedMatrix it leaves out the identity and does not ask for a square A, so showStatus can still
// judge the form of a matrix that (A | E) would refuse.
std::optional<rowops::Matrix> RowOperationsWindow::typedCells() const
{
    const int rows = rows_->value(), cols = typedCols_;
    rowops::Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto &v = typed_[std::size_t(r * cols + c)];
            if (!v)
                return std::nullopt;
            m(r, c) = *v;
        }
    return m;
}

// The whole matrix a session would start from, the identity included. It gives nothing when (A |
// E) has no square A or a cell is empty. With `tell` the reason is shown and announced, and the
// first empty cell, going row by row, becomes the current one; without it the call changes
// nothing, as the refreshing methods need.
std::optional<rowops::Matrix> RowOperationsWindow::typedMatrix(bool tell)
{
    if (identityNotSquare()) {
        if (tell)
            refuse(kNotSquare);
        return std::nullopt;
    }
    const int rows = rows_->value(), cols = typedCols_;
    rowops::Matrix m(rows, gridCols());
    // Fills the columns past the typed ones; without the identity there are none and the loop does
    // nothing. For a 2 x 2 matrix, row 1 gets 0 in column 2 and 1 in column 3.
    for (int r = 0; r < rows; ++r)
        for (int c = cols; c < m.cols(); ++c)
            m(r, c) = r == c - cols ? 1 : 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto &v = typed_[std::size_t(r * cols + c)];
            if (!v) {
                if (tell) {
                    refuse(place({r, c}) + QStringLiteral(": элемент не введён"));
                    grid_->setCurrentIndex(grid_->model()->index(r, c));
                }
                return std::nullopt;
            }
            m(r, c) = *v;
        }
    return m;
}

// The matrix the next step acts on: the current one, or while the matrix is
// typed the typed one; nothing, having said why when `tell`.
std::optional<rowops::Matrix> RowOperationsWindow::matrixNow(bool tell)
{
    if (!editing_)
        return session_.current();
    return typedMatrix(tell);
}

// Ends the typing: the matrix becomes the session's start, and the cells, the sizes and the right
// part are locked, since typedCols_ and typedA_ have to fit the session until restart. The callers
// apply their steps next and call stepChanged, which redraws the grid; only the trail's first line
// is made here.
void RowOperationsWindow::start(const rowops::Matrix &m)
{
    session_ = rowops::Session(m);
    editing_ = false;
    grid_->setReadOnly(true);
    rows_->setEnabled(false);
    cols_->setEnabled(false);
    rightBox_->setEnabled(false);
    showTrail();
}

// ---- The operation ----

std::optional<rowops::Operation> RowOperationsWindow::chosenOperation(bool tell)
{
    rowops::Operation op;
    op.kind = swap_->isChecked()    ? rowops::Kind::Swap
              : scale_->isChecked() ? rowops::Kind::Scale
                                    : rowops::Kind::AddMultiple;
    op.row = row_->value() - 1;
    // Scaling involves one row, so the number left in the disabled field is not carried into the
    // operation.
    op.other = op.kind == rowops::Kind::Scale ? op.row : other_->value() - 1;
    // A swap has no factor, so whatever stands in the disabled field cannot stop it.
    if (op.kind != rowops::Kind::Swap) {
        const num::Reading read = num::parseFraction(factor_->text());
        if (!read.value) {
            if (tell)
                refuse(QStringLiteral("Число: ") + read.refusal);
            return std::nullopt;
        }
        op.factor = *read.value;
    }
    return op;
}

// Brings the preview, the title over the own row and the enabled fields in line with the chosen
// step. It runs at every key typed in the factor field, so it asks for the operation without
// telling; a half-typed number gives only a dash. An earlier refusal is cleared, as it was about
// another choice.
void RowOperationsWindow::operationChanged()
{
    other_->setEnabled(!scale_->isChecked());
    factor_->setEnabled(!swap_->isChecked());
    refusal_->clear();
    const std::optional<rowops::Operation> op = chosenOperation(false);
    if (!op) {
        preview_->setText(QStringLiteral("Шаг: —  (в поле «Число» нет числа)"));
    } else {
        preview_->setText(QStringLiteral("Шаг: ") + rowtrail::notation(*op, style()));
    }
    ownRowTitle_->setText(QStringLiteral("Новая строка %1 (%2):")
                              .arg(row_->value())
                              .arg(op ? rowtrail::notation(*op, style()) : QStringLiteral("—")));
}

// Everything that can refuse the step comes before start(), so a matrix still being typed stays
// open to changes when the step is refused. The step goes into the session only after that.
void RowOperationsWindow::execute()
{
    refusal_->clear();
    const std::optional<rowops::Operation> op = chosenOperation(true);
    if (!op)
        return;
    const std::optional<rowops::Matrix> m = matrixNow(true);
    if (!m)
        return;
    if (const QString why = rowops::refusal(*m, *op); !why.isEmpty()) {
        refuse(why);
        return;
    }
    if (editing_)
        start(*m);
    session_.apply(*op);
    stepChanged(rowtrail::spoken(session_, int(session_.steps().size()), style()));
}

void RowOperationsWindow::toggleOwnRow()
{
    ownRowPanel_->setVisible(ownRow_->isChecked());
    if (ownRow_->isChecked())
        newRow_->setFocus(Qt::OtherFocusReason);
}

// The user's own result for the chosen step is compared with the right one, and the step is taken
// only when every column agrees. Otherwise the session stays as it was, the wrong columns are
// marked and explained, and the typed row remains for correction. A matrix still being typed is
// locked only on success.
void RowOperationsWindow::checkOwnRow()
{
    checkResult_->clear();
    newRow_->setMarks({});
    const std::optional<rowops::Operation> op = chosenOperation(true);
    if (!op)
        return;
    const std::optional<rowops::Matrix> m = matrixNow(true);
    if (!m)
        return;
    if (const QString why = rowops::refusal(*m, *op); !why.isEmpty()) {
        refuse(why);
        return;
    }
    const TextMatrix typed = newRow_->readMatrix();
    const std::vector<rowops::WrongColumn> wrong = rowops::checkRow(*m, *op, typed.texts, style());
    if (!wrong.empty()) {
        QStringList lines;
        std::set<int> cols;
        for (const rowops::WrongColumn &w : wrong) {
            lines << w.text;
            cols.insert(w.col);
        }
        look::setTextColor(checkResult_, look::kRed);
        checkResult_->setText(lines.join(QLatin1Char('\n')));
        // The set is captured by value because the grid can ask about its marks after this method
        // has returned.
        newRow_->setMarks([cols](Cell at) { return cols.count(at.col) > 0; });
        Announcer::say(this, checkResult_->text());
        return;
    }
    if (editing_)
        start(*m);
    session_.apply(*op, true);
    look::setTextColor(checkResult_, look::kGreen);
    checkResult_->setText(QStringLiteral("Верно: новая строка записана в матрицу"));
    // Empties the row for the next step, at the same width.
    newRow_->showMatrix(TextMatrix(1, m->cols()));
    stepChanged(QStringLiteral("Верно. ") +
                rowtrail::spoken(session_, int(session_.steps().size()), style()));
}

void RowOperationsWindow::makeZero() { offerHint(&rowops::makeZero); }

void RowOperationsWindow::makeOne() { offerHint(&rowops::makeOne); }

// Asks the given hinter about the current cell and puts its answer into the controls without
// taking the step; that is left to execute or checkOwnRow. When there is no step to offer, only
// the explanation is shown.
void RowOperationsWindow::offerHint(Hinter hinter)
{
    const QModelIndex at = grid_->currentIndex();
    const std::optional<rowops::Matrix> m = matrixNow(true);
    if (!m)
        return;
    if (!at.isValid()) {
        refuse(QStringLiteral("Выберите элемент в матрице"));
        return;
    }
    const rowops::Hint h = hinter(*m, {at.row(), at.column()}, style());
    hint_->setText(h.why);
    if (h.op) {
        // Only scaling and adding are told apart, so a hinter that proposed a swap would be shown
        // here as an addition.
        const bool scale = h.op->kind == rowops::Kind::Scale;
        (scale ? scale_ : add_)->setChecked(true);
        row_->setValue(h.op->row + 1);
        if (!scale)
            other_->setValue(h.op->other + 1);
        const QString k = h.op->factor.text(style());
        // A factor that the style can only give rounded, marked by ≈, goes in exactly instead. To
        // clear a 1 with a 3 the factor is -1/3; with -0.333 the cell would be left at 1 - 0.999 =
        // 0.001.
        factor_->setText(k.startsWith(QChar(0x2248)) ? h.op->factor.text() : k);
    }
    Announcer::say(this, h.why);
}

// The test is needed even though the button is disabled when nothing can be undone, as Ctrl+Z
// comes here too. Undoing the last remaining step does not unlock the matrix; restart does that.
void RowOperationsWindow::undo()
{
    if (!session_.canUndo())
        return;
    // Read before undoing, when the count is still the number of the step that goes: with four
    // steps done, step 4 is announced.
    const int step = int(session_.steps().size());
    session_.undo();
    stepChanged(QStringLiteral("Шаг %1 отменён").arg(step));
}

void RowOperationsWindow::redo()
{
    if (!session_.canRedo())
        return;
    session_.redo();
    stepChanged(rowtrail::spoken(session_, int(session_.steps().size()), style()));
}

// Goes back to typing with the matrix the session began from, not the current one. typedCols_ and
// typedA_ still fit it, because the sizes and the right part were locked all the while. The steps
// are lost, and the trail is cleared by stepChanged.
void RowOperationsWindow::restart()
{
    if (editing_)
        return;
    // The typed part of the start: A and the free terms, not the identity.
    const rowops::Matrix &a = session_.start();
    const int cols = typedCols_;
    typed_.assign(std::size_t(a.rows()) * std::size_t(cols), std::nullopt);
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < cols; ++c)
            typed_[std::size_t(r * cols + c)] = a(r, c);
    // Emptied only after the start matrix has been read out of it above.
    session_ = {};
    editing_ = true;
    grid_->setReadOnly(false);
    rows_->setEnabled(true);
    cols_->setEnabled(true);
    rightBox_->setEnabled(true);
    hint_->clear();
    checkResult_->clear();
    showTypedCells();
    stepChanged(QStringLiteral("Начали заново: матрицу можно менять"));
}

// First asks whether there is anything to add, so that a typed matrix is not locked for nothing.
// The steps then go into the same session as the user's and can be undone one by one; stepChanged
// runs once, after all of them.
void RowOperationsWindow::finish()
{
    refusal_->clear();
    const std::optional<rowops::Matrix> m = matrixNow(true);
    if (!m)
        return;
    if (finishing::moves(*m, rightPart()).empty()) {
        refuse(QStringLiteral("Программе нечего добавить: дальнейшие шаги вывода не изменят"));
        return;
    }
    if (editing_)
        start(*m);
    const std::size_t done = finishing::finish(session_, rightPart());
    // One announcement for the whole finish: how many steps, and the last.
    stepChanged(QStringLiteral("Программа довела преобразования до конца, шагов: %1. ").arg(done) +
                rowtrail::spoken(session_, int(session_.steps().size()), style()));
}

// Hands over the matrix the work began with, whatever steps have been done since. The enabled
// state is checked as well, because showActions keeps there the condition of a square A with a
// right part.
void RowOperationsWindow::askOtherMethods()
{
    const std::optional<rowops::Matrix> m =
        editing_ ? typedMatrix(true) : std::optional<rowops::Matrix>(session_.start());
    if (!m || !otherMethods_->isEnabled())
        return;
    emit otherMethodsAsked(*m, rightPart());
}

void RowOperationsWindow::styleChanged()
{
    if (editing_)
        showTypedCells();
    else
        grid_->showMatrix(rowtrail::texts(session_.current(), style()));
    // Each line holds numbers in the old style, so the whole trail is made again instead of being
    // matched by its length as in stepChanged.
    showTrail();
    operationChanged();
    showStatus(false, {});
}

// ---- What a step changes ----

void RowOperationsWindow::stepChanged(const QString &said)
{
    if (!editing_) {
        writing_ = true;
        grid_->showMatrix(rowtrail::texts(session_.current(), style()));
        writing_ = false;
        // The trail: lines past the steps done go, the new one comes.
        const int lines = int(session_.steps().size()) + 1;
        while (trail_->count() > lines)
            delete trail_->takeItem(trail_->count() - 1);
        while (trail_->count() < lines)
            appendTrailLine(trail_->count());
        trail_->scrollToBottom();
    } else {
        trail_->clear();
    }
    undo_->setEnabled(session_.canUndo());
    redo_->setEnabled(session_.canRedo());
    restart_->setEnabled(!editing_);
    // There is a trail to copy, print or save only once a session has begun.
    for (QPushButton *b : {latex_, text_, print_, pdf_})
        b->setEnabled(!editing_);
    showStatus(!said.isEmpty(), said);
}

namespace {

// The first `cols` columns of m.
rowops::Matrix leftPart(const rowops::Matrix &m, int cols)
{
    rowops::Matrix out(m.rows(), cols);
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < cols; ++c)
            out(r, c) = m(r, c);
    return out;
}

}  // namespace

void RowOperationsWindow::showVerdict(QStringList &parts)
{
    QString shown, spoken;
    std::optional<rowops::Matrix> inverse;
    if (identityNotSquare()) {
        shown = spoken = kNotSquare;
    } else if (const std::optional<rowops::Matrix> m = matrixNow(false)) {
        // The verdict is given from the start matrix and the present one together. While the
        // matrix is being typed no step has been made and the two are the same.
        const rowops::Matrix &from = editing_ ? *m : session_.start();
        const systems::Verdict v = systems::verdict(from, *m, rightPart(), style());
        shown = written::plain(v.text);
        spoken = written::spoken(v.text);
        inverse = v.inverse;
    }
    // Only a verdict that differs from the one shown is added to the announcement, so a step that
    // leaves it as it was does not have it read out again. An emptied verdict is cleared without a
    // word.
    if (verdict_->text() != shown) {
        verdict_->setText(shown);
        verdict_->setAccessibleDescription(spoken);
        if (!spoken.isEmpty())
            parts << QStringLiteral("Вывод: ") + spoken;
    }
    if (inverse) {
        inverse_->showMatrix(rowtrail::texts(*inverse, style()));
        inverse_->fitColumnsToContents();
        inversePanel_->show();
        // As tall as its rows, up to six of them; a scroll bar's room when
        // the columns run past the width.
        const int line = inverse_->verticalHeader()->defaultSectionSize();
        // The columns have been fitted by now, so these are their final widths. The height comes
        // to four lines for a 3 x 3 inverse and to seven for a 10 x 10 one, whose other rows are
        // scrolled to.
        int width = inverse_->verticalHeader()->width();
        for (int c = 0; c < inverse->cols(); ++c)
            width += inverse_->columnWidth(c);
        const bool wide = width > inverse_->width() - 2 * inverse_->frameWidth();
        inverse_->setFixedHeight((std::min(inverse->rows(), 6) + 1) * line +
                                 2 * inverse_->frameWidth() +
                                 (wide ? inverse_->horizontalScrollBar()->sizeHint().height() : 0));
    } else if (!inversePanel_->isHidden()) {
        // Hidden with the focus in it, the grid would keep the keys.
        if (inverse_->hasFocus())
            trail_->setFocus(Qt::OtherFocusReason);
        inversePanel_->hide();
    }
}

// Finishing needs a full matrix and at least one move left. The other methods need a square A and
// a right part. In both cases matrixNow gives nothing for an empty cell or for (A | E) without a
// square A, and both buttons are then off.
void RowOperationsWindow::showActions()
{
    const std::optional<rowops::Matrix> m = matrixNow(false);
    finish_->setEnabled(m && !finishing::moves(*m, rightPart()).empty());
    const bool square = rows_->value() == typedA_;
    otherMethods_->setEnabled(m && square && rightPart() != systems::Right::None);
}

void RowOperationsWindow::showTrail()
{
    trail_->clear();
    if (editing_)
        return;
    for (int i = 0; i <= int(session_.steps().size()); ++i)
        appendTrailLine(i);
}

void RowOperationsWindow::appendTrailLine(int index)
{
    auto *item = new QListWidgetItem(written::plain(rowtrail::line(session_, index, style())));
    item->setData(Qt::AccessibleTextRole, rowtrail::spoken(session_, index, style()));
    // The program's steps stand apart in colour too; their sentence says it.
    if (index > 0 && session_.steps()[std::size_t(index - 1)].byProgram)
        item->setForeground(look::kBlue);
    trail_->addItem(item);
}

// Rewrites the form, the determinant and the verdict and collects in `parts` only those that
// changed. They are then spoken as one message, with `said` in front, so that separate
// announcements do not follow on each other. Without `announce` the labels change silently, as
// after a new size or number style.
void RowOperationsWindow::showStatus(bool announce, QString said)
{
    QString form;
    written::Line detLine;
    // The form and the determinant are those of the left part, A: the steps
    // change its rows as they change the whole ones, so that its
    // determinant has the session's factor.
    const int left = typedA_;
    if (editing_) {
        if (const std::optional<rowops::Matrix> m = typedCells()) {
            form = rowform::judge(*m, style(), left).text;
            // A square A that has only been typed gets a line saying that no step is done yet. Any
            // other shape goes to determinantLine at once, with the factor 1, as nothing has been
            // multiplied.
            if (rows_->value() == left)
                detLine.letter("det").word(" ").letter("A").word(
                    " — ещё не сделано ни одного шага");
            else
                detLine = rowtrail::determinantLine(leftPart(*m, left), 1, style());
        } else {
            form = QStringLiteral("введите все элементы матрицы");
            detLine.word("—");
        }
    } else {
        form = rowform::judge(session_.current(), style(), left).text;
        // With a right part the session's matrix is wider than A, so A is cut out of it and passed
        // along with the factor the steps have gathered.
        detLine = rightPart() == systems::Right::None
                      ? rowtrail::determinantLine(session_, style())
                      : rowtrail::determinantLine(leftPart(session_.current(), left),
                                                  session_.factor(), style());
    }
    const QString det = written::plain(detLine);
    QStringList parts;
    if (!said.isEmpty())
        parts << said;
    // A reader hears a label by its name and its value, the description;
    // the determinant's formula in words.
    if (form_->text() != form) {
        form_->setText(form);
        form_->setAccessibleDescription(form);
        parts << QStringLiteral("Вид матрицы: ") + form;
    }
    if (determinant_->text() != det) {
        determinant_->setText(det);
        const QString spoken = written::spoken(detLine);
        determinant_->setAccessibleDescription(spoken);
        parts << QStringLiteral("Определитель: ") + spoken;
    }
    showVerdict(parts);
    showActions();
    if (announce && !parts.isEmpty())
        Announcer::say(this, parts.join(QStringLiteral(". ")));
}

// The text stays beside the controls until the choice of step changes or execute or finish is
// called, and it is announced at once besides.
void RowOperationsWindow::refuse(const QString &why)
{
    refusal_->setText(why);
    Announcer::say(this, why);
}

// ---- Keeping the trail ----

QString RowOperationsWindow::trailText() const
{
    // The copied text, the LaTeX and the printed document all start from the same sheet of the
    // session in the current style, so they agree in their steps and in the look of their numbers.
    return written::plain(rowtrail::sheet(session_, style()));
}

QString RowOperationsWindow::trailLatex() const
{
    return *written::latexCopy(kTitle, QString(), rowtrail::sheet(session_, style()));
}

void RowOperationsWindow::fillPrintDocument(QTextDocument &document) const
{
    sheetdoc::writePrintable(document, kTitle, QString(), {}, rowtrail::sheet(session_, style()));
}

void RowOperationsWindow::copyLatex()
{
    QGuiApplication::clipboard()->setText(trailLatex());
    Announcer::say(this, QStringLiteral("Ход решения скопирован как LaTeX"));
}

void RowOperationsWindow::copyText()
{
    QGuiApplication::clipboard()->setText(trailText());
    Announcer::say(this, QStringLiteral("Ход решения скопирован текстом"));
}

void RowOperationsWindow::print()
{
    QTextDocument document;
    fillPrintDocument(document);
    printout::print(this, document, kTitle);
}

void RowOperationsWindow::saveAsPdf()
{
    QTextDocument document;
    fillPrintDocument(document);
    printout::saveAsPdf(this, document, kTitle + QStringLiteral(".pdf"));
}
