#pragma once

#include "script/ScriptLimits.h"
#include "script/ScriptObject.h"

#include <QJSValue>
#include <QString>
#include <memory>
#include <optional>

class QJSEngine;

namespace vevezo {

class JsBridge;
class RunWatchdog;

// One JScript run: a fresh engine without extensions (no file, process or network access, no
// console), the run's named items, the time and call-depth limits, and the errors it collected.
// The time limit counts from the run's start to its end.
class JScriptRun {
public:
    explicit JScriptRun(const ScriptLimits& limits);
    ~JScriptRun();
    JScriptRun(const JScriptRun&) = delete;
    JScriptRun& operator=(const JScriptRun&) = delete;

    // A named item: a global of that name whose members are global names too (ignoring case).
    void AddNamedItem(const QString& name, const ScriptObjectPtr& object);
    // A global variable holding a value (set through the engine, never as source text).
    void SetGlobal(const QString& name, const QVariant& value);
    // Parses the text and runs its global code; false when it failed (Errors() tells why).
    bool RunText(const QString& text);
    // Calls a function the text defined ("Main" when no name is given); none when it failed.
    std::optional<QVariant> CallProcedure(const QString& name, const QVariantList& args);

    // Everything the run reported, lines joined with CR LF; empty when all went well.
    const QString& Errors() const { return errors_; }

private:
    void ReportException(const QJSValue& exception, const QStringList& trace);
    bool StoppedByLimit();

    ScriptLimits limits_;
    std::unique_ptr<QJSEngine> engine_;
    std::unique_ptr<JsBridge> bridge_;
    QJSValue prelude_;
    QString text_;
    QString errors_;
    std::unique_ptr<RunWatchdog> watchdog_;
};

} // namespace vevezo
