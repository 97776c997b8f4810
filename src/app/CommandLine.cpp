// The program's command line.
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Options the application object takes for itself; they are kept out of the
// help, and left for it to read.
void letQtOptionsThrough(QCommandLineParser& parser)
{
    const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),   QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"), QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("session"),  QStringLiteral("display"),            QStringLiteral("geometry"),
        QStringLiteral("title"),    QStringLiteral("name"),               QStringLiteral("qmljsdebugger"),
    };
    const QStringList plain = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                               QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};
    for (const QString& name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : plain) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

std::optional<int> ReadCommandLine(int argc, char** argv)
{
    // An application object without a window system: the command line is
    // read even where no display can be opened.
    QCoreApplication reading(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A quiz master's console for a studio elimination quiz: the roster, timed rounds, "
                       "the money chain and the verdict at each round's end."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    letQtOptionsThrough(parser);
    // As every Qt program: --help and --version print and end the program
    // with 0, an unknown option is named on the error output and ends it with 1.
    parser.process(reading);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: Unexpected argument '%s'.\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().first()));
        return 1;
    }
    return std::nullopt;
}
