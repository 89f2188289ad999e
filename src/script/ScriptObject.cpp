/*
 * Gives scripts late-bound access to a QObject through Qt's meta-object data: each name maps to a
 * member number, and calls are then dispatched by that number. Lookup tries the published members
 * (properties, then script methods, then enumeration keys) and the named children, in an order set
 * by childrenPreferred_. Invoke handles the children, the default member and the enumerator number
 * itself, and hands the rest to InvokePublished. Child lookups are cached in childNames_ and
 * children_, so a child keeps its number for the wrapper's lifetime.
 */
#include "script/ScriptObject.h"

#include "common/Messages.h"
#include "script/MetaCall.h"
#include "script/ScriptError.h"
#include "script/ScripterRegistry.h"

#include <QMetaEnum>

namespace vevezo {

namespace {

// Published members of the generic dispatcher: properties from 1, methods from 500, keys of
// enumerations below -100; every number stays below the children's 1000.
constexpr int kFirstProperty = 1;
constexpr int kFirstMethod = 500;
constexpr int kFirstEnumKey = -100;
// Indexes 0 to 498 are published, so properties get numbers 1 to 499 and methods 500 to 998.
// IsMethod and MemberNames use the same bound.
constexpr int kMaxPublished = 499;

// Reserved words of the script languages that members carry with a trailing "_".
bool IsUnderscoredName(const QString& name) {
    const QString lower = name.toLower();
    return lower == u"end" || lower == u"file" || lower == u"published" || lower == u"array";
}

bool SameName(const QString& a, const QByteArray& b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Methods a script may call: public methods and slots declared below QObject (so that neither
// deleteLater nor the signals are reachable).
bool IsScriptMethod(const QMetaMethod& method) {
    return method.methodIndex() >= QObject::staticMetaObject.methodCount() &&
           method.access() == QMetaMethod::Public &&
           (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot);
}

struct EnumKey {
    QByteArray name;
    int value = 0;
};

// Keys of every enumeration the meta-object reports, inherited ones included, are numbered in one
// flat list. The list is rebuilt on each use.
QList<EnumKey> EnumKeys(const QMetaObject* meta) {
    QList<EnumKey> keys;
    for (int e = 0; e < meta->enumeratorCount(); ++e) {
        const QMetaEnum enumeration = meta->enumerator(e);
        for (int k = 0; k < enumeration.keyCount(); ++k) {
            keys.append({enumeration.key(k), enumeration.value(k)});
        }
    }
    return keys;
}

} // namespace

ScriptObject::ScriptObject(QObject* object, bool owned) : object_(object), owned_(owned) {}

// Only an owned object that still exists is deleted; a borrowed one is left alone.
ScriptObject::~ScriptObject() {
    if (owned_ && object_) {
        delete object_.data();
    }
}

QObject* ScriptObject::Object(const QString& member) const {
    if (!object_) {
        throw ScriptError(QString::fromUtf8(msg::ScriptObjectGone).arg(member));
    }
    return object_.data();
}

std::optional<int> ScriptObject::LookupPublished(const QString& requested) const {
    // E.g. a script asking for "End" looks up "End_", matched ignoring case.
    const QString name = IsUnderscoredName(requested) ? requested + u'_' : requested;
    const QMetaObject* meta = Object(requested)->metaObject();
    // Property indexes include inherited ones, so QObject's objectName (index 0) is member 1.
    for (int p = 0; p < meta->propertyCount() && p < kMaxPublished; ++p) {
        if (SameName(name, meta->property(p).name())) {
            return kFirstProperty + p;
        }
    }
    // Properties are searched first, so a property hides a method of the same name. For overloads
    // the lowest index is answered, and InvokePublished looks onward from it.
    for (int m = 0; m < meta->methodCount() && m < kMaxPublished; ++m) {
        const QMetaMethod method = meta->method(m);
        if (IsScriptMethod(method) && SameName(name, method.name())) {
            return kFirstMethod + m;
        }
    }
    const QList<EnumKey> keys = EnumKeys(meta);
    for (int k = 0; k < keys.size(); ++k) {
        if (SameName(name, keys[k].name)) {
            // E.g. the third key overall (k = 2) becomes member -102.
            return kFirstEnumKey - k;
        }
    }
    return std::nullopt;
}

std::optional<int> ScriptObject::LookupChild(const QString& name) {
    // A name already resolved keeps its number even after the child is deleted; Invoke then
    // reports the child as gone.
    for (int i = 0; i < childNames_.size(); ++i) {
        if (childNames_[i].compare(name, Qt::CaseInsensitive) == 0) {
            return kMemberChildren + i;
        }
    }
    // A newly found child is appended, so the first child found becomes 1000 and the next 1001.
    if (QObject* child = ResolveChild(name)) {
        childNames_.append(name);
        children_.append(child);
        return kMemberChildren + int(children_.size()) - 1;
    }
    return std::nullopt;
}

std::optional<int> ScriptObject::Lookup(const QString& name) {
    // Only with childrenPreferred_ set do "Name" and "Count" try the children first. If that
    // fails, only the published lookup is tried.
    const bool childFirst =
        childrenPreferred_ && (name.compare(u"Name", Qt::CaseInsensitive) == 0 ||
                               name.compare(u"Count", Qt::CaseInsensitive) == 0);
    if (childFirst) {
        if (auto child = LookupChild(name)) {
            return child;
        }
    }
    if (auto published = LookupPublished(name)) {
        return published;
    }
    return childFirst ? std::nullopt : LookupChild(name);
}

QObject* ScriptObject::ResolveChild(const QString& name) {
    for (QObject* child : Object(name)->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            return child;
        }
    }
    return nullptr;
}

bool ScriptObject::IsMethod(int member) const {
    return member >= kFirstMethod && member < kFirstMethod + kMaxPublished;
}

QString ScriptObject::MemberName(int member) const {
    // Enumeration keys and unknown numbers come back as the number itself.
    if (member >= kMemberChildren && member - kMemberChildren < childNames_.size()) {
        return childNames_[member - kMemberChildren];
    }
    // Unlike Object(), this never throws, so it can name members in messages about a gone object.
    if (!object_) {
        return QString::number(member);
    }
    const QMetaObject* meta = object_->metaObject();
    if (member >= kFirstProperty && member - kFirstProperty < meta->propertyCount() &&
        member < kFirstMethod) {
        return QString::fromLatin1(meta->property(member - kFirstProperty).name());
    }
    if (IsMethod(member) && member - kFirstMethod < meta->methodCount()) {
        return QString::fromLatin1(meta->method(member - kFirstMethod).name());
    }
    return QString::number(member);
}

QStringList ScriptObject::MemberNames() const {
    QStringList names;
    // Only properties and methods are listed, not enumeration keys or children. Overloads, and a
    // method named like an earlier entry, appear once.
    const QMetaObject* meta = Object()->metaObject();
    for (int p = 0; p < meta->propertyCount() && p < kMaxPublished; ++p) {
        names.append(QString::fromLatin1(meta->property(p).name()));
    }
    for (int m = 0; m < meta->methodCount() && m < kMaxPublished; ++m) {
        const QMetaMethod method = meta->method(m);
        const QString name = QString::fromLatin1(method.name());
        if (IsScriptMethod(method) && !names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

QVariant ScriptObject::InvokePublished(int member, InvokeKind kind, const QVariantList& args) {
    const QString name = MemberName(member);
    // Raises the object-gone error, naming the member, before any member is touched.
    QObject* object = Object(name);
    const QMetaObject* meta = object->metaObject();
    if (member <= kFirstEnumKey) {
        const QList<EnumKey> keys = EnumKeys(meta);
        const int k = kFirstEnumKey - member;
        // Enumeration keys are read only. A Put, or a number past the current key list, is
        // reported as no such member.
        if (k >= keys.size() || kind == InvokeKind::Put) {
            throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
        }
        return keys[k].value;
    }
    if (member >= kFirstProperty && member < kFirstMethod) {
        const QMetaProperty property = meta->property(member - kFirstProperty);
        if (!property.isValid()) {
            throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
        }
        if (kind == InvokeKind::Put) {
            // Put passes the value as the last argument. A read-only property, or a Put with
            // nothing to write, raises the read-only error.
            if (!property.isWritable() || args.isEmpty()) {
                throw ScriptError(QString::fromUtf8(msg::ScriptReadOnly).arg(name));
            }
            if (!WriteProperty(object, property, args.last())) {
                throw ScriptError(QString::fromUtf8(msg::ScriptBadArguments).arg(name));
            }
            return {};
        }
        if (!property.isReadable()) {
            throw ScriptError(QString::fromUtf8(msg::ScriptWriteOnly).arg(name));
        }
        const QVariant value = ReadProperty(object, property);
        // A plain read returns the value. With arguments, e.g. Items(2), the value must be a
        // wrapped object, and the arguments go to its default member.
        if (args.isEmpty()) {
            return value;
        }
        // An indexed read of a property: the index goes to the value's default member.
        if (value.metaType() == QMetaType::fromType<ScriptObjectPtr>()) {
            return value.value<ScriptObjectPtr>()->Invoke(kMemberDefault, InvokeKind::Get, args);
        }
        throw ScriptError(QString::fromUtf8(msg::ScriptBadArguments).arg(name));
    }
    if (IsMethod(member) && kind != InvokeKind::Put) {
        const QByteArray methodName = meta->method(member - kFirstMethod).name();
        bool named = false;
        // Scans upward from the looked-up index for script methods of the same name. Only those
        // with exactly as many parameters as arguments are tried, and an empty answer from
        // InvokeMethod moves on to the next.
        for (int m = member - kFirstMethod; m < meta->methodCount(); ++m) {
            const QMetaMethod method = meta->method(m);
            if (!IsScriptMethod(method) || method.name() != methodName) {
                continue;
            }
            named = true;
            if (method.parameterCount() != args.size()) {
                continue;
            }
            if (std::optional<QVariant> result = InvokeMethod(object, method, args)) {
                return *result;
            }
        }
        // A name whose overloads all refused the arguments is a bad-arguments error. A Put on a
        // method, or any other number, falls through to no such member.
        if (named) {
            throw ScriptError(QString::fromUtf8(msg::ScriptBadArguments).arg(name));
        }
    }
    throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
}

QVariant ScriptObject::Invoke(int member, InvokeKind kind, const QVariantList& args) {
    // Children are read-only object values, each returned wrapped. A deleted child raises the
    // object-gone error.
    if (member >= kMemberChildren) {
        const int position = member - kMemberChildren;
        if (position >= children_.size() || kind == InvokeKind::Put) {
            throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(MemberName(member)));
        }
        QObject* child = children_[position].data();
        if (!child) {
            throw ScriptError(QString::fromUtf8(msg::ScriptObjectGone).arg(MemberName(member)));
        }
        return QVariant::fromValue(ScriptObjectFor(child));
    }
    if (member == kMemberDefault) {
        // Called first so that a gone object reports that, rather than not-callable.
        Object();
        throw ScriptError(QString::fromUtf8(msg::ScriptNotCallable));
    }
    if (member == kMemberNewEnum) {
        throw ScriptError(QString::fromUtf8(msg::ScriptNotEnumerable));
    }
    return InvokePublished(member, kind, args);
}

ScriptObjectPtr ScriptObject::NewEnum() {
    Object();
    throw ScriptError(QString::fromUtf8(msg::ScriptNotEnumerable));
}

QVariant ScriptObject::Get(const QString& name, const QVariantList& args) {
    const std::optional<int> member = Lookup(name);
    if (!member) {
        throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
    }
    return Invoke(*member, InvokeKind::Get, args);
}

void ScriptObject::Put(const QString& name, const QVariant& value) {
    const std::optional<int> member = Lookup(name);
    if (!member) {
        throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
    }
    // The value is wrapped as the single argument, which InvokePublished takes as args.last().
    Invoke(*member, InvokeKind::Put, {value});
}

QVariant ScriptObject::Call(const QString& name, const QVariantList& args) {
    const std::optional<int> member = Lookup(name);
    if (!member) {
        throw ScriptError(QString::fromUtf8(msg::ScriptNoSuchMember).arg(name));
    }
    return Invoke(*member, InvokeKind::Call, args);
}

} // namespace vevezo
