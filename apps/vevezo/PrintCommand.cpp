/*
 * Runs the print command. It registers its own options together with the shared file and source
 * options, parses them, and then either lists the printers or prints one report file. A
 * PrintRequest is filled from the options. OpenAndMakePages then loads the file and makes its
 * pages, and ReportSet::Print runs with terminal progress. The message of the first failing step
 * becomes the failure result.
 */
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"

#include <cstdio>

namespace vevezo::cli {

namespace {

constexpr const char* kUsage =
    "vevezo print FILE [--printer NAME] [--pages RANGE] [--copies N] [--collate] [--pdf OUT.pdf] "
    "[--strict] [--db CONNECTION] [--source NAME=COMMAND]... [--param NAME=VALUE]... "
    "| vevezo print --list-printers";

} // namespace

int Print(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("printer"), QStringLiteral("The printer."), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("pages"), QStringLiteral("Pages such as 1,3,5-7."),
                      QStringLiteral("RANGE")});
    parser.addOption({QStringLiteral("copies"), QStringLiteral("Copies."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("collate"), QStringLiteral("Each copy whole.")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("The file of the PDF printer."),
                      QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("list-printers"), QStringLiteral("List the printers.")});
    AddFileAndSourceOptions(parser);
    // If Parse returns a value, the command ends with that exit code. If it returns nothing, the
    // command goes on.
    if (const auto done = Parse(parser, QStringLiteral("print"), args, kUsage)) {
        return *done;
    }
    // --list-printers is handled before the FILE check, so it needs no file and ignores every
    // other option.
    if (parser.isSet(QStringLiteral("list-printers"))) {
        for (const QString& name : PrinterNames()) {
            std::printf("%s\n", VEVEZO_TEXT(name));
        }
        return kExitDone;
    }
    if (parser.positionalArguments().size() != 1) {
        return UsageError(kUsage);
    }
    const std::optional<SourceBinding> binding = SourceOptions(parser);
    if (!binding) {
        return UsageError(kUsage);
    }
    PrintRequest request;
    request.printer = parser.value(QStringLiteral("printer"));
    request.pages = parser.value(QStringLiteral("pages"));
    request.collate = parser.isSet(QStringLiteral("collate"));
    request.pdfFile = parser.value(QStringLiteral("pdf"));
    // The request keeps its default copy count unless --copies is given. "0", "-2" and "two" all
    // fail, with a message naming the option and the text given.
    if (parser.isSet(QStringLiteral("copies"))) {
        bool ok = false;
        request.copies = parser.value(QStringLiteral("copies")).toInt(&ok);
        if (!ok || request.copies < 1) {
            return UsageError(kUsage, QString::fromUtf8(msg::PositiveNumber)
                                          .arg(QStringLiteral("--copies"),
                                               parser.value(QStringLiteral("copies"))));
        }
    }
    ReportSet set;
    // Print runs only if the pages were made, so step ends up holding the first failure, if there
    // is one.
    Result step = OpenAndMakePages(set, parser, *binding);
    if (step) {
        step = set.Print(request, TerminalProgress("printing"));
    }
    return step ? kExitDone : Fail(step.message);
}

} // namespace vevezo::cli
