#include "widgets/toolwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "widgets/errorbox.h"

ToolWindow::ToolWindow(const char *objectName, const QString &caption, int clientWidth,
                       int clientHeight, Placement placement, QWidget *mainWindow, Owner owner)
    : QWidget(owner == Owner::MainWindow ? mainWindow : nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      placement_(placement),
      mainWindow_(mainWindow)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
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
