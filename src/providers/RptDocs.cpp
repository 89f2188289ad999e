/*
 * Keeps the report providers of one set as shared pointers in list order. Each provider is told
 * its owner when inserted, so it can fall back to this collection's shared sources. Lookups return
 * null for an index out of range, -1 for an unknown pointer, and for an ID the first provider with
 * that process-wide number.
 */
#include "providers/RptDocs.h"

namespace vevezo {

TRptDocs::TRptDocs(QObject* parent) : IRptProviders(parent) {}

TRptDocs::~TRptDocs() = default;

TRptDoc* TRptDocs::Insert(int index) {
    auto provider = std::make_shared<TRptDoc>();
    provider->SetOwner(this);
    // An index equal to Count appends too, so Insert(Count()) and Insert(-1) both place the
    // provider last.
    if (index < 0 || index >= Count()) {
        items_.append(provider);
    } else {
        items_.insert(index, provider);
    }
    return provider.get();
}

void TRptDocs::Clear() {
    items_.clear();
}

void TRptDocs::Delete(int index) {
    if (index >= 0 && index < Count()) {
        items_.removeAt(index);
    }
}

TRptDoc* TRptDocs::Items(int index) const {
    return Item(index).get();
}

RptDocPtr TRptDocs::Item(int index) const {
    return index >= 0 && index < Count() ? items_[index] : nullptr;
}

void TRptDocs::SetItems(int index, IRptProvider* provider) {
    if (TRptDoc* item = Items(index)) {
        item->AssignFrom(provider);
    }
}

int TRptDocs::IndexOfProvider(IRptProvider* provider) const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[i].get() == provider) {
            return i;
        }
    }
    return -1;
}

TRptDoc* TRptDocs::ProviderByID(int id) const {
    for (const RptDocPtr& item : items_) {
        if (item->ID() == id) {
            return item.get();
        }
    }
    return nullptr;
}

void TRptDocs::SetSingleDataSources(int value) {
    if ((value != 0) == (single_ != 0)) {
        return;
    }
    // A non-zero value is stored as given, so 2 reads back as 2; every current provider is pointed
    // at the one new collection.
    if (value != 0) {
        sources_ = std::make_shared<TRptDSOs>();
        single_ = value;
        for (const RptDocPtr& item : items_) {
            item->SetDataSources(sources_);
        }
    } else {
        single_ = 0;
    }
}

} // namespace vevezo
