// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/solutionwindow.h"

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

#include "widgets/explainable.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 320;
constexpr int kMargin = 8;

}  // namespace

SolutionWindow::SolutionWindow(QWidget *mainWindow)
    : ToolWindow("FormSolution", QStringLiteral("Решение"), kWidth, kHeight, Placement::Beside,
                 mainWindow, Owner::MainWindow)
{
}

void SolutionWindow::createControls()
{
    text_ = new QTextEdit(this);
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
    show();
    // Above the window of what it explains: a result window stands above the
    // main window, and this above it.
    if (w && w->window()->windowHandle())
        windowHandle()->setTransientParent(w->window()->windowHandle());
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
    text_->setHtml(text.html);
    // The accessible description carries the whole working for a screen
    // reader that reads the text area's name and description on focus.
    text_->setAccessibleDescription(text.plain);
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
