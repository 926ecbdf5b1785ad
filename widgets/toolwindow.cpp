// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/toolwindow.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <algorithm>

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

void centreWindow(QWidget *window, const QWidget *over)
{
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void placeBeside(QWidget *window, const QWidget *source)
{
    const QScreen *screen = source->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect avoid(source->mapToGlobal(QPoint(0, 0)), source->size());
    // pos() and move() are the frame's corner. The frame's size includes the
    // window manager's border once the window has been shown; before, the
    // border of the source's window, shown already, stands for it.
    QSize size = window->frameGeometry().size();
    if (size == window->size())
        size += source->window()->frameGeometry().size() - source->window()->size();
    constexpr int kGap = 8;
    const auto within = [&room, &size](QPoint at) {
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - size.height())));
        return at;
    };
    const QPoint candidates[] = {
        within({avoid.right() + 1 + kGap, avoid.top()}),
        within({avoid.left() - kGap - size.width(), avoid.top()}),
        within({avoid.left(), avoid.bottom() + 1 + kGap}),
        within({avoid.left(), avoid.top() - kGap - size.height()}),
    };
    QPoint best = candidates[0];
    qint64 leastCovered = -1;
    for (const QPoint &at : candidates) {
        const QRect covered = QRect(at, size).intersected(avoid);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = at;
        }
    }
    window->move(best);
}
