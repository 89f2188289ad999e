/*
 * Supplies the plumbing the subcommands share. Parse handles --help and runs QCommandLineParser
 * with the command word as the program name. The option helpers register --db, --db-file,
 * --source, --param and --strict, and SourceOptions turns them into a SourceBinding. OpenAndBind,
 * OpenAndMakePages and WithPages then drive a ReportSet through opening, parameters, binding and
 * paging, stopping at the first failed Result. Messages go to standard error through Tell with a
 * "vevezo:" prefix and end in one of the ExitCode values.
 */
#include "CommandLine.h"

#include "CliMessages.h"
#include "Help.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace vevezo::cli {

namespace {

// The parser's complaint in the command line's language: Qt's own texts are English.
QString ParserError(const QCommandLineParser& parser) {
    // Unknown options come first, all their names in one message joined by spaces, for example
    // "--foo --bar".
    if (!parser.unknownOptionNames().isEmpty()) {
        return QString::fromUtf8(msg::UnknownOption).arg(parser.unknownOptionNames().join(u' '));
    }
    const QString text = parser.errorText();
    // Qt puts the option name between single quotes in its error text. The first quoted run is
    // taken, or an empty string when there is none.
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    const QString option = quoted.match(text).captured(1);
    // These prefixes match Qt's English error texts. Any other complaint is passed on
    // untranslated.
    if (text.startsWith(QLatin1String("Missing value"))) {
        return QString::fromUtf8(msg::MissingValue).arg(option);
    }
    if (text.startsWith(QLatin1String("Unexpected value"))) {
        return QString::fromUtf8(msg::UnexpectedValue).arg(option);
    }
    return text;
}

} // namespace

std::optional<int> Parse(QCommandLineParser& parser, const QString& command,
                         const QStringList& args, const char* usage) {
    // Single-dash words are read as long options, so "-db" means --db rather than the letters d
    // and b.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is looked for in the raw arguments before parsing, so --help prints the command's help
    // even when other arguments would fail to parse.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        PrintCommandHelp(parser, usage);
        return kExitDone;
    }
    // parse treats the first element as the program name, so "vevezo COMMAND" is put in front of
    // the command's own arguments.
    if (!parser.parse(QStringList{QStringLiteral("vevezo ") + command} + args)) {
        return UsageError(usage, ParserError(parser));
    }
    return std::nullopt;
}

void Tell(const QString& text) {
    std::fprintf(stderr, "vevezo: %s\n", VEVEZO_TEXT(text));
}

int Fail(const QString& text) {
    Tell(text);
    return kExitFailed;
}

int UsageError(const char* usage, const QString& text) {
    // An empty text prints only the usage line, as after a wrong count of files.
    if (!text.isEmpty()) {
        Tell(text);
    }
    std::fprintf(stderr, "%s\n",
                 VEVEZO_TEXT(QString::fromUtf8(msg::Usage).arg(QString::fromUtf8(usage))));
    return kExitUsage;
}

void AddSourceOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("db"), QStringLiteral("The database connection string."),
                      QStringLiteral("CONNECTION")});
    parser.addOption({QStringLiteral("db-file"),
                      QStringLiteral("A file whose first line is the connection string."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("source"),
                      QStringLiteral("A database source: its name and command."),
                      QStringLiteral("NAME=COMMAND")});
    AddParameterOption(parser);
}

void AddFileAndSourceOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A report set or design."));
    AddSourceOptions(parser);
    parser.addOption({QStringLiteral("strict"),
                      QStringLiteral("Fail, writing nothing, when a reference cannot resolve.")});
}

void TellWarnings(const ReportSet& set) {
    for (const QString& warning : set.Warnings()) {
        Tell(QString::fromUtf8(msg::Warning).arg(warning));
    }
}

// SourceOptions has already told its message, so a bad binding returns kExitUsage without the
// usage line. Otherwise work runs only after opening and paging succeeded, and a failure from any
// step prints its message and gives kExitFailed.
int WithPages(const QCommandLineParser& parser, const std::function<Result(ReportSet&)>& work) {
    const std::optional<SourceBinding> binding = SourceOptions(parser);
    if (!binding) {
        return kExitUsage;
    }
    ReportSet set;
    Result step = OpenAndMakePages(set, parser, *binding);
    if (step) {
        step = work(set);
    }
    return step ? kExitDone : Fail(step.message);
}

Result OpenAndBind(ReportSet& set, const QCommandLineParser& parser, const SourceBinding& binding) {
    // Strict is set before the file opens, so it is in place for binding and paging.
    set.SetStrict(parser.isSet(QStringLiteral("strict")));
    // Callers must already have checked that exactly one positional argument exists; first() needs
    // a non-empty list.
    Result step = set.OpenFile(parser.positionalArguments().first());
    if (step) {
        // Parameters are set before the sources bind, because a source's command refers to them as
        // :NAME.
        step = SetParameters(set, binding.parameters);
    }
    if (step) {
        step = set.BindSources(binding.connection, binding.sources);
    }
    return step;
}

Result OpenAndMakePages(ReportSet& set, const QCommandLineParser& parser,
                        const SourceBinding& binding) {
    Result step = OpenAndBind(set, parser, binding);
    if (step) {
        // Warnings are told only once the set opened and bound. They print whether or not
        // MakePages succeeded, so a --strict failure still shows its warnings.
        step = set.MakePages(TerminalProgress("planning"));
        TellWarnings(set);
    }
    return step;
}

namespace {

// The connection of --db, --db-file or VEVEZO_DB; nothing, with a message printed, when it
// cannot be had.
std::optional<QString> ConnectionOption(const QCommandLineParser& parser) {
    // --db and --db-file exclude each other. Either one wins over the environment.
    const bool given = parser.isSet(QStringLiteral("db"));
    if (given && parser.isSet(QStringLiteral("db-file"))) {
        Tell(QString::fromUtf8(msg::DbAndDbFile));
        return std::nullopt;
    }
    if (given) {
        return parser.value(QStringLiteral("db"));
    }
    if (parser.isSet(QStringLiteral("db-file"))) {
        const QString name = parser.value(QStringLiteral("db-file"));
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            Tell(QString::fromUtf8(msg::DbFileUnreadable).arg(name, file.errorString()));
            return std::nullopt;
        }
        // Only the first line is read, and it is trimmed, so the newline and surrounding spaces do
        // not enter the connection string.
        return QString::fromUtf8(file.readLine()).trimmed();
    }
    // Without either option VEVEZO_DB is used, which is an empty string when it is unset.
    return qEnvironmentVariable("VEVEZO_DB");
}

} // namespace

std::optional<SourceBinding> SourceOptions(const QCommandLineParser& parser) {
    SourceBinding binding;
    // Parameters are validated first, so a refused --param fails before any --source is looked at.
    if (std::optional<QList<ParameterOption>> parameters = ParameterOptions(parser)) {
        binding.parameters = *parameters;
    } else {
        return std::nullopt;
    }
    for (const QString& text : parser.values(QStringLiteral("source"))) {
        // indexOf gives -1 when there is no '=' and 0 for a leading '='; both are refused. Only
        // the first '=' splits, so the command may contain '='. For example, "Orders=select 1"
        // splits at 6 into "Orders" and "select 1".
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0) {
            Tell(QString::fromUtf8(msg::SourceForm).arg(text));
            return std::nullopt;
        }
        binding.sources.append({text.left(equals), text.mid(equals + 1)});
    }
    const bool connectionGiven =
        parser.isSet(QStringLiteral("db")) || parser.isSet(QStringLiteral("db-file"));
    // A connection given explicitly with no source is an error, but a connection from VEVEZO_DB
    // alone is not.
    if (binding.sources.isEmpty() && connectionGiven) {
        Tell(QString::fromUtf8(msg::DbWithoutSource));
        return std::nullopt;
    }
    const std::optional<QString> connection = ConnectionOption(parser);
    if (!connection) {
        return std::nullopt;
    }
    // The environment's connection serves the sources given; without sources it is not used.
    if (!binding.sources.isEmpty()) {
        binding.connection = *connection;
    }
    return binding;
}

Progress TerminalProgress(const char* what) {
    // Only a terminal gets a bar. Elsewhere a default-constructed Progress is returned.
    if (!isatty(STDERR_FILENO)) {
        return {};
    }
    return [what](int done, int total) {
        const int width = 40;
        // With width 40, done 3 of total 12 fills 10 cells and shows 25%. qint64 keeps done*100
        // from overflowing int, and a total of 0 counts as finished.
        const int filled = total > 0 ? static_cast<int>(qint64(done) * width / total) : width;
        const int percent = total > 0 ? static_cast<int>(qint64(done) * 100 / total) : 100;
        // '\r' redraws the same line each call, and the label is left-aligned in 9 columns.
        std::fprintf(stderr, "\r%-9s [%s%s] %3d%%", what, std::string(filled, '#').c_str(),
                     std::string(width - filled, ' ').c_str(), percent);
        // The line is ended only when done reaches total, which leaves the finished bar on screen.
        if (done == total) {
            std::fputc('\n', stderr);
        }
        return true;
    };
}

} // namespace vevezo::cli
