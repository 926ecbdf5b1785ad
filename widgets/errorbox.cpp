// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/errorbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <new>

#include "core/errors.h"

namespace ui {

namespace {

// A box is as wide as its message, and the window manager cuts a longer
// title to fit beside the frame's buttons ("Зел… иц"). Room is kept for the
// title in the title bar's font (bold, as most frames draw it), the window
// icon, three buttons and the gaps between them.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const QMargins frame = grid->contentsMargins();
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * bar -
                      frame.left() - frame.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    makeRoomForTitle(box);
    box.exec();
}

void reportUncaught(const std::exception &error)
{
    QString text;
    if (auto *own = dynamic_cast<const AppError *>(&error))
        text = QString::fromStdString(own->message());  // whole, even past a pasted NUL
    else if (dynamic_cast<const std::bad_alloc *>(&error))
        text = QStringLiteral("Out of memory");
    else
        text = QString::fromUtf8(error.what());
    if (!text.endsWith('.'))
        text += '.';
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    makeRoomForTitle(box);
    box.exec();
}

}  // namespace ui
