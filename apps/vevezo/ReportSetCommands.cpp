/*
 * Provides two commands that write report sets. convert opens an existing set, refuses a single
 * design, opens its sources and saves the set to the second path. pack gathers design files into a
 * new set and loads them. It then applies shared sources, parameters and source bindings, checks
 * the set and saves it. Both commands pass one Result through their steps, so every step after the
 * first failure is skipped and Fail reports that failure's message.
 */
#include "CommandLine.h"
#include "Commands.h"

#include <cstdio>
#include <vevezo/Automation.h>

namespace vevezo::cli {

int Convert(const QStringList& args) {
    constexpr const char* kUsage = "vevezo convert IN OUT";
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("A report set."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The converted set."));
    if (const auto done = Parse(parser, QStringLiteral("convert"), args, kUsage)) {
        return *done;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        return UsageError(kUsage);
    }
    ReportSet set;
    Result step = set.OpenFile(files[0]);
    // IsSingleDesign is asked only after the file opened. A lone design is refused here, and the
    // message points the user to pack.
    if (step && set.IsSingleDesign()) {
        step = Result::Failure(QStringLiteral("%1 is a report design, not a report set; make a "
                                              "set of it with vevezo pack")
                                   .arg(files[0]));
    }
    if (step) {
        // A source that does not open would be written out empty.
        step = set.OpenSources();
    }
    if (step) {
        step = set.Save(files[1]);
    }
    return step ? kExitDone : Fail(step.message);
}

int Pack(const QStringList& args) {
    constexpr const char* kUsage =
        "vevezo pack -o OUT [--shared] [--db CONNECTION] [--source NAME=COMMAND]... "
        "[--param NAME=VALUE]... DESIGN...";
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DESIGN"), QStringLiteral("Report designs."));
    parser.addOption(
        {QStringLiteral("o"), QStringLiteral("The report set."), QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("shared"), QStringLiteral("All reports share the sources.")});
    AddSourceOptions(parser);
    if (const auto done = Parse(parser, QStringLiteral("pack"), args, kUsage)) {
        return *done;
    }
    const QString out = parser.value(QStringLiteral("o"));
    const QStringList designs = parser.positionalArguments();
    if (out.isEmpty() || designs.isEmpty()) {
        return UsageError(kUsage);
    }
    const std::optional<SourceBinding> binding = SourceOptions(parser);
    // Here only the usage exit code is returned, without printing the usage text that print shows
    // in the same case.
    if (!binding) {
        return kExitUsage;
    }
    ReportSet set;
    Result step;
    // After the first design that fails to add, the loop keeps running but adds nothing more, so
    // step keeps that first failure.
    for (const QString& design : designs) {
        if (step) {
            step = set.AddDesignFile(design);
        }
    }
    // A design that does not load would be packed as a set no command can show.
    if (step) {
        step = set.LoadDesigns();
    }
    // Shared sources are switched on only once every design has loaded, and before the parameters
    // and source bindings are applied.
    if (step && parser.isSet(QStringLiteral("shared"))) {
        set.Providers().SetSingleDataSources(kAutomationTrue);
    }
    if (step) {
        step = SetParameters(set, binding->parameters);
    }
    if (step) {
        step = set.BindSources(binding->connection, binding->sources);
    }
    // What the packed set will name and cannot resolve is told now, while it can be mended.
    if (step) {
        // TellWarnings runs whether or not Check succeeded, so any warnings are printed alongside
        // a failure.
        step = set.Check();
        TellWarnings(set);
    }
    if (step) {
        step = set.Save(out);
    }
    return step ? kExitDone : Fail(step.message);
}

} // namespace vevezo::cli
