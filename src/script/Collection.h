#pragma once

#include <QHash>
#include <QList>
#include <QObject>

namespace vevezo {

// A collection that owns items of one class: Add makes a new item of that class (which needs an
// invokable constructor taking no arguments), every item gets an identifier that stays with it,
// and items are found by position, identifier or object name. Subclasses add their own
// published members, which scripts reach on the collection's wrapper.
class Collection : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    Collection(const QMetaObject* itemClass, QObject* owner = nullptr);

    int Count() const { return int(items_.size()); }
    // The item of an object name (ignoring case), or none.
    QObject* Find(const QString& name) const;

    Q_INVOKABLE QObject* Add();
    Q_INVOKABLE QObject* Insert(int index);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE QObject* FindItemID(int id) const;
    Q_INVOKABLE QString GetItemClassName() const;
    Q_INVOKABLE QObject* Owner() const { return parent(); }
    Q_INVOKABLE QObject* Items(int index) const;

private:
    void CheckIndex(int index, int end) const;

    const QMetaObject* itemClass_;
    QList<QObject*> items_;
    QHash<const QObject*, int> ids_;
    int nextId_ = 0;
};

} // namespace vevezo
