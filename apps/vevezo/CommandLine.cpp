#include "CommandLine.h"

#include "Help.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace vevezo::cli {

std::optional<int> Parse(QCommandLineParser& parser, const QString& command,
                         const QStringList& args, const char* usage) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        PrintCommandHelp(parser, usage);
        return kExitDone;
    }
    if (!parser.parse(QStringList{QStringLiteral("vevezo ") + command} + args)) {
        std::fprintf(stderr, "vevezo %s: %s\nusage: %s\n", VEVEZO_TEXT(command),
                     VEVEZO_TEXT(parser.errorText()), usage);
        return kExitUsage;
    }
    return std::nullopt;
}

int Fail(const QString& text) {
    std::fprintf(stderr, "vevezo: %s\n", VEVEZO_TEXT(text));
    return kExitFailed;
}

void AddSourceOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("db"), QStringLiteral("The database connection string."),
                      QStringLiteral("CONNECTION")});
    parser.addOption({QStringLiteral("source"),
                      QStringLiteral("A database source: its name and command."),
                      QStringLiteral("NAME=COMMAND")});
}

void AddFileAndSourceOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A report set or design."));
    AddSourceOptions(parser);
}

int WithPages(const QCommandLineParser& parser, const std::function<Result(ReportSet&)>& work) {
    QList<SourceCommand> sources;
    if (!SourceOptions(parser, sources)) {
        return kExitUsage;
    }
    ReportSet set;
    Result step = OpenAndMakePages(set, parser, sources);
    if (step) {
        step = work(set);
    }
    return step ? kExitDone : Fail(step.message);
}

Result OpenAndMakePages(ReportSet& set, const QCommandLineParser& parser,
                        const QList<SourceCommand>& sources) {
    Result step = set.OpenFile(parser.positionalArguments().first());
    if (step) {
        step = set.BindSources(parser.value(QStringLiteral("db")), sources);
    }
    if (step) {
        step = set.MakePages(TerminalProgress("planning"));
    }
    return step;
}

bool SourceOptions(const QCommandLineParser& parser, QList<SourceCommand>& sources) {
    for (const QString& text : parser.values(QStringLiteral("source"))) {
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0) {
            std::fprintf(stderr, "vevezo: --source wants NAME=COMMAND, not %s\n",
                         VEVEZO_TEXT(text));
            return false;
        }
        sources.append({text.left(equals), text.mid(equals + 1)});
    }
    if (sources.isEmpty() && parser.isSet(QStringLiteral("db"))) {
        std::fprintf(stderr, "vevezo: --db connects the sources of --source NAME=COMMAND; "
                             "give at least one\n");
        return false;
    }
    return true;
}

Progress TerminalProgress(const char* what) {
    if (!isatty(STDERR_FILENO)) {
        return {};
    }
    return [what](int done, int total) {
        const int width = 40;
        const int filled = total > 0 ? static_cast<int>(qint64(done) * width / total) : width;
        const int percent = total > 0 ? static_cast<int>(qint64(done) * 100 / total) : 100;
        std::fprintf(stderr, "\r%-9s [%s%s] %3d%%", what, std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), percent);
        if (done == total) {
            std::fputc('\n', stderr);
        }
        return true;
    };
}

} // namespace vevezo::cli
