// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flowrow.h"

#include <QWidget>
#include <algorithm>

// Lays items out from left to right and starts a new line when the next one would pass the right
// edge. Both measuring and placing go through arrange(): heightForWidth() runs it without moving
// anything, setGeometry() runs it again to place the items, so both find the same line breaks for
// the same width.
FlowRow::FlowRow(int spacing) : gap_(spacing) { setContentsMargins(0, 0, 0, 0); }

FlowRow::~FlowRow()
{
    // The row owns its items; takeAt() gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowRow::addItem(QLayoutItem *item) { items_.append(item); }
int FlowRow::count() const { return int(items_.size()); }
QLayoutItem *FlowRow::itemAt(int index) const { return items_.value(index); }

QLayoutItem *FlowRow::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowRow::expandingDirections() const { return {}; }
bool FlowRow::hasHeightForWidth() const { return true; }
int FlowRow::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowRow::minimumSize() const
{
    QSize least;
    for (const QLayoutItem *item : items_)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    return least;
}

QSize FlowRow::sizeHint() const
{
    int width = 0, height = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;  // a hidden control that keeps no room
        // The preferred size is that of a single unbroken line, with gaps only between items.
        width += (width > 0 ? gap_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

void FlowRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect &rect, bool place) const
{
    // Line by line; the items of a line centred on it, as a label beside its field.
    int y = rect.y();
    QList<QLayoutItem *> line;
    int lineWidth = 0, lineHeight = 0;
    const auto finishLine = [&] {
        if (place) {
            int x = rect.x();
            for (QLayoutItem *item : std::as_const(line)) {
                const QSize size = item->sizeHint();
                item->setGeometry(QRect(QPoint(x, y + (lineHeight - size.height()) / 2), size));
                x += size.width() + gap_;
            }
        }
        if (!line.isEmpty())
            y += lineHeight + gap_;
        line.clear();
        lineWidth = lineHeight = 0;
    };
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;  // a hidden control that keeps no room
        const QSize size = item->sizeHint();
        // With width 100 and gap 6, items 50 and 40 wide share a line (96), and one of 30 would
        // make 132 and moves down. An item wider than the row still gets a line, since an empty
        // line is never broken.
        if (!line.isEmpty() && lineWidth + gap_ + size.width() > rect.width())
            finishLine();
        lineWidth += (line.isEmpty() ? 0 : gap_) + size.width();
        lineHeight = std::max(lineHeight, size.height());
        line.append(item);
    }
    finishLine();
    // Each finished line added a gap below itself, so the last one is taken off; with no visible
    // items this would be negative, hence the 0.
    return std::max(0, y - gap_ - rect.y());
}
