/*
 * Reads the repeated --param NAME=VALUE options into name and value pairs and applies them to a
 * report set. AddParameterOption must register the option on the parser before parsing.
 * ParameterOptions then checks each occurrence in the order given. SetParameters hands the list to
 * the set and stops at the first parameter the set rejects.
 */
#include "ParameterOptions.h"

#include "CliMessages.h"
#include "CommandLine.h"

#include <cstdio>
#include <vevezo/Parameters.h>

namespace vevezo::cli {

void AddParameterOption(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("param"),
                      QStringLiteral("A report parameter: its name and value; commands read it "
                                     "as :NAME, designs as {Parameters.NAME}."),
                      QStringLiteral("NAME=VALUE")});
}

std::optional<QList<ParameterOption>> ParameterOptions(const QCommandLineParser& parser) {
    QList<ParameterOption> parameters;
    for (const QString& text : parser.values(QStringLiteral("param"))) {
        // Only the first '=' splits the text, so "a=b=c" gives name "a" and value "b=c", and "a="
        // gives an empty value.
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) {
            Tell(QString::fromUtf8(msg::ParamForm).arg(text));
            return std::nullopt;
        }
        const QString name = text.left(equals);
        if (!IsParameterName(name)) {
            Tell(QString::fromUtf8(msg::ParamName).arg(text));
            return std::nullopt;
        }
        // Each new name is compared against all earlier ones with case ignored, so "--param X=1
        // --param x=2" fails on the second occurrence.
        for (const ParameterOption& given : parameters) {
            if (given.name.compare(name, Qt::CaseInsensitive) == 0) {
                Tell(QString::fromUtf8(msg::ParamTwice).arg(name));
                return std::nullopt;
            }
        }
        parameters.append({name, text.mid(equals + 1)});
    }
    return parameters;
}

Result SetParameters(ReportSet& set, const QList<ParameterOption>& parameters) {
    for (const ParameterOption& parameter : parameters) {
        if (Result done = set.SetParameter(parameter.name, parameter.value); !done) {
            return done;
        }
    }
    return {};
}

} // namespace vevezo::cli
