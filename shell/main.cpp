// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "shell/application.h"
#include "shell/windowset.h"

namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

int refuse(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return app::kUsageStatus;
}

}  // namespace

int main(int argc, char **argv)
{
    // Read before any window: the factor is Qt's to know as the application
    // is made, and a wrong command line opens none. Qt's own options are still
    // in the list here; what is left after the application took them is read
    // again, strictly, below.
    const app::CommandLine line = app::readCommandLine(argumentList(argc, argv), false);
    switch (line.action) {
    case app::CommandLine::Action::Refuse: return refuse(line.message);
    case app::CommandLine::Action::Help: {
        const QCoreApplication core(argc, argv);  // no display needed to read the help
        std::fputs(qPrintable(app::helpText()), stdout);
        return 0;
    }
    case app::CommandLine::Action::Version:
        std::fputs(qPrintable(app::versionText()), stdout);
        return 0;
    case app::CommandLine::Action::Run: break;
    }
    std::unique_ptr<Program> program;
    try {
        program = std::make_unique<Program>(argc, argv, line.scale);
    } catch (const app::StartupError &e) {
        // Without its fonts every layout would be wrong: say so, and stop.
        int one = 1;
        const QApplication box(one, argv);
        QMessageBox::critical(nullptr, QString::fromUtf8(app::kTitleUtf8),
                              QStringLiteral("Программа не может запуститься: %1")
                                  .arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    const app::CommandLine rest = app::readCommandLine(QCoreApplication::arguments(), true);
    if (rest.action == app::CommandLine::Action::Refuse)
        return refuse(rest.message);
    program->windows().showMainWindow();
    return QApplication::exec();
}
