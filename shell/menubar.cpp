// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menubar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "core/accesskeys.h"
#include "widgets/look.h"

namespace {

// Draws each top-level menu item that has an icon as a picture with its caption to the right. A
// proxy style, installed by the menu bar's constructor, first reserves the room for both parts and
// later paints them; the two steps measure icon, gap and text alike, so a change to one has to be
// made in the other. Menus are added one at a time and remembered in order, and a final pass over
// that list rewrites their titles, so it has to follow the last addition.
constexpr int kGap = 4;

QSize iconSizeOf(const QIcon &icon)
{
    // An icon that reports no sizes, as one drawn from a scalable source may, counts as 16 by 16.
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize(16, 16) : sizes.first();
}

class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_MenuBarItem)
            if (auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                if (!mi->icon.isNull()) {
                    const QSize icon = iconSizeOf(mi->icon);
                    const QSize text = mi->fontMetrics.size(Qt::TextShowMnemonic, mi->text);
                    // A 16x16 icon beside a 60x15 caption gives 16 + 4 + 60 = 80 wide and 16 high;
                    // the base style then adds its own margins.
                    const QSize both(icon.width() + kGap + text.width(),
                                     std::max(icon.height(), text.height()));
                    return QProxyStyle::sizeFromContents(type, option, both, widget);
                }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuBarItem || !mi || mi->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Background and highlight from the base style, then picture and caption.
        QStyleOptionMenuItem plain = *mi;
        // With icon and text gone from the copy, the base style has nothing but the item's panel
        // to paint; mi still holds both for the drawing below.
        plain.icon = QIcon();
        plain.text.clear();
        QProxyStyle::drawControl(element, &plain, painter, widget);

        const QSize iconSize = iconSizeOf(mi->icon);
        const QSize text = mi->fontMetrics.size(Qt::TextShowMnemonic, mi->text);
        const int width = iconSize.width() + kGap + text.width();
        QRect r(0, 0, width, mi->rect.height());
        // The item is wider than its content by the style's margins, so the pair is centred as one
        // block.
        r.moveCenter(mi->rect.center());
        const QPixmap pm = mi->icon.pixmap(iconSize, painter->device()->devicePixelRatioF());
        painter->drawPixmap(r.left(), r.center().y() - iconSize.height() / 2 + 1, pm);
        QRect textRect(r.left() + iconSize.width() + kGap, r.top(), text.width(), r.height());
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!proxy()->styleHint(SH_UnderlineShortcut, mi, widget))
            flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, textRect, flags, mi->palette, mi->state & State_Enabled,
                              mi->text, QPalette::ButtonText);
    }
};

}  // namespace

MainMenuBar::MainMenuBar(QWidget *parent) : QMenuBar(parent)
{
    auto *style = new MenuBarStyle();
    // QWidget::setStyle() does not take ownership, so the bar is made the parent that deletes the
    // style.
    style->setParent(this);
    setStyle(style);
    // A native bar is drawn by the platform and would bypass the style above.
    setNativeMenuBar(false);
    setFont(look::font(look::Face::Sans, 12));
}

QMenu *MainMenuBar::addTopMenu(const char *name, const char *caption, const char *icon)
{
    QMenu *menu = addMenu(QIcon(QString::fromLatin1(icon)), QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(font());
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menus_.append(menu);
    return menu;
}

void MainMenuBar::finishTopLevel()
{
    QStringList captions;
    for (QMenu *m : std::as_const(menus_))
        captions << m->title();
    // The captions go in as one list, and the result is matched back to the menus by index.
    captions = keys::assignAccessKeys(captions);
    for (int i = 0; i < menus_.size(); ++i)
        menus_[i]->setTitle(captions[i]);
}
