#pragma once

#include "script/ScriptLimits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

namespace vevezo {

// An object a script reaches by name; its members are global names of the script too.
struct NamedItem {
    QString name;
    QObject* object = nullptr;
};

// A name a script text sees: an object becomes a named item, any other value a global
// variable holding it.
struct NamedValue {
    QString name;
    QVariant value;
};

// At most this many arguments are handed to a procedure.
inline constexpr int kMaxProcedureArguments = 32;

// Runs a script's global code and then calls one of its procedures ("Main" when none is named)
// in the language given by its ScriptType number (0 VBScript, 1 JScript). The arguments: none
// for an empty or null value, the items of an array in order (at most 32), else the value
// itself. `result` receives what the procedure answered. Answers the errors of the run, lines
// joined with CR LF; empty when all went well. Nothing escapes as an exception.
QString RunScriptProc(const QString& procedure, const QString& text, const QVariant& arguments,
                      QVariant& result, int language, const QList<NamedItem>& items,
                      const ScriptLimits& limits = {});

// Runs a script text as a whole, with the named values (pairs without a name are passed over).
// Answers the errors of the run as RunScriptProc does.
QString RunScriptText(const QString& text, const QList<NamedValue>& values, int language,
                      const ScriptLimits& limits = {});

} // namespace vevezo
