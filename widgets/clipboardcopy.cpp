// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clipboardcopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/focusreturn.h"

namespace ui {

// Copies text to the clipboard, first measuring its UTF-8 length without converting it. A text
// above the limit is held back until a modal box is answered with its first button; a smaller one
// goes straight through.
qint64 utf8Bytes(const QString &text)
{
    qint64 bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

bool copyToClipboard(QWidget *parent, const QString &text)
{
    const qint64 bytes = utf8Bytes(text);
    if (bytes > kAskBeforeCopyBytes) {
        // Declared before the box, so destroyed after it: the focus goes back once the box is
        // gone, on refusal too.
        const ui::FocusReturn back;
        // 5767168 bytes read as "5,5", with the Russian decimal comma.
        const QString size = QLocale(QLocale::Russian).toString(bytes / 1048576.0, 'f', 1);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Копирование"),
                        QStringLiteral("Текст занимает %1 МБ. Вставка такого текста может надолго "
                                       "занять программу, в которую его вставят. Скопировать?")
                            .arg(size),
                        QMessageBox::NoButton, parent);
        QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.exec();
        // Only the first button copies; closing the box in another way counts as a refusal.
        if (box.clickedButton() != yes)
            return false;
    }
    QGuiApplication::clipboard()->setText(text);
    return true;
}

}  // namespace ui
