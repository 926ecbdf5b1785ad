#include "widgets/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

#include "core/errors.h"

namespace ui {

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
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
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace ui
