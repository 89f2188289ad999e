/*
 * Reads, writes and calls published members by filling the argument array that qt_metacall expects
 * and calling it on the object directly. Each value lives in a ValueSlot that holds storage of the
 * member's declared type and hands out the pointer for the array. Script values are converted to
 * that type with ConvertScriptValue before the call, and results go back through ToScriptValue.
 */
#include "script/MetaCall.h"

#include "script/ScriptValues.h"

#include <QObject>
#include <array>

namespace vevezo {

namespace {

// Room for a value of a declared type (a parameter, a property or a return value) and the
// pointer the meta-call takes. A QVariant type is held as the variant itself.
struct ValueSlot {
    QMetaType type;
    QVariant typed;
    QVariant variant;

    // A variant made from a type holds a default value of that type and so provides its storage;
    // void and invalid types get none, leaving Pointer null.
    explicit ValueSlot(QMetaType t = {}) : type(t) {
        if (!IsVariant() && type.isValid() && type != QMetaType::fromType<void>()) {
            typed = QVariant(type);
        }
    }
    bool IsVariant() const { return type == QMetaType::fromType<QVariant>(); }
    void Set(const QVariant& value) { (IsVariant() ? variant : typed) = value; }
    // For a QVariant parameter the meta-call receives the variant itself, not its contents; a null
    // pointer tells it there is nowhere to write.
    void* Pointer() { return IsVariant() ? &variant : (typed.isValid() ? typed.data() : nullptr); }
    // The value as a script sees it.
    QVariant Result() const { return ToScriptValue(IsVariant() ? variant : typed); }
};

} // namespace

QVariant ReadProperty(QObject* object, const QMetaProperty& property) {
    ValueSlot slot(property.metaType());
    int status = -1;
    // The property read array: the value's storage first, then an unused slot and a status int.
    void* argv[] = {slot.Pointer(), nullptr, &status};
    object->qt_metacall(QMetaObject::ReadProperty, property.propertyIndex(), argv);
    return slot.Result();
}

bool WriteProperty(QObject* object, const QMetaProperty& property, const QVariant& value) {
    std::optional<QVariant> converted = ConvertScriptValue(value, property.metaType());
    if (!converted) {
        return false;
    }
    ValueSlot holder(property.metaType());
    holder.Set(*converted);
    int status = -1;
    int flags = 0;
    // Writing adds a flags int after the status.
    void* argv[] = {holder.Pointer(), nullptr, &status, &flags};
    object->qt_metacall(QMetaObject::WriteProperty, property.propertyIndex(), argv);
    return true;
}

std::optional<QVariant> InvokeMethod(QObject* object, const QMetaMethod& method,
                                     const QVariantList& args) {
    constexpr int kMaxArguments = 10;
    // A wrong count gives nothing before any conversion; kMaxArguments also bounds the fixed
    // arrays below.
    if (args.size() != method.parameterCount() || args.size() > kMaxArguments) {
        return std::nullopt;
    }
    // The holders outlive the call because argv points into them.
    std::array<ValueSlot, kMaxArguments> holders;
    std::array<void*, kMaxArguments + 1> argv{};
    for (int i = 0; i < args.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        std::optional<QVariant> converted = ConvertScriptValue(args[i], type);
        if (!converted) {
            return std::nullopt;
        }
        holders[i] = ValueSlot(type);
        holders[i].Set(*converted);
        argv[i + 1] = holders[i].Pointer();
    }
    ValueSlot result(method.returnMetaType());
    // Slot 0 takes the return value; it is null for a void method, which then answers an empty
    // result.
    argv[0] = result.Pointer();
    object->qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
    return result.Result();
}

} // namespace vevezo
