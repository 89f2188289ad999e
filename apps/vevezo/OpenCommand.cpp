/*
 * Runs the open command. It reads the screenshot and window-size options, checks the file
 * argument, and makes sure a window could be shown. Through WithPages it then opens, binds and
 * pages the file and hands it to ReportSet::View. When a screenshot path was given and viewing
 * succeeds, that path is printed on standard output.
 */
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"

#include <QGuiApplication>
#include <cstdio>

namespace vevezo::cli {

namespace {

constexpr const char* kUsage = "vevezo open FILE [--screenshot OUT.png] [--size WIDTHxHEIGHT] "
                               "[--strict] [--db CONNECTION] [--source NAME=COMMAND]... "
                               "[--param NAME=VALUE]...";

} // namespace

int Open(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("screenshot"),
                      QStringLiteral("Write the laid-out window to a PNG file and exit."),
                      QStringLiteral("OUT")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("The window's size in pixels."),
                      QStringLiteral("WIDTHxHEIGHT")});
    AddFileAndSourceOptions(parser);
    if (const auto done = Parse(parser, QStringLiteral("open"), args, kUsage)) {
        return *done;
    }
    ViewOptions options;
    // The value is empty when --screenshot is not given, and only a non-empty value lets open run
    // without a display.
    options.screenshot = parser.value(QStringLiteral("screenshot"));
    if (parser.isSet(QStringLiteral("size"))) {
        // "1024x768" splits into two sides. "1024" alone or "1024x768x2" gives a count other than
        // 2 and is refused, as is any side outside 100 to 10000.
        const QStringList sides = parser.value(QStringLiteral("size")).split(u'x');
        bool wide = false;
        bool high = false;
        options.width = sides.value(0).toInt(&wide);
        options.height = sides.value(1).toInt(&high);
        if (sides.size() != 2 || !wide || !high || options.width < 100 || options.height < 100 ||
            options.width > 10000 || options.height > 10000) {
            return UsageError(kUsage, QString::fromUtf8(msg::WindowSize));
        }
    }
    if (parser.positionalArguments().size() != 1) {
        return UsageError(kUsage);
    }
    // Without a display nobody could see or close the window: only a screenshot can be made.
    if (options.screenshot.isEmpty() &&
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return Fail(QString::fromUtf8(msg::NoDisplay));
    }
    // The lambda captures options by reference. This is sound because WithPages calls it before
    // Open returns.
    return WithPages(parser, [&](ReportSet& set) {
        const Result shown = set.View(options);
        if (shown && !options.screenshot.isEmpty()) {
            std::printf("%s\n", VEVEZO_TEXT(options.screenshot));
        }
        return shown;
    });
}

} // namespace vevezo::cli
