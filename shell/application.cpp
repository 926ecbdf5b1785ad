// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cmath>

#include "widgets/a11yevents.h"
#include "widgets/look.h"

namespace app {

namespace {

// Qt's own texts (a text field's menu, the print dialog) in Russian, as the
// rest of the program: Debian's qt6-translations-l10n. Without the file they
// stay English, and the program works as before.
void loadQtTranslations()
{
    // The name marks the translator among the application's direct children, so a second call
    // finds it and returns early.
    const QString name = QStringLiteral("qtRussian");
    QCoreApplication *application = QCoreApplication::instance();
    if (application->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;  // a window set made again (the tests) keeps the one loaded
    // The application owns the translator, which has to outlive this function because
    // installTranslator only keeps a pointer to it.
    auto *qt = new QTranslator(application);
    qt->setObjectName(name);
    // The parts join to a file name such as qtbase_ru. A translator that failed to load is
    // deleted, so its name is free and a later call tries again.
    if (qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace

namespace {

// Shared by readCommandLine and helpText, so the help lists exactly the options the parser takes.
void defineOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Зелгарин матриц: теория, калькулятор и упражнения по матрицам."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The last argument names a value, and that is what makes --scale expect one.
    parser.addOption(QCommandLineOption(
        QStringLiteral("scale"),
        QStringLiteral("Масштаб окон и текста, от %1 до %2, через запятую или точку (1,5: "
                       "крупно, для проектора). Где главное окно при нём не помещается на "
                       "экране, масштаб меньше.")
            .arg(scaleText(kLeastScale), scaleText(kLargestScale)),
        QStringLiteral("масштаб")));
}

QString range()
{
    return QStringLiteral("от %1 до %2").arg(scaleText(kLeastScale), scaleText(kLargestScale));
}

// The message starts with the program's name, as in "zelgarin: …", and the scale stays empty.
CommandLine refuse(const QString &program, const QString &why)
{
    return {.action = CommandLine::Action::Refuse,
            .scale = std::nullopt,
            .message = program + QStringLiteral(": ") + why};
}

}  // namespace

// 'g' with four significant digits drops trailing zeros: 1.35 gives "1,35" and 4.0 gives "4".
// QString::number writes a point whatever the locale, so the replacement finds it.
QString scaleText(double scale)
{
    return QString::number(scale, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

// main calls this twice. A bad --scale is refused in both passes, while unknown options and stray
// arguments are refused only when `strict`. Help and version are looked at first, so they win over
// a wrong scale on the same line.
CommandLine readCommandLine(const QStringList &arguments, bool strict)
{
    QCommandLineParser parser;
    defineOptions(parser);
    // parse() only reports failure, where process() would print and exit. Known options are still
    // recorded when others are not recognised.
    const bool parsed = parser.parse(arguments);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zelgarin") : QFileInfo(arguments[0]).fileName();
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return {.action = CommandLine::Action::Help, .scale = std::nullopt, .message = {}};
    if (parser.isSet(QStringLiteral("version")))
        return {.action = CommandLine::Action::Version, .scale = std::nullopt, .message = {}};
    CommandLine line;
    if (parser.isSet(QStringLiteral("scale"))) {
        const QStringList values = parser.values(QStringLiteral("scale"));
        // "--scale" at the end of the line has no value and "--scale=" has an empty one; both end
        // here. Of repeated options the last counts.
        if (values.isEmpty() || values.last().trimmed().isEmpty())
            return refuse(program, QStringLiteral("после --scale нужен масштаб %1, "
                                                  "например --scale 1,5.")
                                       .arg(range()));
        const QString value = values.last().trimmed();
        bool number = false;
        const double scale =
            QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        // "nan" and "inf" read as numbers; neither is a size.
        if (!number || !std::isfinite(scale))
            return refuse(program, QStringLiteral("«%1» не число: --scale берёт масштаб %2, "
                                                  "например --scale 1,5.")
                                       .arg(value, range()));
        // Both limits are allowed: 0.5 and 4 pass, 4.1 is refused.
        if (!(scale >= kLeastScale && scale <= kLargestScale))
            return refuse(program, QStringLiteral("масштаб %1 вне пределов: --scale берёт "
                                                  "масштаб %2.")
                                       .arg(value, range()));
        line.scale = scale;
    }
    if (strict && !parsed)
        return refuse(program, parser.errorText() +
                                   QStringLiteral(" Параметры программы: %1 --help.").arg(program));
    if (strict && !parser.positionalArguments().isEmpty())
        return refuse(program,
                      QStringLiteral("лишний аргумент «%1». Параметры программы: %2 --help.")
                          .arg(parser.positionalArguments().first(), program));
    return line;
}

// Needs the application object, which loadQtTranslations uses without a check. The translator goes
// in before defineOptions because Qt translates its help and version descriptions as they are
// added.
QString helpText()
{
    loadQtTranslations();  // Qt's own words in it ("Usage", "Options") in Russian
    QCommandLineParser parser;
    defineOptions(parser);
    return parser.helpText();
}

// ZELGARIN_VERSION must expand to a plain string literal for QStringLiteral. The line break is
// part of the text because main prints it with fputs, which adds none.
QString versionText()
{
    return QStringLiteral("zelgarin %1\n").arg(QStringLiteral(ZELGARIN_VERSION));
}

// With wanted 1.5, a window of 1500×1000 and a room of 1280×800, the height decides: the ratio is
// 0.8 and with the spare pixel 0.799. 1.5 × 0.799 × 20 is 23.97, rounded down to 23, which gives
// 1.15.
double fittingScale(double wanted, QSize window, QSize room)
{
    // An empty size has a side of zero or less; returning here also keeps the divisions below from
    // dividing by zero.
    if (window.isEmpty() || room.isEmpty())
        return wanted;
    const double ratio =
        std::min(double(room.width()) / window.width(), double(room.height()) / window.height());
    // A factor that fits is returned as it is, not rounded to a step of 0.05.
    if (ratio >= 1)
        return wanted;
    // Steps of 0.05 that a pupil can read back; the screen's logical size is
    // rounded to whole pixels at the new factor, which the pixel kept spare covers.
    const double spare = std::min(double(room.width() - 1) / window.width(),
                                  double(room.height() - 1) / window.height());
    // Rounding down keeps the window inside the room; at the least factor it may still be larger
    // than the room.
    return std::max(kLeastScale, std::floor(wanted * spare * 20) / 20);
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
        // Turned into the one type that main catches to show its message box.
        throw StartupError(e.what());
    }
    QIcon icon;
    for (int size : {16, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Comes after loadFonts, since look::font relies on the bundled fonts.
    QApplication::setFont(look::font(look::Face::Sans, 11));
    QApplication::setPalette(look::readablePalette(QApplication::palette()));
    loadQtTranslations();
}

}  // namespace app
