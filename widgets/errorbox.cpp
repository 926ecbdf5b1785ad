#include "widgets/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

namespace ui {

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.exec();
}

void reportUncaught(const std::exception &error)
{
    QString text = dynamic_cast<const std::bad_alloc *>(&error)
                       ? QStringLiteral("Out of memory")
                       : QString::fromUtf8(error.what());
    if (!text.endsWith('.'))
        text += '.';
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace ui
