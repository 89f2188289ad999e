#pragma once

#include "script/ScriptEnumerator.h"

namespace vevezo {

class Collection;
class ObjectList;
class StringList;

// The wrapper of a string list: enumerates its lines (or, with bEnumObject, their objects); its
// default member with no index is the whole text, with a number the line there and with any
// other index the value of that name. AddStr, write only, appends a line.
class StringsScripter : public EnumerableScriptObject {
public:
    StringsScripter(StringList* list, bool owned);
    int Count() override;
    QVariant Item(int index) override;
    std::optional<int> Lookup(const QString& name) override;
    QVariant Invoke(int member, InvokeKind kind, const QVariantList& args) override;

private:
    StringList* List() const;
};

// The wrapper of an object list: enumerates its objects; its default member with a number is
// the object there (none when there is none).
class ListScripter : public EnumerableScriptObject {
public:
    ListScripter(ObjectList* list, bool owned);
    int Count() override;
    QVariant Item(int index) override;
    QVariant Invoke(int member, InvokeKind kind, const QVariantList& args) override;

private:
    ObjectList* List() const;
};

// The wrapper of a collection: enumerates its items; its default member with a number is the
// item there and with a text the item of that name (none when there is none); the child "Self"
// is the collection itself.
class CollectionScripter : public EnumerableScriptObject {
public:
    CollectionScripter(Collection* collection, bool owned);
    int Count() override;
    QVariant Item(int index) override;
    QVariant Invoke(int member, InvokeKind kind, const QVariantList& args) override;

protected:
    QObject* ResolveChild(const QString& name) override;

private:
    Collection* Items() const;
};

} // namespace vevezo
