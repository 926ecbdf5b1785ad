// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "widgets/a11yevents.h"
#include "widgets/look.h"

namespace app {

namespace {

// Qt's own texts (a text field's menu, the print dialog) in Russian, as the
// rest of the program: Debian's qt6-translations-l10n. Without the file they
// stay English, and the program works as before.
void loadQtTranslations()
{
    const QString name = QStringLiteral("qtRussian");
    if (qApp->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;  // a window set made again (the tests) keeps the one loaded
    auto *qt = new QTranslator(qApp);
    qt->setObjectName(name);
    if (qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace

std::optional<QByteArray> scaleFactor(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        QByteArray value;
        if (arg == "--scale" && i + 1 < argc)
            value = argv[i + 1];
        else if (arg.startsWith("--scale="))
            value = arg.mid(8);
        else
            continue;
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (ok && factor >= 0.5 && factor <= 4.0)
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromUtf8(kTitleUtf8));
    // The main window's close ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window, so that every field gets it.
    a11y::prepareLineEdits(qApp);
    try {
        look::loadFonts();
    } catch (const std::exception &e) {
        throw StartupError(e.what());
    }
    QIcon icon;
    for (int size : {16, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QApplication::setFont(look::font(look::Face::Sans, 11));
    QApplication::setPalette(look::readablePalette(QApplication::palette()));
    loadQtTranslations();
}

}  // namespace app
