// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/celldelegate.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/pastefilter.h"
#include "widgets/errorbox.h"
#include "widgets/keyfilter.h"
#include "widgets/keyhint.h"

CellDelegate::CellDelegate(QWidget *grid, Host *host)
    : QStyledItemDelegate(grid), grid_(grid), host_(host)
{
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    Q_UNUSED(option);
    auto *line = new QLineEdit(parent);
    line->setFrame(false);
    // A screen reader announces the editor, not the cell: say where it is.
    const QString where =
        QStringLiteral("строка %1, столбец %2").arg(index.row() + 1).arg(index.column() + 1);
    const QString grid = grid_->accessibleName();
    line->setAccessibleName(grid.isEmpty() ? where : grid + QStringLiteral(", ") + where);
    editor_ = line;
    editing_ = index;
    return line;
}

void CellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == editor_)
        editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

QLineEdit *CellDelegate::openEditor(const QModelIndex &index) const
{
    return editor_ && editing_ == index ? editor_.data() : nullptr;
}

QLineEdit *CellDelegate::openEditor() const { return editor_ ? editor_.data() : nullptr; }

bool CellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const Cell at{index.row(), index.column()};
        QString tip;
        ui::guarded([&] {
            tip = explain::tooltip(index.data(Qt::DisplayRole).toString(), host_->cellTextFits(at),
                                   host_->explanation(at, explain::Form::Short));
        });
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (withoutText_)
        option->text.clear();
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // A focus change repaints a thin band along the cells' edge; laying out
    // the text of every cell it crosses was most of a button's press beside
    // a large grid. Where the band misses the line of text, the cell's fill
    // is all it changes.
    const QRegion &painted = host_->paintedRegion();
    const int margin = option.widget ? option.widget->style()->pixelMetric(
                                           QStyle::PM_FocusFrameHMargin, nullptr, option.widget) +
                                           1
                                     : 1;
    const int lineGap = std::max(0, (option.rect.height() - option.fontMetrics.height()) / 2);
    const QRect line = option.rect.adjusted(margin, lineGap, -margin, -lineGap);
    const struct Restore {
        bool &flag;
        ~Restore() { flag = false; }
    } restore{withoutText_};
    withoutText_ = !painted.isEmpty() && !painted.intersects(line);
    const bool selected = option.state & QStyle::State_Selected;
    const bool marked = index.data(Qt::BackgroundRole).isValid();
    const bool typedInto = host_->holdsFocus();
    if (!selected || (!marked && typedInto)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_Selected;
    // The view has filled the cell's row panel with the selection already.
    painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
    QStyledItemDelegate::paint(painter, plain, index);
    if (marked && typedInto) {
        painter->save();
        constexpr int kFrame = 2;
        painter->setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), kFrame,
                             Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(
            QRectF(option.rect).adjusted(kFrame / 2.0, kFrame / 2.0, -kFrame / 2.0, -kFrame / 2.0));
        painter->restore();
    }
}

bool CellDelegate::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The key code decides, as for the grid: on a Cyrillic layout Ctrl+V
        // carries the Cyrillic letter of that key.
        if (keys::typedChar(*key) == keys::kPaste || key->matches(QKeySequence::Paste)) {
            paste(static_cast<QLineEdit *>(editor));
            return true;
        }
        // A refused key says beside the cell what it takes; a full stop
        // where decimals go reaches the editor as the comma.
        if (keys::intercept(host_->keyFilter(), *key, editor, static_cast<QWidget *>(editor)))
            return true;
        // Tab moves on to the next cell as from the grid itself, Ctrl+Tab
        // leaves the grid; the cell keeps what was typed either way.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (key->modifiers() & Qt::ControlModifier)
                host_->leaveByTab(forward);
            else
                host_->tabThroughCells(forward);
            return true;
        }
        if (moveKey(static_cast<QLineEdit *>(editor), *key))
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The middle button pastes the selection, where the system has one.
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *line = static_cast<QLineEdit *>(editor);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
            line->setCursorPosition(line->cursorPositionAt(mouse->position().toPoint()));
            insertTyped(line, clipboard->text(QClipboard::Selection));
            return true;
        }
    }
    if (event->type() == QEvent::InputMethod)
        keys::trimCommit(host_->keyFilter(), *static_cast<QInputMethodEvent *>(event));
    if (event->type() == QEvent::ContextMenu) {
        openEditorMenu(static_cast<QLineEdit *>(editor),
                       static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void CellDelegate::paste(QLineEdit *line) const
{
    const QString text = QGuiApplication::clipboard()->text();
    // Twelve tab-separated lines once went into one cell, all 144 numbers.
    if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        host_->pasteBlockFromEditor(text);
    else
        insertTyped(line, text);
}

void CellDelegate::insertTyped(QLineEdit *line, const QString &text) const
{
    const keys::KeyFilter f = host_->keyFilter();
    if (const std::optional<QString> typed = keys::pasted(f, text)) {
        line->insert(*typed);
        return;
    }
    keys::PastePlan refused;
    refused.refused = {Cell{editing_.row(), editing_.column()}};
    KeyHint::showBeside(grid_, keys::pasteNote(f, refused));
}

void CellDelegate::openEditorMenu(QLineEdit *line, const QPoint &globalPos) const
{
    QMenu *menu = line->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt names none of the menu's items; its paste is the one that shows
    // the paste key.
    const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *item : menu->actions()) {
        if (!item->text().endsWith(pasteKey))
            continue;
        disconnect(item, &QAction::triggered, nullptr, nullptr);
        QPointer<QLineEdit> target = line;
        connect(item, &QAction::triggered, line, [this, target] {
            if (target)
                ui::guarded([&] { paste(target); });
        });
    }
    menu->popup(globalPos);
}

bool CellDelegate::moveKey(QLineEdit *line, const QKeyEvent &key) const
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    const bool plain = !line->hasSelectedText();
    switch (key.key()) {
    case Qt::Key_Up: host_->moveFromEditor(-1, 0); return true;
    case Qt::Key_Down: host_->moveFromEditor(1, 0); return true;
    case Qt::Key_Left:
        if (!plain || line->cursorPosition() > 0)
            return false;
        host_->moveFromEditor(0, -1);
        return true;
    case Qt::Key_Right:
        if (!plain || line->cursorPosition() < line->text().size())
            return false;
        host_->moveFromEditor(0, 1);
        return true;
    default: return false;
    }
}
