#pragma once

#include <QMetaType>
#include <QVariant>
#include <optional>

class QObject;

namespace vevezo {

// Values as scripts see them: the engine's variants (common/VariantType.h), with every object
// wrapped as a scriptable object (ScriptObjectPtr) and lists of values as arrays.

// A value handed to a script: object pointers (also inside lists) become their wrappers.
QVariant ToScriptValue(const QVariant& value);
// The object a script value stands for: the object of a wrapper or an object pointer; none for
// anything else (and for a wrapper whose object is gone).
QObject* ObjectOf(const QVariant& value);
// A script value converted to a C++ type (a parameter or a property); none when it does not
// convert. A QVariant type takes the value as it is, with wrappers turned back into objects.
std::optional<QVariant> ConvertScriptValue(const QVariant& value, QMetaType type);

} // namespace vevezo
