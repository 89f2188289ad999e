/*
 * Runs script text on a JScriptRun, either whole with global values or followed by a procedure
 * call with named items. Both go through Run, which rejects any language but JScript before an
 * engine is made. Run also turns the run's errors and any escaping exception into one error text.
 */
#include "script/ScriptHost.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/VariantType.h"
#include "document/ScriptedDraw.h"
#include "script/JScriptRun.h"
#include "script/ScriptErrorFormat.h"
#include "script/ScripterRegistry.h"

namespace vevezo {

namespace {

// The language's engine, or the text telling why there is none.
QString LanguageProblem(int language) {
    if (language == langJScript) {
        return {};
    }
    if (language == langVBScript) {
        return QString::fromUtf8(msg::ScriptVBScriptUnavailable);
    }
    return QString::fromUtf8(msg::ScriptUnknownLanguage).arg(language);
}

QVariantList ProcedureArguments(const QVariant& arguments) {
    if (IsEmpty(arguments) || IsNull(arguments)) {
        return {};
    }
    if (arguments.metaType() == QMetaType::fromType<QVariantList>() ||
        arguments.metaType() == QMetaType::fromType<QStringList>()) {
        // E.g. a list of 40 values gives its first 32 as arguments, and a single string gives one
        // argument.
        return arguments.toList().mid(0, kMaxProcedureArguments);
    }
    return {arguments};
}

// Runs a body on a new run in the language and answers the run's errors; a failure that
// escapes the body becomes error text too.
template <typename Body> QString Run(int language, const ScriptLimits& limits, Body body) {
    if (const QString problem = LanguageProblem(language); !problem.isEmpty()) {
        return problem;
    }
    QString errors;
    // When the body throws, the run's own error text is never read; the answer holds only the
    // exception's text.
    try {
        JScriptRun run(limits);
        body(run);
        errors = run.Errors();
    } catch (const Error& error) {
        AppendError(errors, error.text());
    } catch (const std::exception& error) {
        AppendError(errors, QString::fromLocal8Bit(error.what()));
    }
    return errors;
}

} // namespace

QString RunScriptProc(const QString& procedure, const QString& text, const QVariant& arguments,
                      QVariant& result, int language, const QList<NamedItem>& items,
                      const ScriptLimits& limits) {
    return Run(language, limits, [&](JScriptRun& run) {
        for (const NamedItem& item : items) {
            if (!item.name.isEmpty() && item.object) {
                run.AddNamedItem(item.name, ScriptObjectFor(item.object));
            }
        }
        // The procedure is called only after the global code ran successfully. When it answers
        // nothing, result keeps its earlier value.
        if (run.RunText(text)) {
            if (auto answer = run.CallProcedure(procedure, ProcedureArguments(arguments))) {
                result = *answer;
            }
        }
    });
}

QString RunScriptText(const QString& text, const QList<NamedValue>& values, int language,
                      const ScriptLimits& limits) {
    return Run(language, limits, [&](JScriptRun& run) {
        for (const NamedValue& value : values) {
            if (!value.name.isEmpty()) {
                run.SetGlobal(value.name, value.value);
            }
        }
        run.RunText(text);
    });
}

} // namespace vevezo
