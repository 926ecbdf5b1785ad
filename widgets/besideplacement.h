// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window that explains something ("Решение") stands: beside what it
// explains, covering none of it, inside the screen's room. Geometry only, in
// the screen's logical pixels; the window applies what comes out.
namespace beside {

// The gap kept between the window and what it explains.
inline constexpr int kGap = 8;

enum class Side { Right, Left, Below, Above, Over };

struct Scene {
    QRect room;          // the available room of the screen
    QRect source;        // what is explained (a grid's cells, a field)
    QRect sourceWindow;  // the source's window, its frame included
    QRect keep;          // never covered even when nothing fits (the current cell); may be empty
    QSize size;          // the window's size now, without its frame
    QSize least;         // the least size it may take, without its frame
    QMargins frame;      // its window manager's frame
};

struct Placement {
    Side side = Side::Over;
    QPoint at;   // the corner of the window's frame
    QSize size;  // its size without the frame
    QPoint
        sourceWindowAt;  // the corner of the source window's frame (where it was, unless moved aside)
};

// The first side, in the order right, left, below, above, with room for the
// window as it is; else the first with room for it made smaller (not below
// its least size), as large as the room there allows; else the source's
// window moves aside, as little as makes room on the first side that can
// have it; else the window stands over the source where it covers least of
// it and never the part to keep.
Placement place(const Scene &scene);

// Whether the window, put by the program with its frame's corner at `placed`,
// standing now at `now`, was moved by the pupil: the window manager's own
// shift as it frames a window is no more than its frame.
bool movedByPupil(QPoint placed, QPoint now, QMargins frame);

// Where the window goes, standing at `at` with the frame size `framed`, when
// the window of what it explains moves by `by`: with it, as far as the room
// lets it.
QPoint follow(QPoint at, QPoint by, QSize framed, QRect room);

}  // namespace beside
