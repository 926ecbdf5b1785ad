// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/solutionwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QWindow>
#include <cstdlib>
#include <QScrollBar>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "core/formulaspeech.h"
#include "widgets/explainable.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 320;
constexpr int kMargin = 8;

// The working, shown in its notation and told to a screen reader in words.
class SolutionText : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    void setWorking(const explain::Text &text)
    {
        spoken_ = formula::speakWorking(text.plain);
        setHtml(text.html);
    }
    const QString &spoken() const { return spoken_; }

private:
    QString spoken_;
};

// Where each line starts in a text of lines parted by '\n', and the end.
std::vector<int> lineStarts(const QString &text)
{
    std::vector<int> starts{0};
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    starts.push_back(int(text.size()) + 1);
    return starts;
}

// The text a screen reader gets of the working: its words (SolutionText's
// spoken form), a line of words for each line shown, so that reading line
// by line follows the lines on the screen. The caret and the selection are
// the shown text's, carried over line for line and within a line in
// proportion; a reader that moves them moves the shown ones.
class SolutionTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SolutionTextAccessible(SolutionText *text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    {
    }

    SolutionText *edit() const { return static_cast<SolutionText *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.multiLine = true;
        st.selectableText = true;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;  // one run: a reader reads the whole line
        *endOffset = characterCount();
        return QString();
    }
    int cursorPosition() const override { return toSpoken(edit()->textCursor().position()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(edit()->document());
        c.setPosition(toShown(offset));
        const QRect r = edit()->cursorRect(c);
        const QFontMetrics fm(edit()->font());
        return {edit()->viewport()->mapToGlobal(r.topLeft()),
                QSize(fm.averageCharWidth(), r.height())};
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = edit()->viewport()->mapFromGlobal(point);
        return toSpoken(edit()->cursorForPosition(at).position());
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor c = edit()->textCursor();
        if (selectionIndex != 0 || !c.hasSelection())
            return;
        *startOffset = toSpoken(c.selectionStart());
        *endOffset = toSpoken(c.selectionEnd());
    }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->spoken().size()); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        c.clearSelection();
        edit()->setTextCursor(c);
    }
    void setCursorPosition(int position) override
    {
        QTextCursor c = edit()->textCursor();
        c.setPosition(toShown(position));
        edit()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor c = edit()->textCursor();
        c.setPosition(toShown(startOffset));
        c.setPosition(toShown(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        edit()->ensureCursorVisible();
    }

private:
    // A place in one text as the same line, and the same share of it, in the other.
    static int carry(int offset, const QString &from, const QString &to)
    {
        const std::vector<int> a = lineStarts(from);
        const std::vector<int> b = lineStarts(to);
        offset = std::clamp(offset, 0, int(from.size()));
        std::size_t line = 0;
        while (line + 2 < a.size() && a[line + 1] <= offset)
            ++line;
        if (line + 1 >= b.size())  // more lines shown than told: the last one
            return int(to.size());
        const int fromLength = a[line + 1] - 1 - a[line];
        const int toLength = b[line + 1] - 1 - b[line];
        const int column = offset - a[line];
        return b[line] + (fromLength > 0 ? column * toLength / fromLength : 0);
    }
    int toSpoken(int shown) const { return carry(shown, shownText(), edit()->spoken()); }
    int toShown(int spoken) const { return carry(spoken, edit()->spoken(), shownText()); }
    // The shown text as positions in the document count it, lines parted by
    // '\n' (a <br> is a line separator in it, one position as well).
    QString shownText() const
    {
        return edit()->document()->toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
};

QAccessibleInterface *solutionTextAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QTextEdit"))
        if (auto *text = dynamic_cast<SolutionText *>(object))
            return new SolutionTextAccessible(text);
    return nullptr;
}

}  // namespace

SolutionWindow::SolutionWindow(QWidget *mainWindow)
    : ToolWindow("FormSolution", QStringLiteral("Решение"), kWidth, kHeight, Placement::Beside,
                 mainWindow, Owner::MainWindow)
{
    QAccessible::removeFactory(solutionTextAccessible);  // once, however many windows
    QAccessible::installFactory(solutionTextAccessible);
}

void SolutionWindow::createControls()
{
    text_ = new SolutionText(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kHeight - 2 * kMargin);
    text_->setReadOnly(true);
    // Read-only, yet the keyboard can move through it and select for Ctrl+C.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(look::monoBold(16));
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setAccessibleName(QStringLiteral("Решение"));
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap
    text_->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка решения"));
    text_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка решения вбок"));
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, look::kBlack);
    text_->setPalette(pal);
}

QObject *SolutionWindow::source() const { return isVisible() ? source_.data() : nullptr; }

void SolutionWindow::showCell(StringGrid *grid)
{
    follow(grid);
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
                if (isVisible())
                    refresh();
            });
}

void SolutionWindow::present(QObject *source)
{
    ensureBuilt();
    source_ = source;
    // Escape brings the focus back to the cell or field it was opened from.
    if (QWidget *w = qobject_cast<QWidget *>(source))
        returnTo_ = w;
    refresh();
    if (!source_)
        return;
    QWidget *w = qobject_cast<QWidget *>(source);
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

void SolutionWindow::keepBeside(QWidget *source)
{
    QWidget *owner = source->window();
    if (followed_ != owner) {
        if (followed_)
            followed_->removeEventFilter(this);
        followed_ = owner;
        owner->installEventFilter(this);
    }
    followedAt_ = owner->pos();
    // The next click is meant for the grid, not for this window over it.
    if (!pupilPlaced_) {
        placeBeside(this, source);
        placedAt_ = pos();
    }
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
    // stays where he put it. The window manager's own shift as it frames the
    // window is no more than its frame.
    const QPoint off = pos() - placedAt_;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (std::abs(off.x()) > frame.left() + frame.right() ||
        std::abs(off.y()) > frame.top() + frame.bottom())
        pupilPlaced_ = true;
}

bool SolutionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == followed_ && event->type() == QEvent::Move) {
        const QPoint now = followed_->pos();
        if (isVisible())
            moveTo(pos() + (now - followedAt_));
        followedAt_ = now;
    }
    return ToolWindow::eventFilter(watched, event);
}

void SolutionWindow::refresh()
{
    ensureBuilt();
    if (auto *grid = qobject_cast<StringGrid *>(source_.data())) {
        if (!grid->hasExplainer()) {
            forget(grid);
            return;
        }
        const QModelIndex at = grid->currentIndex();
        const explain::Text text =
            at.isValid() ? grid->explanation({at.row(), at.column()}, explain::Form::Long)
                         : explain::Text{};
        if (text.plain.isEmpty())
            showText({QStringLiteral("В этой клетке нет результата."),
                      QStringLiteral("В этой клетке нет результата.")});
        else
            showText(text);
    } else if (auto *field = qobject_cast<QLineEdit *>(source_.data())) {
        if (!explain::hasFieldExplanation(field)) {
            forget(field);
            return;
        }
        showText(explain::fieldExplanation(field, explain::Form::Long));
    }
}

void SolutionWindow::forget(QObject *source)
{
    if (source && source_ == source) {
        disconnect(follow_);
        source_ = nullptr;
        hide();
    }
}

void SolutionWindow::showText(const explain::Text &text)
{
    // A screen reader reads the working from the text itself, in words, line
    // by line; a description would say it all a second time.
    static_cast<SolutionText *>(text_)->setWorking(text);
}

QString SolutionWindow::plainText() const { return text_ ? text_->toPlainText() : QString(); }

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
