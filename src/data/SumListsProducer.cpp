/*
 * Computes sums and counts of named fields over a data set, either a record set or the RowData
 * rows of an XML packet. GetValue registers each (operation, field) pair the first time it is
 * asked for. When asked to compute, it runs one pass that fills every pending item at once. The
 * base class holds the items, their computed flags and the computing flag. The subclasses supply
 * the data, decide which fields can be summed and walk the rows. Giving a producer different data
 * resets every item, so the next request computes it again.
 */
#include "data/SumListsProducer.h"

#include "common/VariantType.h"
#include "data/PacketText.h"
#include "data/ValueCompare.h"

namespace vevezo {

// Numbers count as they are, and strings count when their trimmed text reads as a number, so "
// 12.5 " adds 12.5. Anything else adds 0, including text that does not read as a number.
double SumValueOf(const QVariant& value) {
    if (const auto number = NumberOf(value)) {
        return *number;
    }
    if (VarTypeOf(value) != varOleStr) {
        return 0;
    }
    return NumberFromText(value.toString().trimmed()).value_or(0);
}

double TCustomSumListsProducer::GetValue(const QString& name, int operation, bool compute) {
    if (!HasData() || !Aggregatable(name)) {
        return 0;
    }
    // An unknown pair is added with value 0 and not computed, so it joins the next pass. A call
    // with compute false only registers it and returns the current value.
    TSumItem* item = items_.Find(operation, name);
    if (!item) {
        item = &items_.Add(operation, name);
    }
    // One pass fills all pending items, so items registered earlier without compute get their
    // values here as well.
    if (compute && !item->computed) {
        Compute();
    }
    return item->value;
}

void TCustomSumListsProducer::Reset(bool all) {
    for (TSumItem& item : items_.Items()) {
        // Reset(false) zeroes only the items not yet computed and keeps finished totals.
        // Reset(true) zeroes every item and marks it pending again.
        if (all || !item.computed) {
            item.value = 0;
            if (all) {
                item.computed = false;
            }
        }
    }
}

void TCustomSumListsProducer::Assign(const TCustomSumListsProducer& other) {
    items_ = other.items_;
    TakeData(other);
}

void TCustomSumListsProducer::Compute() {
    if (!Walkable()) {
        return;
    }
    computing_ = true;
    // Zeroing the pending items first keeps a repeated pass from adding onto values left by an
    // earlier one.
    Reset(false);
    std::vector<TSumItem*> pending;
    bool named = false;
    for (TSumItem& item : items_.Items()) {
        if (!item.computed) {
            pending.push_back(&item);
            named = named || !item.FieldName.isEmpty();
        }
    }
    // The walk runs only when some pending item names a field. If every pending item is unnamed,
    // nothing is walked and those items stay pending.
    if (named) {
        try {
            Walk(pending);
        } catch (...) {
            // The flag is cleared before the error passes on. No item is marked computed, so a
            // later request walks again.
            computing_ = false;
            throw;
        }
        // Every named item is marked, including ones computed earlier, while unnamed items stay
        // pending.
        for (TSumItem& item : items_.Items()) {
            if (!item.FieldName.isEmpty()) {
                item.computed = true;
            }
        }
    }
    computing_ = false;
}

// --- record sets ---------------------------------------------------------------------------------

void TRSSumListsProducer::SetData(const RecordsetPtr& data) {
    // Giving the same data again keeps the totals; new data invalidates all of them.
    if (data != data_) {
        Reset(true);
        data_ = data;
    }
}

void TRSSumListsProducer::TakeData(const TCustomSumListsProducer& other) {
    if (const auto* rs = dynamic_cast<const TRSSumListsProducer*>(&other)) {
        SetData(rs->data_);
    }
}

bool TRSSumListsProducer::Aggregatable(const QString& name) const {
    const int column = data_->FieldIndex(name);
    // Chapter columns hold child record sets rather than values, so they are not aggregated.
    return column >= 0 && data_->Field(column).type != adChapter;
}

bool TRSSumListsProducer::Walkable() const {
    // A set that is both BOF and EOF has no rows, so neither it nor a closed set is walked.
    return data_->IsOpen() && !(data_->IsBOF() && data_->IsEOF());
}

void TRSSumListsProducer::Walk(const std::vector<TSumItem*>& pending) {
    Recordset& rs = *data_;
    std::vector<int> columns;
    for (const TSumItem* item : pending) {
        // Each pending item's column index is fixed before the walk. Counts and sums over names
        // the set lacks get -1 and add nothing.
        columns.push_back(item->GroupOperation == rptAggSum && !item->FieldName.isEmpty()
                              ? rs.FieldIndex(item->FieldName)
                              : -1);
    }
    QVariant bookmark;
    // The current row is remembered only when there is one and the set supports bookmarks. It is
    // restored after the walk, on success and on failure, so the caller's position is kept.
    if (!rs.IsBOF() && !rs.IsEOF() && rs.Supports(adBookmark)) {
        bookmark = rs.Bookmark();
    }
    const auto restore = [&] {
        if (bookmark.isValid()) {
            rs.SetBookmark(bookmark);
        }
    };
    try {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            for (size_t i = 0; i < pending.size(); ++i) {
                if (pending[i]->GroupOperation == rptAggCount) {
                    pending[i]->value += 1;
                } else if (columns[i] >= 0) {
                    pending[i]->value += SumValueOf(rs.Value(columns[i]));
                }
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// --- packets -------------------------------------------------------------------------------------

void TXmlDBSumListsProducer::SetData(xml::Node data) {
    if (data != data_) {
        Reset(true);
        data_ = data;
    }
}

void TXmlDBSumListsProducer::TakeData(const TCustomSumListsProducer& other) {
    if (const auto* packet = dynamic_cast<const TXmlDBSumListsProducer*>(&other)) {
        SetData(packet->data_);
    }
}

void TXmlDBSumListsProducer::Walk(const std::vector<TSumItem*>& pending) {
    const xml::Node rows = xml::Child(data_, "RowData");
    for (xml::Node row = rows.first_child(); row; row = row.next_sibling()) {
        // Rows without attributes are skipped and are not counted.
        if (!xml::HasAttributes(row)) {
            continue;
        }
        for (TSumItem* item : pending) {
            if (item->GroupOperation == rptAggCount) {
                item->value += 1;
            } else if (!item->FieldName.isEmpty()) {
                // Field names match attributes without regard to letter case. A row lacking the
                // attribute adds nothing to a sum but still counts.
                if (const auto text = xml::AttrNoCase(row, item->FieldName)) {
                    item->value += SumValueOf(*text);
                }
            }
        }
    }
}

} // namespace vevezo
