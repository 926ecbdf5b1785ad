// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/memo.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/look.h"

namespace {

// Screen readers see a block as static text whose name is its text, as they
// would a label.
class MemoAccessible : public QAccessibleWidget {
public:
    explicit MemoAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Memo *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *memoAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Memo") && object && object->isWidgetType())
        return new MemoAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// Qt::NoFocus keeps Tab and clicks away, but QWidget::setFocus() ignores the
// policy. Whoever focuses a block this way gets the focus handed back to the
// widget that had it.
void installGuards()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(memoAccessible);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *old, QWidget *now) {
        auto *memo = qobject_cast<Memo *>(now);
        if (!memo)
            return;
        if (old && old != memo && old->window() == memo->window() && old->isVisible() &&
            old->isEnabled() && old->focusPolicy() != Qt::NoFocus)
            old->setFocus(Qt::OtherFocusReason);
        else
            memo->clearFocus();
    });
}

}  // namespace

Memo::Memo(QWidget *parent) : QWidget(parent)
{
    installGuards();
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setCursor(Qt::IBeamCursor);
}

Memo *Memo::create(QWidget *parent, const char *objectName, const QRect &place, const QFont &font,
                   const QColor &colour, Qt::Alignment alignment, const QString &text)
{
    auto *memo = new Memo(parent);
    memo->setObjectName(QString::fromLatin1(objectName));
    memo->setGeometry(place);
    memo->setFont(font);
    look::setTextColor(memo, colour);
    memo->setAlignment(alignment);
    memo->setText(text);
    return memo;
}

void Memo::setText(const QString &text)
{
    lines_ = text.split(QLatin1Char('\n'));
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Memo::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

int Memo::lineWidth(const QString &line) const
{
    return QFontMetrics(font()).horizontalAdvance(line) + 2 * kPadding;
}

int Memo::textHeight() const
{
    const QFontMetrics fm(font());
    return lines_.isEmpty() ? 0 : int(lines_.size() - 1) * fm.lineSpacing() + fm.height();
}

void Memo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    int top = 0;
    for (const QString &line : std::as_const(lines_)) {
        if (top >= height())
            break;
        const int advance = fm.horizontalAdvance(line);
        int left = kPadding;
        if (alignment_ & Qt::AlignHCenter)
            left = (width() - advance) / 2;
        else if (alignment_ & Qt::AlignRight)
            left = width() - kPadding - advance;
        // The painter clips at the widget's edges: that is the cut of long lines.
        painter.drawText(left, top + fm.ascent(), line);
        top += fm.lineSpacing();
    }
}

void Memo::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Empty data: no widget accepts it, so the pointer shows "no drop" until
    // the button is released, and the press selects nothing.
    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    emit dragStarted();
    drag->exec(Qt::MoveAction);
}
