#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace vevezo {

// A list of objects (held weakly: a deleted object reads as none) as scripts use it.
class ObjectList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    explicit ObjectList(QObject* parent = nullptr);

    int Count() const { return int(items_.size()); }

    Q_INVOKABLE void Clear();
    Q_INVOKABLE int Add(QObject* item);
    Q_INVOKABLE void Insert(int index, QObject* item);
    Q_INVOKABLE int IndexOf(QObject* item) const;
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE void SetItem(int index, QObject* item);
    Q_INVOKABLE QObject* Items(int index) const;
    Q_INVOKABLE void Exchange(int a, int b);

private:
    void CheckIndex(int index, int end) const;

    QList<QPointer<QObject>> items_;
};

} // namespace vevezo
