#include "ParameterOptions.h"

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
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) {
            std::fprintf(stderr, "vevezo: --param wants NAME=VALUE, not %s\n", VEVEZO_TEXT(text));
            return std::nullopt;
        }
        const QString name = text.left(equals);
        if (!IsParameterName(name)) {
            std::fprintf(stderr,
                         "vevezo: --param %s: a parameter's name is ASCII letters, digits and _, "
                         "not a digit first\n",
                         VEVEZO_TEXT(text));
            return std::nullopt;
        }
        for (const ParameterOption& given : parameters) {
            if (given.name.compare(name, Qt::CaseInsensitive) == 0) {
                std::fprintf(stderr, "vevezo: --param %s is given twice; give each name once\n",
                             VEVEZO_TEXT(name));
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
