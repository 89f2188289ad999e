/*
 * Runs the check command. It reads FILE with the source, --param and --strict options, then opens
 * and binds the file and checks what it names. It prints each warning and then a count line. The
 * exit code is failure whenever any warning remains. Usage errors and failing steps return before
 * the count is printed.
 */
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"

#include <cstdio>

namespace vevezo::cli {

int Check(const QStringList& args) {
    constexpr const char* kUsage =
        "vevezo check FILE [--strict] [--db CONNECTION] [--source NAME=COMMAND]... "
        "[--param NAME=VALUE]...";
    QCommandLineParser parser;
    AddFileAndSourceOptions(parser);
    if (const auto done = Parse(parser, QStringLiteral("check"), args, kUsage)) {
        return *done;
    }
    // Source options are read before the file count is tested, so a bad --source or --db returns
    // kExitUsage with its own message and no usage line.
    const std::optional<SourceBinding> binding = SourceOptions(parser);
    if (!binding) {
        return kExitUsage;
    }
    if (parser.positionalArguments().size() != 1) {
        return UsageError(kUsage);
    }
    const QString file = parser.positionalArguments().first();
    ReportSet set;
    Result step = OpenAndBind(set, parser, *binding);
    if (step) {
        step = set.Check();
        TellWarnings(set);
    }
    if (!step) {
        return Fail(step.message);
    }
    // A check that finds references that cannot resolve has failed.
    std::printf(
        "%s\n",
        VEVEZO_TEXT(QString::fromUtf8(msg::CheckCount).arg(file).arg(set.Warnings().size())));
    return set.Warnings().isEmpty() ? kExitDone : kExitFailed;
}

} // namespace vevezo::cli
