// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/toolwindow.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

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
