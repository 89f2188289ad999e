// What `vevezo --help`, `vevezo help` and `vevezo COMMAND --help` print.
#include "Help.h"

#include "CommandLine.h"

namespace vevezo::cli {

namespace {

// Printed in the full help, and after a command's help only when that help text mentions --db, so
// it appears only for commands whose options include the source options.
constexpr const char* kSourcesHelp =
    "database sources:\n"
    "  --db CONNECTION      the database the sources read, as a connection string:\n"
    "                         orders.db                               an SQLite file\n"
    "                         Provider=SQLite;Data Source=orders.db   the same\n"
    "                         Provider=PostgreSQL;Host=h;Port=5432;Database=d;User ID=u;"
    "Password=p\n"
    "                         postgresql://u:p@h:5432/d               PostgreSQL as a URI\n"
    "                         DSN=name;UID=u;PWD=p                    ODBC\n"
    "                       databases are opened read-only\n"
    "  --db-file FILE       the connection string on the first line of a file, so that a\n"
    "                       password does not stand on the command line; without --db and\n"
    "                       --db-file, the environment's VEVEZO_DB\n"
    "  --source NAME=COMMAND\n"
    "                       a source named NAME holding the records of COMMAND, an SQL query\n"
    "                       (or a shaping command) of the database, as in\n"
    "                         --source \"Orders=select id, customer from orders\"\n"
    "                       a design's DataField=\"Orders.customer\" shows its column; a source\n"
    "                       of the name a report already has replaces it, and the first one\n"
    "                       drives the records when the report names none\n"
    "  --param NAME=VALUE   a report parameter (give each name once): a source's command\n"
    "                       names it as :NAME and the database binds the value, which is\n"
    "                       never pasted into the command, as in\n"
    "                         --source \"Orders=select * from orders where customer = :who\"\n"
    "                         --param \"who=O'Brien\"\n"
    "                       and designs read it as the field NAME of the source Parameters\n"
    "                       ({Parameters.who} in an expression); NAME is ASCII letters,\n"
    "                       digits and _, not a digit first; a command naming a parameter\n"
    "                       not given fails, a parameter nothing uses is warned of\n";

// Printed in the full help, and after a command's help that mentions --strict. The quoted prefix
// is the one msg::Warning puts before each warning.
constexpr const char* kWarningsHelp =
    "\nwarnings: render, print, open, info and check tell on standard error (\"警告：\") what a\n"
    "report names and cannot resolve: an attribute or element the design reader does not\n"
    "take (a misspelt name), a source that is not bound, a field its source does not have, a\n"
    "three-part path whose middle is no chapter, a source no report uses; the report is made\n"
    "as designed, showing such values empty. --strict makes any warning a failure (exit 1)\n"
    "and nothing is written.\n";

} // namespace

// The caller chooses the stream; PrintHelp passes standard output.
void PrintUsage(std::FILE* out) {
    std::fputs("usage: vevezo <command> [arguments]\n"
               "       vevezo help [COMMAND] | --help | --version\n"
               "\n"
               "commands:\n"
               "  info FILE [--json] [--param NAME=VALUE]...\n"
               "                       describe a report set (reports, sources, records) or a\n"
               "                       report design (paper, margins, elements)\n"
               "  convert IN OUT       convert a report set between .rpp, .zrp, .htm and\n"
               "                       content text (.txt), chosen by the extensions\n"
               "  pack -o OUT [--shared] [--db CONNECTION] [--source NAME=COMMAND]...\n"
               "       [--param NAME=VALUE]... DESIGN...\n"
               "                       make a report set of designs and database sources\n"
               "  render FILE -o OUT.pdf|OUT.png|OUT.svg [--dpi N] [--pages RANGE] [--strict]\n"
               "         [--db CONNECTION] [--source NAME=COMMAND]... [--param NAME=VALUE]...\n"
               "                       render a report set or design to pages\n"
               "  print FILE [--printer NAME] [--pages RANGE] [--copies N] [--collate]\n"
               "        [--pdf OUT.pdf] [--strict] [--db CONNECTION] [--source NAME=COMMAND]...\n"
               "        [--param NAME=VALUE]...\n"
               "                       print a report set or design; --list-printers names\n"
               "                       the printers (the last one writes the PDF file)\n"
               "  open FILE [--screenshot OUT.png] [--size WIDTHxHEIGHT] [--strict]\n"
               "       [--db CONNECTION] [--source NAME=COMMAND]... [--param NAME=VALUE]...\n"
               "                       show a report set or design in the viewer window\n"
               "  check FILE [--db CONNECTION] [--source NAME=COMMAND]... [--param NAME=VALUE]...\n"
               "                       find what cannot resolve without making pages; exit 1\n"
               "                       when anything is found\n",
               out);
}

// Prints the commands, then the source help, the warnings help, and last the page-range and
// exit-code notes. The exit codes listed match ExitCode.
void PrintHelp() {
    PrintUsage(stdout);
    std::fputs("\n", stdout);
    std::fputs(kSourcesHelp, stdout);
    std::fputs(kWarningsHelp, stdout);
    std::fputs("\npages: --pages 1,3,5-7 picks pages by number; exit codes: 0 done, 1 failed "
               "(the reason on\nstandard error), 2 a wrong command line\n",
               stdout);
}

void PrintCommandHelp(const QCommandLineParser& parser, const char* usage) {
    // The command's own usage string replaces Qt's usage line, which is cut off below.
    std::printf("usage: %s\n", usage);
    // Qt's help text after its own usage line: the options and arguments with their words.
    const QString text = parser.helpText();
    // indexOf finds the end of Qt's first line. If there were no newline it would give -1, and
    // mid(0) would keep the whole text.
    std::printf("%s", VEVEZO_TEXT(text.mid(text.indexOf(u'\n') + 1)));
    // The extra sections are chosen by searching the help text, so they follow whatever options
    // the command registered. Check and open, which call AddFileAndSourceOptions, get both.
    if (text.contains(QLatin1String("--db"))) {
        std::printf("\n%s", kSourcesHelp);
    }
    if (text.contains(QLatin1String("--strict"))) {
        std::printf("%s", kWarningsHelp);
    }
}

} // namespace vevezo::cli
