// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/besideplacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace beside {

namespace {

constexpr std::array kSides{Side::Right, Side::Left, Side::Below, Side::Above};

QSize framed(QSize size, const QMargins &frame)
{
    return size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// A frame's corner moved as little as keeps a frame of `size` inside `room`
// (its top-left corner inside where the frame is larger than the room).
QPoint within(QPoint at, QSize size, const QRect &room)
{
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    return at;
}

// The room on `side` of `source`, for a frame.
QSize space(Side side, const QRect &source, const QRect &room)
{
    switch (side) {
    case Side::Right: return {room.right() - source.right() - kGap, room.height()};
    case Side::Left: return {source.left() - room.left() - kGap, room.height()};
    case Side::Below: return {room.width(), room.bottom() - source.bottom() - kGap};
    case Side::Above: return {room.width(), source.top() - room.top() - kGap};
    case Side::Over: break;
    }
    return {};
}

// A frame of `size` on `side` of `source`, level with it where the room allows.
QPoint corner(Side side, const QRect &source, QSize size, const QRect &room)
{
    QPoint at;
    switch (side) {
    case Side::Right: at = {source.right() + 1 + kGap, source.top()}; break;
    case Side::Left: at = {source.left() - kGap - size.width(), source.top()}; break;
    case Side::Below: at = {source.left(), source.bottom() + 1 + kGap}; break;
    case Side::Above: at = {source.left(), source.top() - kGap - size.height()}; break;
    case Side::Over: at = source.topLeft(); break;
    }
    return within(at, size, room);
}

bool fits(QSize frame, QSize room)
{
    return frame.width() <= room.width() && frame.height() <= room.height();
}

// The window's size, at most `size` and at least `least`, whose frame fits `room`; none when even
// the least does not.
std::optional<QSize> sizeIn(QSize room, const Scene &s)
{
    const QSize extra = framed(QSize(0, 0), s.frame);
    if (!fits(framed(s.least, s.frame), room))
        return std::nullopt;
    return s.size.boundedTo(room - extra).expandedTo(s.least);
}

// How far the source's window can go towards each edge of the room.
struct Reach {
    int left, right, up, down;
};

Reach reach(const Scene &s)
{
    return {std::max(0, s.sourceWindow.left() - s.room.left()),
            std::max(0, s.room.right() - s.sourceWindow.right()),
            std::max(0, s.sourceWindow.top() - s.room.top()),
            std::max(0, s.room.bottom() - s.sourceWindow.bottom())};
}

// Moves the source's window aside, as little as gives the window room on
// `side` (as large as it is, or as large as the farthest move allows).
std::optional<Placement> movedAside(Side side, const Scene &s)
{
    const Reach r = reach(s);
    // The farthest move that side allows, as an offset of the source.
    QPoint farthest;
    switch (side) {
    case Side::Right: farthest = {-r.left, 0}; break;
    case Side::Left: farthest = {r.right, 0}; break;
    case Side::Below: farthest = {0, -r.up}; break;
    case Side::Above: farthest = {0, r.down}; break;
    case Side::Over: return std::nullopt;
    }
    const std::optional<QSize> most = sizeIn(space(side, s.source.translated(farthest), s.room), s);
    if (!most)
        return std::nullopt;
    const QSize want = framed(*most, s.frame);
    const QSize now = space(side, s.source, s.room);
    QPoint by;
    switch (side) {
    case Side::Right: by = {-std::max(0, want.width() - now.width()), 0}; break;
    case Side::Left: by = {std::max(0, want.width() - now.width()), 0}; break;
    case Side::Below: by = {0, -std::max(0, want.height() - now.height())}; break;
    case Side::Above: by = {0, std::max(0, want.height() - now.height())}; break;
    case Side::Over: break;
    }
    const QRect source = s.source.translated(by);
    return Placement{side, corner(side, source, want, s.room), *most,
                     s.sourceWindow.topLeft() + by};
}

qint64 area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

}  // namespace

Placement place(const Scene &s)
{
    const QPoint stays = s.sourceWindow.topLeft();
    for (Side side : kSides)
        if (fits(framed(s.size, s.frame), space(side, s.source, s.room)))
            return {side, corner(side, s.source, framed(s.size, s.frame), s.room), s.size, stays};
    for (Side side : kSides)
        if (const std::optional<QSize> size = sizeIn(space(side, s.source, s.room), s))
            return {side, corner(side, s.source, framed(*size, s.frame), s.room), *size, stays};
    for (Side side : kSides)
        if (const std::optional<Placement> p = movedAside(side, s))
            return *p;
    // Nothing fits: the least size, where it covers least of the source and
    // none of what is kept, as far as any place does.
    const QSize size = s.least.isEmpty() ? s.size : s.least;
    const QSize frame = framed(size, s.frame);
    std::optional<QPoint> best;
    bool bestKeeps = false;
    qint64 bestCovered = 0;
    const QRect room = s.room;
    const QPoint candidates[] = {
        corner(Side::Right, s.source, frame, room), corner(Side::Left, s.source, frame, room),
        corner(Side::Below, s.source, frame, room), corner(Side::Above, s.source, frame, room),
        within(room.topLeft(), frame, room),        within(room.topRight(), frame, room),
        within(room.bottomLeft(), frame, room),     within(room.bottomRight(), frame, room),
    };
    for (const QPoint &at : candidates) {
        const QRect r(at, frame);
        const bool keeps = s.keep.isEmpty() || !r.intersects(s.keep);
        const qint64 covered = area(r & s.source);
        if (!best || (keeps && !bestKeeps) || (keeps == bestKeeps && covered < bestCovered)) {
            best = at;
            bestKeeps = keeps;
            bestCovered = covered;
        }
    }
    return {Side::Over, *best, size, stays};
}

bool movedByPupil(QPoint placed, QPoint now, QMargins frame)
{
    const QPoint off = now - placed;
    return std::abs(off.x()) > frame.left() + frame.right() ||
           std::abs(off.y()) > frame.top() + frame.bottom();
}

QPoint follow(QPoint at, QPoint by, QSize framed, QRect room)
{
    return within(at + by, framed, room);
}

}  // namespace beside
