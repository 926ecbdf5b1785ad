// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/printout.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

#include "widgets/busycursor.h"
#include "widgets/errorbox.h"
#include "widgets/focusreturn.h"

namespace printout {

bool print(QWidget *parent, QTextDocument &document, const QString &jobName)
{
    const ui::FocusReturn back;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(jobName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

bool writePdf(QTextDocument &document, const QString &path, QString *error)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        if (error)
            *error = QStringLiteral("Нельзя записать файл в папку «%1».")
                         .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        return false;
    }
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setCreator(QApplication::applicationName());
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        document.print(&writer);
    }
    // QPdfWriter reports no failure of its own: the file tells.
    if (QFileInfo(path).size() > 0)
        return true;
    QFile::remove(path);
    if (error)
        *error =
            QStringLiteral("Не удалось записать файл «%1».").arg(QDir::toNativeSeparators(path));
    return false;
}

QString defaultPdfPath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString saveAsPdf(QWidget *parent, QTextDocument &document, const QString &fileName)
{
    const ui::FocusReturn back;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить в PDF"),
                                                defaultPdfPath(fileName),
                                                QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString error;
    bool written = false;
    {
        const ui::BusyCursor busy;
        written = writePdf(document, path, &error);
    }
    if (!written) {
        ui::showErrorBox(parent, error);
        return {};
    }
    return path;
}

}  // namespace printout
