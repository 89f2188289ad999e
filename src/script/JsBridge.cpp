/*
 * Gives each scriptable object of a run a numbered handle and converts values between the engine
 * and the host's variants. ToJs turns an object into the prelude's proxy by calling wrap with its
 * handle. FromJs recognizes a proxy by calling unwrap and maps the number it gets back to the
 * object. The Q_INVOKABLE methods are what the proxies' traps call. Each one runs inside Guarded,
 * so a host failure surfaces in the script as a thrown error. SetPrelude must come before any
 * object crosses, because both conversions call the prelude's functions.
 */
#include "script/JsBridge.h"

#include "common/Error.h"
#include "common/VariantType.h"
#include "script/ScriptClasses.h"
#include "script/ScriptError.h"
#include "script/ScripterRegistry.h"

#include <QDateTime>
#include <QJSEngine>

namespace vevezo {

namespace {

// Arrays a script hands over are capped, so that a hostile length cannot exhaust memory.
constexpr quint32 kMaxArrayItems = 1u << 20;
// Nesting of arrays inside arrays, likewise.
constexpr int kMaxArrayDepth = 64;

} // namespace

// The engine is held by reference, so it must outlive the bridge.
JsBridge::JsBridge(QJSEngine& engine) : engine_(engine) {}

// Until this is called, wrap_ and unwrap_ are empty, and neither an object nor a non-primitive
// script value can cross.
void JsBridge::SetPrelude(const QJSValue& wrap, const QJSValue& unwrap) {
    wrap_ = wrap;
    unwrap_ = unwrap;
}

// The prelude reads this as bridge.notEnumerable when Enumerator gets a value that is neither an
// array nor a proxy.
QString JsBridge::NotEnumerable() {
    return QString::fromUtf8(msg::ScriptNotEnumerable);
}

QString JsBridge::NotAnArray() {
    return QString::fromUtf8(msg::ScriptNotAnArray);
}

// Handles are indices into objects_, given in order of first sight: the first object gets 0, the
// next 1. A pointer seen before gets its old handle back, so the prelude returns the same proxy
// for it and identity comparisons in the script hold. objects_ keeps every object alive for as
// long as the bridge lives.
int JsBridge::HandleOf(const ScriptObjectPtr& object) {
    const auto known = handles_.constFind(object.get());
    if (known != handles_.constEnd()) {
        return *known;
    }
    objects_.append(object);
    const int handle = int(objects_.size()) - 1;
    handles_.insert(object.get(), handle);
    return handle;
}

// The handle comes from script-side calls, so a number out of range raises ScriptError, which
// Guarded turns into a thrown script error.
ScriptObjectPtr JsBridge::ObjectAt(int handle) const {
    if (handle < 0 || handle >= objects_.size()) {
        throw ScriptError(QString::fromUtf8(msg::ScriptNotCallable));
    }
    return objects_[handle];
}

// Currency and Decimal cross as double, so digits beyond double precision are lost; lists are
// converted item by item.
QJSValue JsBridge::ToJs(const QVariant& value) {
    if (IsEmpty(value)) {
        return QJSValue(QJSValue::UndefinedValue);
    }
    if (IsNull(value)) {
        return QJSValue(QJSValue::NullValue);
    }
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<ScriptObjectPtr>()) {
        const ScriptObjectPtr object = value.value<ScriptObjectPtr>();
        return object ? wrap_.call({HandleOf(object)}) : QJSValue(QJSValue::NullValue);
    }
    if (type == QMetaType::fromType<Currency>()) {
        return value.value<Currency>().ToDouble();
    }
    if (type == QMetaType::fromType<Decimal>()) {
        return value.value<Decimal>().ToDouble();
    }
    if (type == QMetaType::fromType<QVariantList>()) {
        const QVariantList items = value.toList();
        QJSValue array = engine_.newArray(quint32(items.size()));
        for (int i = 0; i < items.size(); ++i) {
            array.setProperty(quint32(i), ToJs(items[i]));
        }
        return array;
    }
    // The small integer types cross as int. UInt and the 64-bit types cross as double, so a 64-bit
    // value above 2^53 loses precision. A QDate crosses as a date-time.
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return value.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return engine_.toScriptValue(value.toDateTime());
    default:
        return engine_.toScriptValue(value);
    }
}

// Primitives are tested first. A proxy is recognized through unwrap before the array test runs.
// Any value left over comes back as its string form.
QVariant JsBridge::FromJs(const QJSValue& value) {
    struct Converter {
        JsBridge& bridge;
        QVariant operator()(const QJSValue& v, int depth) const {
            if (v.isUndefined()) {
                return {};
            }
            if (v.isNull()) {
                return NullValue();
            }
            if (v.isBool()) {
                return v.toBool();
            }
            // Whole numbers in the int32 range come back as int: 3.0 becomes int 3, while
            // 2147483648, 2.5, NaN and Infinity stay double.
            if (v.isNumber()) {
                const double number = v.toNumber();
                if (number == std::trunc(number) && number >= -2147483648.0 &&
                    number <= 2147483647.0) {
                    return int(number);
                }
                return number;
            }
            if (v.isString()) {
                return v.toString();
            }
            if (v.isDate()) {
                return v.toDateTime();
            }
            const QJSValue handle = bridge.unwrap_.call({v});
            if (handle.isNumber()) {
                return QVariant::fromValue(bridge.ObjectAt(handle.toInt()));
            }
            // Arrays nested deeper than 64 levels fall through to their string form. A length
            // above 1048576 raises ScriptError before anything is reserved. A hole reads as
            // undefined and becomes an empty variant.
            if (v.isArray() && depth < kMaxArrayDepth) {
                const quint32 length = v.property(QStringLiteral("length")).toUInt();
                if (length > kMaxArrayItems) {
                    throw ScriptError(QString::fromUtf8(msg::ScriptIndexOutOfRange).arg(length));
                }
                QVariantList items;
                items.reserve(length);
                for (quint32 i = 0; i < length; ++i) {
                    items.append((*this)(v.property(i), depth + 1));
                }
                return items;
            }
            return v.toString();
        }
    };
    return Converter{*this}(value, 0);
}

QVariantList JsBridge::ArgumentsOf(const QJSValue& args) {
    const QVariant list = FromJs(args);
    return list.toList();
}

// Only Error and std::exception are caught; any other exception type propagates. After a catch,
// the undefined returned here is ignored, because the engine raises its pending error once the
// invokable returns.
template <typename Step> QJSValue JsBridge::Guarded(Step step) {
    try {
        return step();
    } catch (const Error& error) {
        engine_.throwError(error.text());
    } catch (const std::exception& error) {
        engine_.throwError(QString::fromLocal8Bit(error.what()));
    }
    return QJSValue(QJSValue::UndefinedValue);
}

// On a bad handle or a failing Lookup, the answer stays KindNone and the error is thrown into the
// script.
int JsBridge::kind(int handle, const QString& name) {
    int answer = KindNone;
    Guarded([&] {
        const ScriptObjectPtr object = ObjectAt(handle);
        if (const std::optional<int> member = object->Lookup(name)) {
            answer = object->IsMethod(*member) ? KindMethod : KindProperty;
        }
        return QJSValue();
    });
    return answer;
}

QJSValue JsBridge::get(int handle, const QString& name) {
    return Guarded([&] { return ToJs(ObjectAt(handle)->Get(name)); });
}

void JsBridge::put(int handle, const QString& name, const QJSValue& value) {
    Guarded([&] {
        ObjectAt(handle)->Put(name, FromJs(value));
        return QJSValue();
    });
}

QJSValue JsBridge::call(int handle, const QString& name, const QJSValue& args) {
    return Guarded([&] { return ToJs(ObjectAt(handle)->Call(name, ArgumentsOf(args))); });
}

// The proxy's apply and construct traps reach the default member here as a read, and so do
// toPrimitive, toString and valueOf; putDefault below writes it instead.
QJSValue JsBridge::callDefault(int handle, const QJSValue& args) {
    return Guarded([&] {
        return ToJs(ObjectAt(handle)->Invoke(kMemberDefault, InvokeKind::Get, ArgumentsOf(args)));
    });
}

QJSValue JsBridge::putDefault(int handle, const QJSValue& args) {
    return Guarded([&] {
        ObjectAt(handle)->Invoke(kMemberDefault, InvokeKind::Put, ArgumentsOf(args));
        return QJSValue();
    });
}

// The enumerator itself crosses as a proxy; the prelude walks it with Next(1) and Reset.
QJSValue JsBridge::newEnum(int handle) {
    return Guarded([&] { return ToJs(QVariant::fromValue(ObjectAt(handle)->NewEnum())); });
}

// A failure in CreateScriptClass becomes a script error. On success, the unique_ptr releases its
// object to ScriptObjectFor.
QJSValue JsBridge::create(const QString& progId) {
    return Guarded([&] {
        std::unique_ptr<QObject> object = CreateScriptClass(progId);
        return ToJs(QVariant::fromValue(ScriptObjectFor(object.release(), true)));
    });
}

// If the object cannot be reached, the answer is an empty list and an error is thrown into the
// script.
QStringList JsBridge::keys(int handle) {
    QStringList names;
    Guarded([&] {
        names = ObjectAt(handle)->MemberNames();
        return QJSValue();
    });
    return names;
}

} // namespace vevezo
