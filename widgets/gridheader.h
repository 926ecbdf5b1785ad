// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHeaderView>

// The fixed row and column of a StringGrid: flat sky-blue cells with lines
// like the body's. Painted here rather than through a style sheet, which
// costs start-up time for every grid of the program.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation o, QWidget *parent);

    // The fixed cells' colour.
    static QColor colour();
    // A fixed cell without its text; the grid's corner cell is painted so.
    static void paintCell(QPainter &painter, const QRect &rect);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override;
};
