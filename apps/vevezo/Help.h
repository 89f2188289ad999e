#pragma once

#include <QCommandLineParser>
#include <cstdio>

namespace vevezo::cli {

// The commands and their arguments, to `out`.
void PrintUsage(std::FILE* out);
// The whole help: the commands, then connection strings and sources, on standard output.
void PrintHelp();
// A command's help on standard output: its usage, its options and, for a command that binds
// sources, how connections and sources are written.
void PrintCommandHelp(const QCommandLineParser& parser, const char* usage);

} // namespace vevezo::cli
