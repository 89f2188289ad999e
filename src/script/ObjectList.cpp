/*
 * Keeps a list of QPointer-held objects for scripts. Each indexed member checks its index through
 * CheckIndex, which raises a ScriptError naming the index when it lies outside.
 */
#include "script/ObjectList.h"

#include "common/Messages.h"
#include "script/ScriptError.h"

namespace vevezo {

ObjectList::ObjectList(QObject* parent) : QObject(parent) {}

// end is exclusive; Insert passes Count() + 1, so with 3 items index 3 is valid for Insert but not
// for Delete.
void ObjectList::CheckIndex(int index, int end) const {
    if (index < 0 || index >= end) {
        throw ScriptError(QString::fromUtf8(msg::ScriptIndexOutOfRange).arg(index));
    }
}

void ObjectList::Clear() {
    items_.clear();
}

int ObjectList::Add(QObject* item) {
    items_.append(item);
    return Count() - 1;
}

void ObjectList::Insert(int index, QObject* item) {
    CheckIndex(index, Count() + 1);
    items_.insert(index, item);
}

int ObjectList::IndexOf(QObject* item) const {
    for (int i = 0; i < Count(); ++i) {
        // A deleted object reads as null, so IndexOf(nullptr) finds the first such entry or the
        // first added as null.
        if (items_[i].data() == item) {
            return i;
        }
    }
    return -1;
}

void ObjectList::Delete(int index) {
    CheckIndex(index, Count());
    items_.removeAt(index);
}

void ObjectList::SetItem(int index, QObject* item) {
    CheckIndex(index, Count());
    items_[index] = item;
}

QObject* ObjectList::Items(int index) const {
    CheckIndex(index, Count());
    return items_[index].data();
}

void ObjectList::Exchange(int a, int b) {
    CheckIndex(a, Count());
    CheckIndex(b, Count());
    items_.swapItemsAt(a, b);
}

} // namespace vevezo
