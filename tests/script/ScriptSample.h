#pragma once

#include <QObject>
#include <QVariant>

// An object with members of every kind scripts reach: properties (one read only, one an
// object), methods (one overloaded, one named with a reserved word), an enumeration and a
// named child.
class ScriptSample : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(QString Caption READ Caption)
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
    Q_PROPERTY(QObject* Inner READ Inner)

public:
    enum Orientation { coLeftToRight = 0, coRightToLeft = 1 };
    Q_ENUM(Orientation)

    explicit ScriptSample(QObject* parent = nullptr) : QObject(parent) {
        inner_ = new QObject(this);
        inner_->setObjectName(QStringLiteral("Inner"));
    }

    int Size() const { return size_; }
    void SetSize(int value) { size_ = value; }
    QString Caption() const { return QStringLiteral("样例"); }
    QVariant Value() const { return value_; }
    void SetValue(const QVariant& value) {
        value_ = value;
        ++writes;
    }
    QObject* Inner() const { return inner_; }

    Q_INVOKABLE int Add(int a, int b) const { return a + b; }
    Q_INVOKABLE int Add(int a, int b, int c) const { return a + b + c; }
    Q_INVOKABLE QString end_() const { return QStringLiteral("ended"); }
    Q_INVOKABLE void DropInner() { delete inner_; }

    int writes = 0;

private:
    int size_ = 12;
    QVariant value_;
    QObject* inner_;
};
