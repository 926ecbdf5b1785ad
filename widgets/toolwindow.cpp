// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/toolwindow.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "widgets/errorbox.h"

namespace {

QAccessibleInterface *toolWindowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ToolWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

ToolWindow::ToolWindow(const char *objectName, const QString &caption, int clientWidth,
                       int clientHeight, Placement placement, QWidget *mainWindow, Owner owner)
    : QWidget(owner == Owner::MainWindow ? mainWindow : nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      placement_(placement), mainWindow_(mainWindow)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Installed once however many windows there are.
    QAccessible::removeFactory(toolWindowAccessible);
    QAccessible::installFactory(toolWindowAccessible);
    // A field that swallows Escape as a typed character still lets it through
    // here: shortcuts come before the key reaches the field.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { close(); });
}

void ToolWindow::ensureBuilt()
{
    if (built_)
        return;
    built_ = true;
    createControls();
}

void ToolWindow::setVisible(bool visible)
{
    // Before the window shows, so that the new controls show with it.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!placed_) {
        placed_ = true;
        if (placement_ != Placement::Beside)
            centreWindow(this, placement_ == Placement::CentreOnMainWindow ? mainWindow_ : nullptr);
    }
    ui::guarded([this] { prepareShow(); });
    // A window opened from the main window's menu would otherwise stay behind
    // its keyboard focus: keys and the screen reader would stay there too.
    activateWindow();
}

QSize framedSize(const QWidget *window, const QWidget *framed)
{
    const QSize size = window->frameGeometry().size();
    if (size != window->size())
        return size;
    if (framed && framed->isVisible() && framed->frameGeometry().size() != framed->size())
        return size + framed->frameGeometry().size() - framed->size();
    // A title bar and borders as desktops draw them, in the screen's own
    // pixels, which the scale factor does not touch.
    const qreal ratio = std::max<qreal>(1e-3, window->devicePixelRatioF());
    return size + QSize(int(std::ceil(8 / ratio)), int(std::ceil(34 / ratio)));
}

void centreWindow(QWidget *window, const QWidget *over)
{
    QScreen *screen = over && over->isVisible() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect area = over && over->isVisible() ? over->frameGeometry() : room;
    const QSize size = framedSize(window, over);
    QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    window->move(at);
}
