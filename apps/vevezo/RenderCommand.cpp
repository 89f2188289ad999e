/*
 * Runs the render command, with an output file given by -o, an optional resolution and page range,
 * and the shared file and source options. After the options are checked, WithPages takes over. Its
 * callback renders the set to the output and prints each file written, one per line.
 */
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"

#include <cstdio>

namespace vevezo::cli {

namespace {

constexpr const char* kUsage =
    "vevezo render FILE -o OUT.pdf|OUT.png|OUT.svg [--dpi N] [--pages RANGE] [--strict] "
    "[--db CONNECTION] [--source NAME=COMMAND]... [--param NAME=VALUE]...";

} // namespace

int Render(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("o"), QStringLiteral("The output file."), QStringLiteral("OUT")});
    parser.addOption(
        {QStringLiteral("dpi"), QStringLiteral("Dots per inch."), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("pages"), QStringLiteral("Pages such as 1-3,5."), QStringLiteral("RANGE")});
    AddFileAndSourceOptions(parser);
    if (const auto done = Parse(parser, QStringLiteral("render"), args, kUsage)) {
        return *done;
    }
    RenderOptions options;
    options.pages = parser.value(QStringLiteral("pages"));
    // Without --dpi, RenderOptions keeps its default. A value such as "0" or "abc" is a usage
    // error that names the option.
    if (parser.isSet(QStringLiteral("dpi"))) {
        bool ok = false;
        options.dpi = parser.value(QStringLiteral("dpi")).toInt(&ok);
        if (!ok || options.dpi <= 0) {
            return UsageError(
                kUsage, QString::fromUtf8(msg::PositiveNumber)
                            .arg(QStringLiteral("--dpi"), parser.value(QStringLiteral("dpi"))));
        }
    }
    const QString out = parser.value(QStringLiteral("o"));
    // This check comes after --dpi, so a bad --dpi is reported even when FILE or -o is also
    // missing.
    if (parser.positionalArguments().size() != 1 || out.isEmpty()) {
        return UsageError(kUsage);
    }
    return WithPages(parser, [&](ReportSet& set) {
        QStringList written;
        const Result rendered =
            set.Render(out, options,
                       set.PageCount() > 1 ? TerminalProgress("rendering") : Progress(), &written);
        // The files in written are printed whether or not rendering succeeded, and the result is
        // returned afterwards.
        for (const QString& file : written) {
            std::printf("%s\n", VEVEZO_TEXT(file));
        }
        return rendered;
    });
}

} // namespace vevezo::cli
