// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/keyhint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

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

void KeyHint::place(QWidget *field, QRect area)
{
    const QWidget *window = parentWidget();
    const QRect at(field->mapTo(window, area.topLeft()), area.size());
    const QRect room = window->rect();
    // To the right of the field where there is room, else under it, else over it.
    QPoint pos(at.right() + 1 + kGap, at.center().y() - height() / 2);
    if (pos.x() + width() > room.right()) {
        pos = {at.left(), at.bottom() + 1 + kGap};
        if (pos.y() + height() > room.bottom())
            pos.setY(at.top() - kGap - height());
        pos.setX(std::min(pos.x(), room.right() - width()));
    }
    pos.setX(std::max(pos.x(), 0));
    pos.setY(std::clamp(pos.y(), 0, std::max(0, room.bottom() - height())));
    move(pos);
}
