#include "CommandLine.h"
#include "Commands.h"

#include <QApplication>
#include <cstdio>
#include <vevezo/Runtime.h>

namespace {

void Usage() {
    std::fputs("usage: vevezo <command> [arguments]\n"
               "\n"
               "commands:\n"
               "  info FILE [--json]   describe a report set (reports, sources, records) or a\n"
               "                       report design (paper, margins, elements)\n"
               "  convert IN OUT       convert a report set between .rpp, .zrp, .htm and\n"
               "                       content text (.txt), chosen by the extensions\n"
               "  pack -o OUT [--shared] [--db CONNECTION] [--source NAME=COMMAND]... DESIGN...\n"
               "                       make a report set of designs and database sources\n"
               "  render FILE -o OUT.pdf|OUT.png|OUT.svg [--dpi N] [--pages RANGE]\n"
               "         [--db CONNECTION] [--source NAME=COMMAND]...\n"
               "                       render a report set or design to pages\n"
               "  print FILE [--printer NAME] [--pages RANGE] [--copies N] [--collate]\n"
               "        [--pdf OUT.pdf] [--db CONNECTION] [--source NAME=COMMAND]...\n"
               "                       print a report set or design; --list-printers names\n"
               "                       the printers (the last one writes the PDF file)\n"
               "  open FILE [--screenshot OUT.png] [--size WIDTHxHEIGHT]\n"
               "       [--db CONNECTION] [--source NAME=COMMAND]...\n"
               "                       show a report set or design in the viewer window\n",
               stderr);
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    QApplication app(argc, argv);
    QStringList args = vevezo::CommandLineArguments(argc, argv).mid(1);
    if (args.isEmpty()) {
        Usage();
        return vevezo::cli::kExitUsage;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("info")) {
        return vevezo::cli::Info(args);
    }
    if (command == QLatin1String("convert")) {
        return vevezo::cli::Convert(args);
    }
    if (command == QLatin1String("render")) {
        return vevezo::cli::Render(args);
    }
    if (command == QLatin1String("print")) {
        return vevezo::cli::Print(args);
    }
    if (command == QLatin1String("open")) {
        return vevezo::cli::Open(args);
    }
    if (command == QLatin1String("pack")) {
        return vevezo::cli::Pack(args);
    }
    std::fprintf(stderr, "vevezo: unknown command '%s'\n", VEVEZO_TEXT(command));
    Usage();
    return vevezo::cli::kExitUsage;
}
