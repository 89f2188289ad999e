#pragma once

#include "ParameterOptions.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

// Text for printf in the locale's encoding, valid until the end of the statement.
#define VEVEZO_TEXT(text) vevezo::LocalText(text).constData()

namespace vevezo::cli {

// Exit codes: done, failed, or the command line was wrong.
enum ExitCode : int { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// Parses a command's arguments (those after the command word). Answers nothing when the command
// is to run; the exit code when it is not: kExitDone after --help or -h printed the command's
// help, kExitUsage after a wrong command line printed the parser's complaint and the usage.
std::optional<int> Parse(QCommandLineParser& parser, const QString& command,
                         const QStringList& args, const char* usage);

// Prints "vevezo: TEXT" on standard error.
void Tell(const QString& text);
// Tells the text and answers kExitFailed.
int Fail(const QString& text);
// Tells what is wrong with the command line (when there is a text) and the command's usage, and
// answers kExitUsage.
int UsageError(const char* usage, const QString& text = {});

// The --db, --db-file, --source and --param options of commands that bind database sources.
void AddSourceOptions(QCommandLineParser& parser);
// The database sources of a command: the connection, the commands of --source NAME=COMMAND and
// the parameters of --param NAME=VALUE.
struct SourceBinding {
    QString connection;
    QList<SourceCommand> sources;
    QList<ParameterOption> parameters;
};

// The sources given as --source NAME=COMMAND, and their connection: --db, else the first line of
// the file of --db-file (so that a password need not stand on a command line that others can
// see), else the environment's VEVEZO_DB. Nothing, with a message printed, for a source without
// a name, --db and --db-file together, a --db-file that cannot be read, and a connection given
// without any source, and for parameters ParameterOptions refuses.
std::optional<SourceBinding> SourceOptions(const QCommandLineParser& parser);

// The FILE argument, the source options and --strict of commands that make pages of a file.
void AddFileAndSourceOptions(QCommandLineParser& parser);

// Prints the set's warnings on standard error, one a line.
void TellWarnings(const ReportSet& set);

// Opens the command's file, sets the parameters of --param and binds the sources of --db and
// --source; --strict is kept for what follows.
Result OpenAndBind(ReportSet& set, const QCommandLineParser& parser, const SourceBinding& binding);

// OpenAndBind, then makes the pages, showing the planning's progress, and tells the warnings
// (among them parameters that nothing used). With --strict a warning fails.
Result OpenAndMakePages(ReportSet& set, const QCommandLineParser& parser,
                        const SourceBinding& binding);

// Reads the source options, opens the file and makes its pages, then does the command's work
// on them; the exit code (a usage error for bad source options).
int WithPages(const QCommandLineParser& parser, const std::function<Result(ReportSet&)>& work);

// A progress bar of a step ("planning", "rendering") on standard error when it is a terminal,
// nothing elsewhere.
Progress TerminalProgress(const char* what);

} // namespace vevezo::cli
