/*
 * Owns script-visible items made from one metaobject and keeps them in order. Each item gets a
 * number from a counter that only rises, so a deleted item's number is not handed out again. Index
 * checks raise ScriptError, which scripts see.
 */
#include "script/Collection.h"

#include "common/Messages.h"
#include "script/ScriptError.h"

namespace vevezo {

Collection::Collection(const QMetaObject* itemClass, QObject* owner)
    : QObject(owner), itemClass_(itemClass) {}

void Collection::CheckIndex(int index, int end) const {
    if (index < 0 || index >= end) {
        throw ScriptError(QString::fromUtf8(msg::ScriptIndexOutOfRange).arg(index));
    }
}

QObject* Collection::Find(const QString& name) const {
    for (QObject* item : items_) {
        if (item->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return nullptr;
}

QObject* Collection::Add() {
    return Insert(Count());
}

QObject* Collection::Insert(int index) {
    // The end is Count()+1 so that index Count() appends; with 3 items, indexes 0 to 3 are
    // accepted.
    CheckIndex(index, Count() + 1);
    QObject* item = itemClass_->newInstance();
    if (!item) {
        throw ScriptError(
            QString::fromUtf8(msg::ScriptClassUnknown).arg(QLatin1String(itemClass_->className())));
    }
    item->setParent(this);
    items_.insert(index, item);
    // The first item gets 0; ids_ maps each object to its number so FindItemID can scan items_ and
    // look each one up.
    ids_.insert(item, nextId_++);
    return item;
}

void Collection::Clear() {
    while (!items_.isEmpty()) {
        Delete(Count() - 1);
    }
}

void Collection::Delete(int index) {
    CheckIndex(index, Count());
    QObject* item = items_.takeAt(index);
    ids_.remove(item);
    // The explicit delete also takes the item out of this parent's children.
    delete item;
}

QObject* Collection::FindItemID(int id) const {
    for (QObject* item : items_) {
        if (ids_.value(item, -1) == id) {
            return item;
        }
    }
    return nullptr;
}

QString Collection::GetItemClassName() const {
    return QString::fromLatin1(itemClass_->className());
}

QObject* Collection::Items(int index) const {
    CheckIndex(index, Count());
    return items_[index];
}

} // namespace vevezo
