#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>
#include <vevezo/ReportSet.h>

namespace vevezo::cli {

// A report parameter given as --param NAME=VALUE.
struct ParameterOption {
    QString name;
    QString value;
};

// The --param option of commands that make pages or sets.
void AddParameterOption(QCommandLineParser& parser);

// The parameters of --param NAME=VALUE, each value all that follows the first '=' (it may be
// empty or hold '=' itself). Nothing, with a message printed, for one without '=', a name that is
// no parameter name, and a name given twice (letter case ignored), since which of the two values
// was meant cannot be known.
std::optional<QList<ParameterOption>> ParameterOptions(const QCommandLineParser& parser);

// Sets the parameters on every report of the set; the first that fails, with its reason.
Result SetParameters(ReportSet& set, const QList<ParameterOption>& parameters);

} // namespace vevezo::cli
