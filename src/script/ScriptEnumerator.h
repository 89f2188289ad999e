#pragma once

#include "script/ScriptObject.h"

#include <QObject>
#include <QVariantList>

namespace vevezo {

// A script object with items reached by position: enumerable (member -4) and with a default
// indexed member that subclasses define.
class EnumerableScriptObject : public ScriptObject {
public:
    using ScriptObject::ScriptObject;
    virtual int Count() = 0;
    // The item at a position below Count, as a script value.
    virtual QVariant Item(int index) = 0;

    std::optional<int> Lookup(const QString& name) override;
    QVariant Invoke(int member, InvokeKind kind, const QVariantList& args) override;
    ScriptObjectPtr NewEnum() override;
};

// Walks the items of an enumerable script object from the first on, as the variant enumerator of
// automation does. Scripts reach it as an object with Next, Skip, Reset and Clone.
class ScriptEnumerator : public QObject {
    Q_OBJECT
public:
    explicit ScriptEnumerator(std::shared_ptr<EnumerableScriptObject> items, int position = 0);

    // The next items, at most `count` of them; fewer (none) at the end. Only one item is handed
    // out at a time: a larger count is a script error.
    Q_INVOKABLE QVariantList Next(int count = 1);
    // Advances up to `count` items; false when the end came first.
    Q_INVOKABLE bool Skip(int count);
    Q_INVOKABLE void Reset();
    // An enumerator over the same items at the same position.
    Q_INVOKABLE QVariant Clone() const;
    // True when no item is left.
    Q_INVOKABLE bool AtEnd() const;

private:
    std::shared_ptr<EnumerableScriptObject> items_;
    int position_;
};

} // namespace vevezo
