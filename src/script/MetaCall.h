#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariant>
#include <optional>

class QObject;

namespace vevezo {

// Calls into an object's published members through its own generated meta-call code, so that an
// exception the member raises reaches the caller. Values are script values (ScriptValues.h).

// The property's value; object values come back wrapped.
QVariant ReadProperty(QObject* object, const QMetaProperty& property);
// Sets the property from a script value; false when the value does not convert to its type.
bool WriteProperty(QObject* object, const QMetaProperty& property, const QVariant& value);
// Calls the method with script values; none when an argument does not convert to its
// parameter's type. The result is empty for a method without one.
std::optional<QVariant> InvokeMethod(QObject* object, const QMetaMethod& method,
                                     const QVariantList& args);

} // namespace vevezo
