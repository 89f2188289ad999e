/*
 * Converts values between C++ and scripts in both directions. ToScriptValue wraps object pointers
 * through ScriptObjectFor and turns lists into arrays of converted items. ObjectOf unwraps a
 * wrapper or a raw object pointer back to the object. ConvertScriptValue uses ObjectOf to fit a
 * script value to a parameter or property type: it checks class ancestry for object types and
 * otherwise falls back on QVariant's own conversion.
 */
#include "script/ScriptValues.h"

#include "common/VariantType.h"
#include "script/ScriptObject.h"
#include "script/ScripterRegistry.h"

#include <QObject>

namespace vevezo {

namespace {

bool HoldsObjectPointer(const QVariant& value) {
    // Only variants whose type Qt registered as a pointer to a QObject subclass pass, whatever the
    // exact subclass.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

} // namespace

QVariant ToScriptValue(const QVariant& value) {
    if (HoldsObjectPointer(value)) {
        // Reads the pointer out of the variant's storage as a plain QObject*, which works for
        // every pointer type the check above accepts.
        QObject* object = *static_cast<QObject* const*>(value.constData());
        // A null object pointer becomes the engine's null value, not a wrapper.
        return object ? QVariant::fromValue(ScriptObjectFor(object)) : NullValue();
    }
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        QVariantList items = value.toList();
        for (QVariant& item : items) {
            // Recurses, so lists nested in lists and the objects inside them are converted too.
            item = ToScriptValue(item);
        }
        return items;
    }
    // A string list is rebuilt as a generic list so scripts see an array like any other list; its
    // string items need no further conversion.
    if (value.metaType() == QMetaType::fromType<QStringList>()) {
        QVariantList items;
        for (const QString& text : value.toStringList()) {
            items.append(text);
        }
        return items;
    }
    return value;
}

QObject* ObjectOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<ScriptObjectPtr>()) {
        const ScriptObjectPtr wrapper = value.value<ScriptObjectPtr>();
        return wrapper && wrapper->Alive() ? wrapper->Object() : nullptr;
    }
    if (HoldsObjectPointer(value)) {
        return *static_cast<QObject* const*>(value.constData());
    }
    return nullptr;
}

std::optional<QVariant> ConvertScriptValue(const QVariant& value, QMetaType type) {
    if (type == QMetaType::fromType<QVariant>()) {
        if (QObject* object = ObjectOf(value)) {
            // Hands a QVariant parameter the object itself rather than its wrapper.
            return QVariant::fromValue(object);
        }
        return value;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        QObject* object = ObjectOf(value);
        const QMetaObject* wanted = type.metaObject();
        // An object whose class does not descend from the parameter's class is refused; a type
        // without a meta-object skips this check.
        if (object && wanted && !object->metaObject()->inherits(wanted)) {
            return std::nullopt;
        }
        // Having no object is allowed only for an empty or null value, which passes as a null
        // pointer; any other non-object value fails.
        if (!object && !IsEmpty(value) && !IsNull(value)) {
            return std::nullopt;
        }
        // The pointer as the parameter's class sees it (multiple inheritance moves it).
        void* cast = object && wanted ? object->qt_metacast(wanted->className()) : object;
        return QVariant(type, &cast);
    }
    // Empty or null gives a default-constructed value of the target type, for example 0 for int.
    if (IsEmpty(value) || IsNull(value)) {
        return QVariant(type);
    }
    if (value.metaType() == type) {
        return value;
    }
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        // Currency goes through its double and Decimal through its text, which QVariant's own
        // conversion can then handle.
        return ConvertScriptValue(value.value<Currency>().ToDouble(), type);
    }
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        return ConvertScriptValue(value.value<Decimal>().text, type);
    }
    QVariant converted = value;
    // Fails when Qt has no conversion between the types or the value does not parse, and the
    // caller gets none.
    if (!converted.convert(type)) {
        return std::nullopt;
    }
    return converted;
}

} // namespace vevezo
