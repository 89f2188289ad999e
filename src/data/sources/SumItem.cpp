/*
 * Finds and appends cached aggregates. Find scans in order, and Add returns a reference that stays
 * valid because a deque never moves existing items.
 */
#include "data/sources/SumItem.h"

namespace vevezo {

TSumItem* TSumCollection::Find(EnumRptAggType operation, const QString& name) {
    for (TSumItem& item : items_) {
        if (item.GroupOperation == operation && item.FieldName == name) {
            return &item;
        }
    }
    return nullptr;
}

TSumItem& TSumCollection::Add(EnumRptAggType operation, const QString& name) {
    // A new item starts uncomputed with an empty total.
    items_.push_back(TSumItem{operation, name, false, {}});
    return items_.back();
}

} // namespace vevezo
