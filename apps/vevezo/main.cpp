/*
 * Serves as the program's entry point. It prepares the headless runtime, starts a QApplication,
 * and filters out one Qt platform note. It then sends the first argument to a command function
 * along with the remaining arguments. --version and the help words are handled before this
 * dispatch. A missing or unknown command prints the usage to stderr and returns the usage exit
 * code.
 */
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Help.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <vevezo/Runtime.h>

namespace {

// Qt's offscreen platform tells, each time a window is shown, that it cannot pass size hints on:
// nothing a user can act on.
QtMessageHandler qtHandler = nullptr;

// Messages that mention propagateSizeHints are dropped. All other messages go to the handler that
// was installed before this one. If that handler is null, they are dropped as well.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    if (qtHandler) {
        qtHandler(type, context, text);
    }
}

bool IsHelp(const QString& word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h") ||
           word == QLatin1String("help");
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    QApplication app(argc, argv);
    // The handler returned here is the previous one, and it is kept for QuietPlatformNotes to
    // forward to.
    qtHandler = qInstallMessageHandler(QuietPlatformNotes);
    // mid(1) drops the first element, so the command is the first word left in args.
    QStringList args = vevezo::CommandLineArguments(argc, argv).mid(1);
    if (args.isEmpty()) {
        vevezo::cli::PrintUsage(stderr);
        return vevezo::cli::kExitUsage;
    }
    QString command = args.takeFirst();
    if (command == QLatin1String("--version")) {
        std::printf("vevezo %s\n", VEVEZO_VERSION);
        return vevezo::cli::kExitDone;
    }
    if (IsHelp(command)) {
        // "help COMMAND" is "COMMAND --help".
        if (command != QLatin1String("help") || args.isEmpty()) {
            vevezo::cli::PrintHelp();
            return vevezo::cli::kExitDone;
        }
        // For "help render", the command becomes "render" and its arguments become just --help.
        // Any further words are discarded.
        command = args.takeFirst();
        args = QStringList{QStringLiteral("--help")};
    }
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
    if (command == QLatin1String("check")) {
        return vevezo::cli::Check(args);
    }
    if (command == QLatin1String("pack")) {
        return vevezo::cli::Pack(args);
    }
    vevezo::cli::Tell(QString::fromUtf8(vevezo::cli::msg::UnknownCommand).arg(command));
    vevezo::cli::PrintUsage(stderr);
    return vevezo::cli::kExitUsage;
}
