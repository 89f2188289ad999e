#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace vevezo {

// Makes a new object of a class scripts may create.
using ScriptClassFactory = std::function<std::unique_ptr<QObject>()>;

// Registers a class that scripts may create by its programmatic identifier ("VEvEzo.QRCodeX");
// a later registration of the same identifier (ignoring case) replaces the earlier one.
void RegisterScriptClass(const QString& progId, ScriptClassFactory factory);

// Whether a programmatic identifier is registered.
bool IsScriptClass(const QString& progId);

// A new object of a registered class; a script error for any other identifier. Nothing outside
// the registry is ever created.
std::unique_ptr<QObject> CreateScriptClass(const QString& progId);

} // namespace vevezo
