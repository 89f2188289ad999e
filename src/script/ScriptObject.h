#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace vevezo {

class ScriptObject;
using ScriptObjectPtr = std::shared_ptr<ScriptObject>;

// How a member is reached: read (with index arguments for indexed members), written (the value
// is the last argument) or called.
enum class InvokeKind { Get, Put, Call };

// Member numbers every scriptable object shares.
inline constexpr int kMemberDefault = 0;     // the default (indexed) member, reached without a name
inline constexpr int kMemberNewEnum = -4;    // the enumerator of the object's items
inline constexpr int kMemberChildren = 1000; // named children: 1000 + position in the child list

// A late-bound view of one object for scripts. Members are found by name, ignoring case, and
// then read, written or called by number. The published members are the object's Qt properties,
// its invokable methods and slots, and the keys of its enumerations (read only); the four names
// "end", "file", "published" and "array" reach members that carry them with a trailing "_";
// objects may expose named children. The object is held weakly: once it is gone, every use
// raises a script error. An owned object is deleted with its wrapper.
class ScriptObject : public std::enable_shared_from_this<ScriptObject> {
public:
    ScriptObject(QObject* object, bool owned);
    virtual ~ScriptObject();
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;

    // The wrapped object, or a script error naming `member` when it is gone.
    QObject* Object(const QString& member = QString()) const;
    bool Alive() const { return !object_.isNull(); }

    // The number of a member, or none when the object does not know the name.
    virtual std::optional<int> Lookup(const QString& name);
    // Reads, writes or calls a member by number. Object values come back wrapped.
    virtual QVariant Invoke(int member, InvokeKind kind, const QVariantList& args);
    // True when the member is a method (scripts reach it as a function).
    bool IsMethod(int member) const;
    // The names of the published members, for listing.
    virtual QStringList MemberNames() const;
    // A new enumerator (ScriptEnumerator.h) over the object's items, wrapped; a script error
    // when the object has no items.
    virtual ScriptObjectPtr NewEnum();

    // By name: a script error when the name is unknown.
    QVariant Get(const QString& name, const QVariantList& args = {});
    void Put(const QString& name, const QVariant& value);
    QVariant Call(const QString& name, const QVariantList& args = {});

protected:
    // Finds a named child when the published members do not know the name. By default: a
    // direct child object of that object name, ignoring case.
    virtual QObject* ResolveChild(const QString& name);
    // Whether "Name" and "Count" are looked for among the children first.
    void SetChildrenPreferred(bool preferred) { childrenPreferred_ = preferred; }
    // The generic members of the wrapped object (no children, no default member).
    std::optional<int> LookupPublished(const QString& name) const;
    QVariant InvokePublished(int member, InvokeKind kind, const QVariantList& args);
    // The name of a member number, for messages.
    QString MemberName(int member) const;

private:
    std::optional<int> LookupChild(const QString& name);

    QPointer<QObject> object_;
    bool owned_;
    bool childrenPreferred_ = false;
    QStringList childNames_;
    QList<QPointer<QObject>> children_;
};

} // namespace vevezo

Q_DECLARE_METATYPE(vevezo::ScriptObjectPtr)
