// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/gridheader.h"

#include <QPainter>

#include "widgets/look.h"

namespace {

// Paints header sections directly: paintSection() has paintCell() draw the fill and lines, then
// puts the model's header text on top. The colours are shared by all headers.
const QColor kHeaderColour = look::kSkyBlue;
const QColor kLineColour(160, 160, 160);

}  // namespace

GridHeader::GridHeader(Qt::Orientation o, QWidget *parent) : QHeaderView(o, parent) {}

QColor GridHeader::colour() { return kHeaderColour; }

void GridHeader::paintCell(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, kHeaderColour);
    painter.setPen(kLineColour);
    // Only the right and bottom edges are drawn, so neighbouring cells have one line between them,
    // not two.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int section) const
{
    // The pen and font changed below must not carry over into whatever the painter draws next.
    painter->save();
    paintCell(*painter, rect);
    painter->setPen(Qt::black);
    painter->setFont(parentWidget()->font());
    const QString text = model()->headerData(section, orientation()).toString();
    painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
