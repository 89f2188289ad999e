/*
 * Adapts a string list, an object list and a collection to the script object protocol of
 * EnumerableScriptObject. Each wrapper casts the wrapped object back to its own type and reports
 * Count and Item for enumeration. Each also handles the default member in Invoke and passes every
 * other member, and CollectionScripter also passes assignments, to the base. Indexes arrive as
 * variants: NumberIndex decides whether one is a position or, where a wrapper accepts it, a name.
 * StringsScripter adds AddStr by answering its name in Lookup with a member number of its own.
 */
#include "script/ListScripters.h"

#include "common/Messages.h"
#include "common/VariantType.h"
#include "script/Collection.h"
#include "script/ObjectList.h"
#include "script/ScriptError.h"
#include "script/ScriptValues.h"
#include "script/StringList.h"

namespace vevezo {

namespace {

// An index given as a number (scripts hand numbers as doubles too).
std::optional<int> NumberIndex(const QVariant& index) {
    // Only numeric types count as positions; a string such as "3" falls to default and gives
    // nullopt, so the caller treats it as a name.
    switch (index.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = index.toDouble();
        // A number outside int's range becomes -1 instead of an overflowing conversion, so it
        // names no position: 3e10 gives -1, while 2.7 truncates to 2.
        if (number >= -2147483648.0 && number <= 2147483647.0) {
            return int(number);
        }
        return -1;
    }
    default:
        return std::nullopt;
    }
}

// The number of the write-only AddStr: below the children's numbers and above the published
// members'.
constexpr int kMemberAddStr = kMemberChildren - 1;

// With no index, or an empty or null first one, the default member stands for the whole list
// rather than one entry.
bool NoIndex(const QVariantList& indexes) {
    return indexes.isEmpty() || IsEmpty(indexes[0]) || IsNull(indexes[0]);
}

} // namespace

StringsScripter::StringsScripter(StringList* list, bool owned)
    : EnumerableScriptObject(list, owned) {}

StringList* StringsScripter::List() const {
    return static_cast<StringList*>(Object());
}

int StringsScripter::Count() {
    return List()->Count();
}

QVariant StringsScripter::Item(int index) {
    StringList* list = List();
    return list->EnumObjects() ? ToScriptValue(QVariant::fromValue(list->Objects(index)))
                               : QVariant(list->Strings(index));
}

std::optional<int> StringsScripter::Lookup(const QString& name) {
    // Compared without case, so "addstr" reaches the same member.
    if (name.compare(u"AddStr", Qt::CaseInsensitive) == 0) {
        return kMemberAddStr;
    }
    return EnumerableScriptObject::Lookup(name);
}

QVariant StringsScripter::Invoke(int member, InvokeKind kind, const QVariantList& args) {
    if (member == kMemberAddStr) {
        // AddStr can only be assigned: a read, a call or an assignment with no value raises the
        // write-only error.
        if (kind != InvokeKind::Put || args.isEmpty()) {
            throw ScriptError(
                QString::fromUtf8(msg::ScriptWriteOnly).arg(QStringLiteral("AddStr")));
        }
        // The assigned value comes last in a Put; any index given before it is ignored.
        List()->Append(args.last().toString());
        return {};
    }
    if (member != kMemberDefault) {
        return EnumerableScriptObject::Invoke(member, kind, args);
    }
    StringList* list = List();
    QVariantList indexes = args;
    QVariant value;
    // A Put carries its value as the last argument, so list(2) = "x" arrives as [2, "x"] and
    // becomes indexes [2] and value "x".
    if (kind == InvokeKind::Put && !indexes.isEmpty()) {
        value = indexes.takeLast();
    }
    const std::optional<int> number = NoIndex(indexes) ? std::nullopt : NumberIndex(indexes[0]);
    if (kind == InvokeKind::Put) {
        if (NoIndex(indexes)) {
            // With no index the assignment replaces the whole text.
            list->SetText(value.toString());
        } else if (number) {
            list->SetString(*number, value.toString());
        } else {
            // A non-numeric index is a name: list("key") = "v" sets the value of "key".
            list->SetValues(indexes[0].toString(), value.toString());
        }
        return {};
    }
    if (NoIndex(indexes)) {
        return list->Text();
    }
    if (number) {
        // Item follows EnumObjects, so a numeric read may answer the line's object rather than the
        // line.
        return Item(*number);
    }
    return list->Values(indexes[0].toString());
}

ListScripter::ListScripter(ObjectList* list, bool owned) : EnumerableScriptObject(list, owned) {}

ObjectList* ListScripter::List() const {
    return static_cast<ObjectList*>(Object());
}

int ListScripter::Count() {
    return List()->Count();
}

QVariant ListScripter::Item(int index) {
    return ToScriptValue(QVariant::fromValue(List()->Items(index)));
}

QVariant ListScripter::Invoke(int member, InvokeKind kind, const QVariantList& args) {
    if (member != kMemberDefault) {
        return EnumerableScriptObject::Invoke(member, kind, args);
    }
    ObjectList* list = List();
    const std::optional<int> index = args.isEmpty() ? std::nullopt : NumberIndex(args[0]);
    if (kind == InvokeKind::Put) {
        // Anything but one numeric index and a value is ignored without error; a number outside
        // the list reaches SetItem, whose index check raises.
        if (index && args.size() == 2) {
            list->SetItem(*index, ObjectOf(args[1]));
        }
        return {};
    }
    // Reads with no numeric index or outside the list give the null value rather than raising.
    if (!index || *index < 0 || *index >= list->Count()) {
        return NullValue();
    }
    return Item(*index);
}

CollectionScripter::CollectionScripter(Collection* collection, bool owned)
    : EnumerableScriptObject(collection, owned) {}

Collection* CollectionScripter::Items() const {
    return static_cast<Collection*>(Object());
}

int CollectionScripter::Count() {
    return Items()->Count();
}

QVariant CollectionScripter::Item(int index) {
    return ToScriptValue(QVariant::fromValue(Items()->Items(index)));
}

QVariant CollectionScripter::Invoke(int member, InvokeKind kind, const QVariantList& args) {
    // Assignments to the default member and all other members go to the base.
    if (member != kMemberDefault || kind == InvokeKind::Put) {
        return EnumerableScriptObject::Invoke(member, kind, args);
    }
    Collection* collection = Items();
    if (NoIndex(args)) {
        return NullValue();
    }
    // A numeric index is a position checked against Count; any other index is looked up as a name
    // with Find.
    if (const std::optional<int> index = NumberIndex(args[0])) {
        return *index >= 0 && *index < collection->Count() ? Item(*index) : NullValue();
    }
    QObject* named = collection->Find(args[0].toString());
    return named ? ToScriptValue(QVariant::fromValue(named)) : NullValue();
}

QObject* CollectionScripter::ResolveChild(const QString& name) {
    // "Self", in any case, resolves to the wrapped collection object instead of a child of that
    // name.
    if (name.compare(u"Self", Qt::CaseInsensitive) == 0) {
        return Items();
    }
    return EnumerableScriptObject::ResolveChild(name);
}

} // namespace vevezo
