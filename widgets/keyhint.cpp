// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/keyhint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <algorithm>
#include <optional>

#include "widgets/look.h"

namespace {

constexpr int kGap = 6;
const QColor kHintBack{255, 250, 205};  // pale yellow: black on it is about 20 : 1
const QColor kHintEdge{128, 128, 128};

// A screen reader speaks a notification when it appears, whatever has the
// focus; a plain label would be silent until the pupil went looking for it.
QAccessibleInterface *hintAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("KeyHint") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

KeyHint::KeyHint(QWidget *window) : QLabel(window)
{
    // Installed once however many windows have a note.
    QAccessible::removeFactory(hintAccessible);
    QAccessible::installFactory(hintAccessible);
    setObjectName(QStringLiteral("keyHint"));
    setFont(look::font(look::Face::Sans, 14));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setMargin(3);
    setFrameShape(QFrame::Box);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kHintBack);
    pal.setColor(QPalette::WindowText, look::kBlack);
    pal.setColor(QPalette::Light, kHintEdge);
    pal.setColor(QPalette::Dark, kHintEdge);
    setPalette(pal);
    timer_.setSingleShot(true);
    timer_.setInterval(kShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

KeyHint *KeyHint::of(const QWidget *window)
{
    return window
               ? window->findChild<KeyHint *>(QStringLiteral("keyHint"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void KeyHint::showBeside(QWidget *field, const QString &text, QRect area)
{
    QWidget *window = field->window();
    KeyHint *hint = of(window);
    if (!hint)
        hint = new KeyHint(window);
    const bool again = hint->isVisible() && hint->text() == text;
    hint->setText(text);
    hint->setAccessibleName(text);
    hint->adjustSize();
    hint->place(field, area.isEmpty() ? field->rect() : area);
    // Shown anew, so that a reader hears it again for the next refused key.
    if (again)
        hint->hide();
    hint->QLabel::show();
    hint->raise();
    hint->timer_.start();
}

namespace {

// The controls a note must not cover, in the window's coordinates: every
// visible widget of the window that holds no visible widget of its own (a
// scroll area, a grid or a list counts whole), but the note itself.
QList<QRect> controlsOf(const QWidget *window, const QWidget *note, const QWidget *field)
{
    QList<QRect> out;
    const auto whole = [](const QWidget *w) {
        return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
               qobject_cast<const QAbstractSpinBox *>(w);
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w == note || w == field || w->isAncestorOf(field) || w->isWindow() ||
            !w->isVisibleTo(window))
            continue;
        bool inner = false;
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || whole(p) || p == field;
        if (inner)
            continue;
        bool leaf = true;
        if (!whole(w))
            for (const QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                leaf = leaf && (c->isWindow() || !c->isVisibleTo(window));
        if (leaf)
            out << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    return out;
}

qint64 covered(const QRect &r, const QList<QRect> &controls)
{
    qint64 area = 0;
    for (const QRect &c : controls)
        if (const QRect both = r & c; !both.isEmpty())
            area += qint64(both.width()) * both.height();
    return area;
}

}  // namespace

void KeyHint::place(QWidget *field, QRect area)
{
    const QWidget *window = parentWidget();
    const QRect at(field->mapTo(window, area.topLeft()), area.size());
    const QRect room = window->rect();
    const auto inside = [&room, this](QPoint pos) {
        pos.setX(std::clamp(pos.x(), 0, std::max(0, room.right() + 1 - width())));
        pos.setY(std::clamp(pos.y(), 0, std::max(0, room.bottom() + 1 - height())));
        return pos;
    };
    // To the right of the field, else under it, over it, to its left: the
    // first place that covers no other control (the note once lay over
    // "Создать матрицы"), else the one that covers least.
    const QPoint candidates[] = {
        inside({at.right() + 1 + kGap, at.center().y() - height() / 2}),
        inside({at.left(), at.bottom() + 1 + kGap}),
        inside({at.left(), at.top() - kGap - height()}),
        inside({at.left() - kGap - width(), at.center().y() - height() / 2}),
    };
    QList<QRect> controls = controlsOf(window, this, field);
    controls << at;
    std::optional<QPoint> best;
    qint64 least = 0;
    for (const QPoint &pos : candidates) {
        const qint64 c = covered(QRect(pos, size()), controls);
        if (!best || c < least) {
            best = pos;
            least = c;
        }
        if (c == 0)
            break;
    }
    move(*best);
}
