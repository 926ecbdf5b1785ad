// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/solutionwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/methods.h"
#include "core/rowops.h"
#include "widgets/besideplacement.h"
#include "widgets/busycursor.h"
#include "widgets/clipboardcopy.h"
#include "widgets/errorbox.h"
#include "widgets/explainable.h"
#include "widgets/flowrow.h"
#include "widgets/focusreturn.h"
#include "widgets/look.h"
#include "widgets/printout.h"
#include "widgets/sheetdocument.h"
#include "widgets/solutiontext.h"
#include "widgets/stringgrid.h"
#include "widgets/workprogress.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 440;
constexpr int kMargin = 8;
constexpr int kLeastWidth = 400;
// The sizes of the working's type that zooming steps through, in pixels;
// the window opens with kTextPixels.
constexpr int kTextPixels = 16;
constexpr int kZoomPixels[] = {10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 64};
// "Все элементы" shows matrices up to this many rows and columns: a larger
// one's working is hundreds of pages, to copy or to save but not to read here.
constexpr int kAllCellsLimit = 10;
// Above this order a method may take a noticeable moment: the busy cursor shows.
constexpr int kQuickOrder = 10;
// Above this order a system's working may take a noticeable moment.
constexpr int kQuickSystem = 6;
// Print and PDF take workings up to about 1 350 pages (the order-99 row
// reduction of full-range numbers, 3.6 million characters, is 958 A4 pages).
constexpr qsizetype kPrintChars = 5'000'000;
constexpr qsizetype kCharsPerPage = 3'700;

worksheet::Sheet lines(const QString &text)
{
    worksheet::Sheet s;
    s.add(text);
    return s;
}

// The task's name over a system's working, on paper and in LaTeX.
QString systemTitle(systems::Right right)
{
    return right == systems::Right::Identity ? QStringLiteral("Обратная матрица")
                                             : QStringLiteral("Система линейных уравнений");
}

// The least width of a chooser of these items in this face: the longest
// stands whole in its field, where a cut would leave it unread.
int chooserWidth(const QFont &font, const QStringList &items)
{
    QComboBox probe;
    probe.setFont(font);
    probe.addItems(items);
    return probe.sizeHint().width();
}

// "Разложение по первому столбцу" within a sentence; a name in it keeps its capital.
QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

bool sameDeterminant(const explain::Determinant &x, const explain::Determinant &y)
{
    if (x.order != y.order || x.value != y.value)
        return false;
    for (int i = 0; i < x.order; ++i)
        for (int j = 0; j < x.order; ++j)
            if (x.a[size_t(i)][size_t(j)] != y.a[size_t(i)][size_t(j)])
                return false;
    return true;
}

}  // namespace

// A system shown, what the choosers offer for it, and the working of the
// method chosen, kept while only the determinants' method changes.
struct SolutionWindow::Systems {
    struct Shown {
        rowops::Matrix m;
        systems::Right right = systems::Right::Column;
        num::Style style = num::Style::Fraction;
        std::vector<methods::Method> methods;
        std::vector<detsteps::Method> determinants;
        std::optional<methods::Method> worked;
        methods::Working working;
    };
    std::optional<Shown> shown;
    // The method last chosen: it stays for the next system while the program runs.
    std::optional<methods::Method> chosen;
};

SolutionWindow::SolutionWindow(QWidget *mainWindow)
    : ToolWindow("FormSolution", QStringLiteral("Решение"), kWidth, kHeight, Placement::Beside,
                 mainWindow, Owner::MainWindow),
      systems_(std::make_unique<Systems>()), pixels_(kTextPixels)
{
    SolutionText::installAccessible();
    // Unlike the other secondary windows this one can be resized (a long
    // working, larger type); hidden and shown again it keeps its size.
    // Narrow enough for the free side of a result window centred on a
    // 1366 x 768 screen (about 440 pixels).
    setMinimumSize(kLeastWidth, kHeight * 2 / 3);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

SolutionWindow::~SolutionWindow() = default;

void SolutionWindow::createControls()
{
    const QFont controls = look::font(look::Face::Sans, 14);
    methodLabel_ = new QLabel(QStringLiteral("Способ решения:"), this);
    methodLabel_->setObjectName(QStringLiteral("methodLabel"));
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("methodChooser"));
    method_->setAccessibleName(QStringLiteral("Способ решения"));
    methodLabel_->setBuddy(method_);
    lineLabel_ = new QLabel(QStringLiteral("Разложить по:"), this);
    lineLabel_->setObjectName(QStringLiteral("lineLabel"));
    line_ = new QComboBox(this);
    line_->setObjectName(QStringLiteral("lineChooser"));
    line_->setAccessibleName(QStringLiteral("Строка или столбец"));
    lineLabel_->setBuddy(line_);
    // The determinants' caption and chooser run on to a new line together.
    determinantsRow_ = new QWidget(this);
    determinantsRow_->setObjectName(QStringLiteral("determinantsRow"));
    determinantsLabel_ = new QLabel(QStringLiteral("Определители:"), determinantsRow_);
    determinantsLabel_->setObjectName(QStringLiteral("determinantsLabel"));
    determinants_ = new QComboBox(determinantsRow_);
    determinants_->setObjectName(QStringLiteral("determinantChooser"));
    determinants_->setAccessibleName(QStringLiteral("Способ вычисления определителей"));
    determinantsLabel_->setBuddy(determinants_);
    auto *pair = new QHBoxLayout(determinantsRow_);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(kMargin);
    pair->addWidget(determinantsLabel_);
    pair->addWidget(determinants_);
    // The lists that drop down, named too.
    for (auto [box, list] :
         {std::pair{method_, QStringLiteral("Способы решения")},
          std::pair{line_, QStringLiteral("Строки и столбцы")},
          std::pair{determinants_, QStringLiteral("Способы вычисления определителей")}}) {
        box->view()->setAccessibleName(list);
        box->view()->parentWidget()->setAccessibleName(list);
    }
    allCells_ = new QCheckBox(QStringLiteral("Все элементы"), this);
    allCells_->setObjectName(QStringLiteral("allCells"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{methodLabel_, method_, lineLabel_, line_,
                                          determinantsLabel_, determinants_, allCells_})
        w->setFont(controls);
    // A chooser is never narrower than the longest name it may offer (the
    // determinant's methods of order 3 are all of them).
    QStringList names;
    for (const detsteps::Method m : detsteps::methodsFor(3))
        names << detsteps::methodName(m);
    determinantChooserWidth_ = chooserWidth(controls, names);
    names.clear();
    for (const methods::Method m : {methods::Method::Cramer, methods::Method::Matrix,
                                    methods::Method::Complements, methods::Method::Gauss})
        names << methods::methodName(m);
    systemChooserWidth_ = chooserWidth(controls, names);
    // Their least widths decide: a combo box sizes itself once, to the items
    // it holds when first shown, which may be the other form's.
    for (QComboBox *box : {method_, determinants_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    method_->setMinimumWidth(determinantChooserWidth_);
    determinants_->setMinimumWidth(determinantChooserWidth_);

    text_ = new SolutionText(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setReadOnly(true);
    // Read-only, yet the keyboard can move through it and select for Ctrl+C.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(look::monoBold(pixels_));
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setAccessibleName(QStringLiteral("Решение"));
    // Lines wrap; only a matrix row wider than the window scrolls sideways.
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка решения"));
    text_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка решения вбок"));
    text_->viewport()->installEventFilter(this);
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, look::kBlack);
    text_->setPalette(pal);

    const auto button = [&](const char *name, const QString &caption, void (SolutionWindow::*f)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(controls);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, f] { ui::guarded([&] { (this->*f)(); }); });
        return b;
    };
    copyAll_ = button("copyAll", QStringLiteral("Копировать всё"), &SolutionWindow::copyAll);
    latex_ =
        button("copyLatex", QStringLiteral("Копировать как LaTeX"), &SolutionWindow::copyLatex);
    print_ = button("printButton", QStringLiteral("Печать…"), &SolutionWindow::print);
    pdf_ = button("pdfButton", QStringLiteral("Сохранить в PDF…"), &SolutionWindow::saveAsPdf);
    saveLatex_ =
        button("latexButton", QStringLiteral("Сохранить как LaTeX…"), &SolutionWindow::saveAsLatex);
    rows_ = new QPushButton(QStringLiteral("Преобразовать строки…"), this);
    rows_->setObjectName(QStringLiteral("transformRows"));
    rows_->setFont(controls);
    rows_->setAutoDefault(false);
    connect(rows_, &QPushButton::clicked, this, [this] {
        if (determinant_)
            emit rowOperationsAsked(
                worksheet::textsOf(determinant_->a, determinant_->order, determinant_->order));
    });

    // Rows that run on to a second line in a narrow window (beside a grid on
    // a laptop's screen), so that the window can be as narrow as its widest
    // control and its text, which wraps.
    auto *top = new FlowRow(kMargin);
    for (QWidget *w : std::initializer_list<QWidget *>{methodLabel_, method_, determinantsRow_,
                                                       lineLabel_, line_, allCells_})
        top->addWidget(w);
    auto *bottom = new FlowRow(kMargin);
    for (QWidget *w :
         std::initializer_list<QWidget *>{copyAll_, rows_, latex_, print_, pdf_, saveLatex_})
        bottom->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addLayout(top);
    layout->addWidget(text_, 1);
    layout->addLayout(bottom);
    // Each control keeps its place while hidden: nothing moves as they come
    // and go, and no two ever lie on one another.
    for (QWidget *w :
         std::initializer_list<QWidget *>{methodLabel_, method_, determinantsRow_, lineLabel_,
                                          line_, allCells_, copyAll_, rows_}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->hide();
    }
    arrangeFor(false);
    setTabOrder(method_, determinants_);
    setTabOrder(determinants_, line_);
    setTabOrder(line_, allCells_);
    setTabOrder(allCells_, text_);
    setTabOrder(text_, copyAll_);
    setTabOrder(copyAll_, latex_);
    setTabOrder(latex_, print_);
    setTabOrder(print_, pdf_);
    setTabOrder(pdf_, saveLatex_);
    setTabOrder(saveLatex_, rows_);
    layout->activate();  // the controls have their places before the window first shows
    leastWidth_ = std::max(minimumWidth(), layout->minimumSize().width());
    setMinimumWidth(leastWidth_);

    connect(method_, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { methodChosen(); }); });
    connect(line_, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { refresh(); }); });
    connect(determinants_, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { determinantsChosen(); }); });
    connect(allCells_, &QCheckBox::toggled, this, [this] { ui::guarded([this] { refresh(); }); });

    // Zooming the working; "Ctrl+=" is Ctrl+plus without Shift on many keyboards.
    const auto shortcut = [this](const QKeySequence &keys, int step) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, step] { zoom(step); });
    };
    shortcut(QKeySequence::ZoomIn, 1);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    shortcut(QKeySequence::ZoomOut, -1);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
}

QObject *SolutionWindow::source() const { return isVisible() ? source_.data() : nullptr; }

void SolutionWindow::showCell(StringGrid *grid)
{
    follow(grid);
    ensureBuilt();
    {
        // Opened from a cell, it shows that cell.
        const QSignalBlocker quiet(allCells_);
        allCells_->setChecked(false);
    }
    present(grid);
}

void SolutionWindow::showField(QLineEdit *field)
{
    follow(nullptr);
    present(field);
}

void SolutionWindow::follow(StringGrid *grid)
{
    disconnect(follow_);
    if (grid)
        follow_ =
            connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
                if (isVisible() && !allCells_->isChecked())
                    refresh();
            });
}

void SolutionWindow::present(QObject *source)
{
    ensureBuilt();
    if (systems_->shown) {
        systems_->shown.reset();
        systemFrom_ = nullptr;
        arrangeFor(false);
    }
    source_ = source;
    // Escape brings the focus back to the cell or field it was opened from.
    if (QWidget *w = qobject_cast<QWidget *>(source))
        returnTo_ = w;
    refresh();
    if (!source_)
        return;
    appear(qobject_cast<QWidget *>(source));
}

void SolutionWindow::showSystem(const rowops::Matrix &m, systems::Right right, num::Style style,
                                QWidget *from)
{
    ensureBuilt();
    follow(nullptr);
    QWidget *focus = QApplication::focusWidget();
    if (!from && QApplication::activeWindow() != this)
        from = QApplication::activeWindow();
    if (focus && focus->window() != this)
        returnTo_ = focus;
    else if (from)
        returnTo_ = from;
    source_ = nullptr;
    determinant_.reset();
    systems_->shown = Systems::Shown{m, right, style, methods::methodsFor(m, right), {}, {}, {}};
    systemFrom_ = from;
    arrangeFor(true);
    fillSystemChoosers();
    refresh();
    appear(from);
}

void SolutionWindow::appear(QWidget *w)
{
    if (w)
        keepBeside(w);
    // Above the window of what it explains: a result window stands above the
    // main window, and this above it. Said before the window maps, so that the
    // window manager knows it from the start.
    if (w && w->window()->windowHandle()) {
        if (!windowHandle())
            create();
        windowHandle()->setTransientParent(w->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

void SolutionWindow::keepBeside(QWidget *source, bool mayMoveSource)
{
    QWidget *owner = source->window();
    if (followed_ != owner) {
        if (followed_)
            followed_->removeEventFilter(this);
        followed_ = owner;
        owner->installEventFilter(this);
    }
    followedAt_ = owner->pos();
    if (pupilPlaced_ || !source->screen())
        return;
    beside::Scene scene;
    scene.room = source->screen()->availableGeometry();
    scene.source = QRect(source->mapToGlobal(QPoint(0, 0)), source->size());
    // A window that may not move is given no room to move in.
    scene.sourceWindow = mayMoveSource ? QRect(owner->pos(), framedSize(owner)) : scene.room;
    if (auto *grid = qobject_cast<StringGrid *>(source); grid && grid->currentIndex().isValid())
        scene.keep =
            QRect(grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).topLeft()),
                  grid->visualRect(grid->currentIndex()).size());
    else
        scene.keep = scene.source;
    scene.size = size();
    // Only its first size is the program's: later it keeps the pupil's.
    scene.least = sizeFitted_ ? size() : minimumSize().expandedTo(minimumSizeHint());
    const QSize extra = framedSize(this, owner) - size();
    scene.frame = QMargins(extra.width() / 2, extra.height() - extra.width() / 2,
                           extra.width() - extra.width() / 2, extra.width() / 2);
    const beside::Placement placed = beside::place(scene);
    sizeFitted_ = true;
    if (placed.sourceWindowAt != scene.sourceWindow.topLeft()) {
        // Made room for: this window follows the other's moves, not this one.
        followedAt_ = placed.sourceWindowAt;
        owner->move(placed.sourceWindowAt);
    }
    if (placed.size != size())
        resize(placed.size);
    moveTo(placed.at);
}

void SolutionWindow::moveTo(QPoint at)
{
    placedAt_ = at;
    move(at);
}

void SolutionWindow::moveEvent(QMoveEvent *event)
{
    ToolWindow::moveEvent(event);
    if (!isVisible())
        return;
    // A move the program did not make is the pupil's: from then on the window
    // stays where he put it.
    if (beside::movedByPupil(placedAt_, pos(),
                             windowHandle() ? windowHandle()->frameMargins() : QMargins()))
        pupilPlaced_ = true;
}

void SolutionWindow::refresh()
{
    ensureBuilt();
    if (systems_->shown) {
        display(systemWorking());
        return;
    }
    determinantsRow_->hide();
    auto *grid = qobject_cast<StringGrid *>(source_.data());
    auto *field = qobject_cast<QLineEdit *>(source_.data());
    const explain::Task *shownTask = task();
    const bool det = field && shownTask && shownTask->determinant;
    for (QWidget *w : {static_cast<QWidget *>(methodLabel_), static_cast<QWidget *>(method_)})
        w->setVisible(det);
    allCells_->setVisible(grid != nullptr);
    rows_->setVisible(det && shownTask->determinant->order <= rowops::kMaxSize);
    if (!det)
        determinant_.reset();
    if (grid) {
        if (!grid->hasExplainer()) {
            forget(grid);
            return;
        }
        lineLabel_->hide();
        line_->hide();
        copyAll_->setVisible(allCells_->isChecked() && !fitsAllCells(grid));
        if (allCells_->isChecked()) {
            if (fitsAllCells(grid)) {
                display(*allCells(grid));
            } else {
                display(lines(QStringLiteral("Все элементы показываются здесь для матриц до "
                                             "%1 × %1, а эта матрица — %2 × %3. Работу над всеми "
                                             "элементами можно скопировать («Копировать всё», "
                                             "«Копировать как LaTeX») или сохранить в PDF.")
                                  .arg(kAllCellsLimit)
                                  .arg(grid->bodyRows())
                                  .arg(grid->bodyCols())));
            }
            return;
        }
        const QModelIndex at = grid->currentIndex();
        explain::Text text = at.isValid()
                                 ? grid->explanation({at.row(), at.column()}, explain::Form::Long)
                                 : explain::Text{};
        worksheet::Sheet sheet;
        if (text.plain().isEmpty())
            sheet.add(QStringLiteral("В этой клетке нет результата."));
        else
            sheet.addLines(std::move(text));
        display(sheet);
    } else if (field) {
        copyAll_->hide();
        if (!explain::hasFieldExplanation(field)) {
            forget(field);
            return;
        }
        if (det) {
            display(determinantWorking(*shownTask->determinant));
            return;
        }
        lineLabel_->hide();
        line_->hide();
        worksheet::Sheet sheet;
        sheet.addLines(explain::fieldExplanation(field, explain::Form::Long));
        display(sheet);
    }
}

worksheet::Sheet SolutionWindow::determinantWorking(const explain::Determinant &d)
{
    if (!determinant_ || !sameDeterminant(*determinant_, d))
        fillChoosers(d);
    const detsteps::Method method = methods_[size_t(std::max(0, method_->currentIndex()))];
    const bool alongLine = method == detsteps::Method::Line;
    lineLabel_->setVisible(alongLine);
    line_->setVisible(alongLine);
    const ui::BusyCursor busy(d.order > kQuickOrder);
    return detsteps::solve(method, d.a, d.order, lines_[size_t(std::max(0, line_->currentIndex()))],
                           d.value);
}

void SolutionWindow::fillChoosers(const explain::Determinant &d)
{
    determinant_ = d;
    const QSignalBlocker quietMethod(method_);
    const QSignalBlocker quietLine(line_);
    methods_ = detsteps::methodsFor(d.order);
    method_->clear();
    int current = 0;
    for (size_t i = 0; i < methods_.size(); ++i) {
        const detsteps::Method m = methods_[i];
        method_->addItem(detsteps::methodName(m));
        // The item of a method that does not apply, or that leaves minors
        // unworked, says why, as its working does.
        QString why = detsteps::whyNot(m, d.order);
        if (why.isEmpty())
            why = detsteps::limitNote(m, d.order);
        if (!why.isEmpty()) {
            method_->setItemData(int(i), why, Qt::ToolTipRole);
            method_->setItemData(int(i), why, Qt::AccessibleDescriptionRole);
        }
        if (chosen_ == m)
            current = int(i);
    }
    method_->setCurrentIndex(current);
    lines_ = detsteps::linesOf(d.order);
    line_->clear();
    const detsteps::Proposal proposal = detsteps::propose(d.a, d.order);
    for (size_t i = 0; i < lines_.size(); ++i) {
        line_->addItem(detsteps::lineName(lines_[i]));
        if (lines_[i] == proposal.line) {
            line_->setItemData(int(i), proposal.reason, Qt::ToolTipRole);
            line_->setCurrentIndex(int(i));
        }
    }
}

void SolutionWindow::methodChosen()
{
    const int i = method_->currentIndex();
    if (systems_->shown) {
        if (i >= 0 && size_t(i) < systems_->shown->methods.size())
            systems_->chosen = systems_->shown->methods[size_t(i)];
    } else if (i >= 0 && size_t(i) < methods_.size()) {
        chosen_ = methods_[size_t(i)];
    }
    refresh();
}

void SolutionWindow::determinantsChosen()
{
    const int i = determinants_->currentIndex();
    // The determinants' method is the pupil's one for a determinant alone too.
    if (systems_->shown && i >= 0 && size_t(i) < systems_->shown->determinants.size())
        chosen_ = systems_->shown->determinants[size_t(i)];
    refresh();
}

void SolutionWindow::arrangeFor(bool system)
{
    // Within a form nothing moves as controls come and go; the other form's
    // controls give up their room, or a narrow window would lose lines of
    // its text to blanks.
    const auto retain = [](QWidget *w, bool keep) {
        QSizePolicy policy = w->sizePolicy();
        if (policy.retainSizeWhenHidden() == keep)
            return;
        policy.setRetainSizeWhenHidden(keep);
        w->setSizePolicy(policy);
    };
    retain(determinantsRow_, system);
    for (QWidget *w : std::initializer_list<QWidget *>{lineLabel_, line_, allCells_}) {
        retain(w, !system);
        if (system)
            w->hide();
    }
    method_->setMinimumWidth(system ? systemChooserWidth_ : determinantChooserWidth_);
    // A system's form is a little wider: the determinants' caption stands
    // beside its chooser, and the longest method's name is longer.
    if (leastWidth_ > 0)  // known once the controls have their places
        setMinimumWidth(system
                            ? std::max({leastWidth_, systemChooserWidth_ + 2 * kMargin,
                                        determinantsRow_->minimumSizeHint().width() + 2 * kMargin})
                            : leastWidth_);
}

void SolutionWindow::fillSystemChoosers()
{
    Systems::Shown &s = *systems_->shown;
    const QSignalBlocker quietMethod(method_);
    const QSignalBlocker quietDeterminants(determinants_);
    method_->clear();
    int current = 0;
    for (size_t i = 0; i < s.methods.size(); ++i) {
        method_->addItem(methods::methodName(s.methods[i]));
        if (systems_->chosen == s.methods[i])
            current = int(i);
    }
    method_->setCurrentIndex(s.methods.empty() ? -1 : current);
    s.determinants = detsteps::methodsFor(s.m.rows());
    determinants_->clear();
    current = 0;
    for (size_t i = 0; i < s.determinants.size(); ++i) {
        const detsteps::Method m = s.determinants[i];
        determinants_->addItem(detsteps::methodName(m));
        QString why = detsteps::whyNot(m, s.m.rows());
        if (why.isEmpty())
            why = detsteps::limitNote(m, s.m.rows());
        if (!why.isEmpty()) {
            determinants_->setItemData(int(i), why, Qt::ToolTipRole);
            determinants_->setItemData(int(i), why, Qt::AccessibleDescriptionRole);
        }
        if (chosen_ == m)
            current = int(i);
    }
    determinants_->setCurrentIndex(current);
}

worksheet::Sheet SolutionWindow::systemWorking()
{
    Systems::Shown &s = *systems_->shown;
    for (QWidget *w :
         std::initializer_list<QWidget *>{lineLabel_, line_, allCells_, copyAll_, rows_})
        w->hide();
    const bool offered = !s.methods.empty();
    methodLabel_->setVisible(offered);
    method_->setVisible(offered);
    if (!offered) {
        determinantsRow_->hide();
        return lines(QStringLiteral("Эти способы решения — для системы с квадратной матрицей A, "
                                    "(A | b), и для обратной матрицы через (A | E)."));
    }
    const methods::Method method = s.methods[size_t(std::max(0, method_->currentIndex()))];
    if (s.worked != method) {
        const ui::BusyCursor busy(s.m.rows() > kQuickSystem);
        s.working = methods::work(method, s.m, s.right, s.style);
        s.worked = method;
    }
    const bool withDeterminants =
        std::any_of(s.working.blocks.begin(), s.working.blocks.end(),
                    [](const methods::Block &b) { return b.determinant; });
    determinantsRow_->setVisible(withDeterminants);
    std::optional<detsteps::Method> how;
    if (withDeterminants)
        how = s.determinants[size_t(std::max(0, determinants_->currentIndex()))];
    const ui::BusyCursor busy(s.m.rows() > kQuickSystem);
    return methods::sheet(s.working, s.style, how);
}

bool SolutionWindow::fitsAllCells(const StringGrid *grid)
{
    return grid->bodyRows() <= kAllCellsLimit && grid->bodyCols() <= kAllCellsLimit;
}

std::optional<worksheet::Sheet> SolutionWindow::allCells(const StringGrid *grid,
                                                         const written::Steps &step) const
{
    worksheet::Sheet sheet;
    const int rows = grid->bodyRows();
    const int cols = grid->bodyCols();
    for (int i = 0; i < rows; ++i) {
        if (step && !step(qsizetype(i) * cols, qsizetype(rows) * cols))
            return std::nullopt;
        for (int j = 0; j < cols; ++j) {
            explain::Text text = grid->explanation({i, j}, explain::Form::Long);
            if (text.empty())
                continue;
            sheet.add(QStringLiteral("Строка %1, столбец %2:").arg(i + 1).arg(j + 1));
            sheet.addLines(std::move(text));
        }
    }
    return sheet;
}

void SolutionWindow::forget(QObject *source)
{
    if (source && source_ == source) {
        disconnect(follow_);
        source_ = nullptr;
        hide();
    }
}

void SolutionWindow::display(const worksheet::Sheet &sheet)
{
    shown_ = sheet;
    // A screen reader reads the working from the text itself, in words, line
    // by line; a description would say it all a second time.
    text_->showWorking(sheet);
}

QString SolutionWindow::plainText() const { return text_ ? text_->toPlainText() : QString(); }

const explain::Task *SolutionWindow::task() const
{
    if (auto *grid = qobject_cast<const StringGrid *>(source_.data()))
        return &grid->task();
    if (auto *field = qobject_cast<const QLineEdit *>(source_.data()))
        return explain::fieldTask(field);
    return nullptr;
}

worksheet::Sheet SolutionWindow::working() const
{
    const ui::BusyCursor busy(true);
    return *working({});
}

std::optional<worksheet::Sheet> SolutionWindow::working(const written::Steps &step) const
{
    auto *grid = qobject_cast<const StringGrid *>(source_.data());
    if (grid && allCells_->isChecked() && !fitsAllCells(grid))
        return allCells(grid, step);
    return shown_;
}

QString SolutionWindow::title() const
{
    if (systems_->shown)
        return systemTitle(systems_->shown->right);
    const explain::Task *t = task();
    return t && !t->title.isEmpty() ? t->title : windowTitle();
}

QString SolutionWindow::subtitle() const
{
    if (method_->isVisible())
        return QStringLiteral("Способ решения: ") + method_->currentText() +
               (line_->isVisible() ? QStringLiteral(", ") + line_->currentText().toLower()
                                   : QString()) +
               (determinants_->isVisible()
                    ? QStringLiteral("; определители: ") + lowerFirst(determinants_->currentText())
                    : QString());
    if (allCells_->isVisible() && allCells_->isChecked())
        return allCells_->text();
    return {};
}

std::optional<QString> SolutionWindow::latexOf(LatexPrinter print, const QString &title)
{
    const ui::BusyCursor busy;
    // Every element of a large product is a minute's work: half of it
    // working the cells out, half writing them.
    ui::WorkProgress progress(this, title, QStringLiteral("Готовится LaTeX…"));
    const auto half = [&progress](int part) -> written::Steps {
        return [&progress, part](qsizetype done, qsizetype total) {
            return progress.step(0.5 * part + (total > 0 ? 0.5 * double(done) / double(total) : 0));
        };
    };
    std::optional<worksheet::Sheet> whole = working(half(0));
    if (!whole)
        return std::nullopt;
    const explain::Task *t = task();
    worksheet::Sheet sheet = t ? t->statement : worksheet::Sheet{};
    sheet.append(std::move(*whole));
    return print(this->title(), subtitle(), sheet, half(1));
}

void SolutionWindow::copyLatex()
{
    const ui::FocusReturn back;
    const std::optional<QString> text =
        latexOf(&written::latexCopy, QStringLiteral("Копировать как LaTeX"));
    if (text)
        ui::copyToClipboard(this, *text);
}

void SolutionWindow::copyAll()
{
    const ui::FocusReturn back;
    QString text;
    {
        const ui::BusyCursor busy;
        // Working every element out is most of the time; the text is written at once.
        ui::WorkProgress progress(this, QStringLiteral("Копировать всё"),
                                  QStringLiteral("Готовится текст…"));
        const std::optional<worksheet::Sheet> whole =
            working([&progress](qsizetype done, qsizetype total) {
                return progress.step(total > 0 ? 0.9 * double(done) / double(total) : 0);
            });
        if (!whole)
            return;
        text = written::plain(*whole);
    }
    ui::copyToClipboard(this, text);
}

bool SolutionWindow::printable(QTextDocument &document)
{
    const explain::Task *t = task();
    const ui::BusyCursor busy(true);
    const worksheet::Sheet whole = working();
    qsizetype chars = 0;
    for (const worksheet::Item &item : whole.items)
        chars += written::plain(item.line).size() + (item.matrix.rows * item.matrix.cols + 1) * 8;
    if (chars > kPrintChars) {
        // Every element of a large product: tens of thousands of pages.
        ui::showErrorBox(this, QStringLiteral("Эта работа слишком длинна для печати и PDF: "
                                              "в ней около %1 страниц. Её можно скопировать "
                                              "целиком («Копировать всё»).")
                                   .arg(chars / kCharsPerPage));
        return false;
    }
    sheetdoc::writePrintable(document, title(), subtitle(), t ? t->statement : worksheet::Sheet{},
                             whole);
    return true;
}

void SolutionWindow::print()
{
    QTextDocument document;
    if (printable(document))
        printout::print(this, document, title());
}

void SolutionWindow::saveAsPdf()
{
    QTextDocument document;
    if (printable(document))
        printout::saveAsPdf(this, document, QStringLiteral("Решение.pdf"));
}

void SolutionWindow::saveAsLatex()
{
    const ui::FocusReturn back;
    const QString caption = QStringLiteral("Сохранить как LaTeX");
    QString path = QFileDialog::getSaveFileName(
        this, caption, printout::defaultPdfPath(QStringLiteral("Решение.tex")),
        QStringLiteral("Документ LaTeX (*.tex)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tex");
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        ui::showErrorBox(this, QStringLiteral("Нельзя записать файл в папку «%1».")
                                   .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
        return;
    }
    const std::optional<QString> text = latexOf(&written::latexDocument, caption);
    if (!text)
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text->toUtf8()) < 0 || !file.commit())
        ui::showErrorBox(
            this,
            QStringLiteral("Не удалось записать файл «%1».").arg(QDir::toNativeSeparators(path)));
}

void SolutionWindow::zoom(int step)
{
    const int *first = std::begin(kZoomPixels);
    const int *last = std::end(kZoomPixels);
    const int *at = std::lower_bound(first, last, pixels_);
    if (step == 0)
        pixels_ = kTextPixels;
    else if (step > 0 && at + 1 < last)
        pixels_ = *(at + 1);
    else if (step < 0 && at > first)
        pixels_ = *(at - 1);
    text_->setFont(look::monoBold(pixels_));
}

bool SolutionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window moves with the window of what it explains.
    if (watched == followed_ && event->type() == QEvent::Move) {
        const QPoint now = followed_->pos();
        if (isVisible() && now != followedAt_ && screen()) {
            moveTo(beside::follow(pos(), now - followedAt_, framedSize(this, followed_),
                                  screen()->availableGeometry()));
            // Held back by the screen's edge it would come over what it
            // explains: it takes its place beside it anew, the other window
            // staying where the pupil moved it.
            QWidget *source =
                systems_->shown ? systemFrom_.data() : qobject_cast<QWidget *>(source_.data());
            if (!pupilPlaced_ && source && source->window() == followed_ &&
                frameGeometry().intersects(
                    QRect(source->mapToGlobal(QPoint(0, 0)), source->size())))
                keepBeside(source, false);
        }
        followedAt_ = now;
    }
    if (text_ && watched == text_->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // The text's own Ctrl+wheel zoom works on point sizes the
            // program's pixel-sized faces do not have.
            if (const int dy = wheel->angleDelta().y(); dy != 0)
                zoom(dy > 0 ? 1 : -1);
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void SolutionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void SolutionWindow::hideEvent(QHideEvent *event)
{
    ToolWindow::hideEvent(event);
    if (event->spontaneous())
        return;
    QPointer<QWidget> back = returnTo_;
    returnTo_ = nullptr;
    if (back && back->isVisible() && back->isEnabled()) {
        back->window()->activateWindow();
        back->setFocus(Qt::OtherFocusReason);
    }
}
