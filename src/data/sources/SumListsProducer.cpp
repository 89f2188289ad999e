/*
 * Computes and caches column sums and counts. GetValue records each aggregate asked for, and
 * Compute zeroes the pending ones and has the subclass Walk the records once, adding each readable
 * value through SumValueOf. The record-set producer reads fields by index and returns to its
 * bookmark afterwards. The packet producer reads attributes of the RowData (or chapter) rows.
 * Setting different data resets every item, so cached totals belong only to the data they came
 * from.
 */
#include "data/sources/SumListsProducer.h"

#include "common/FormatSettings.h"
#include "common/ScopeGuard.h"
#include "common/VariantType.h"
#include "data/packets/PacketIndex.h"
#include "xml/XmlNames.h"

namespace vevezo {

std::optional<DecimalNumber> SumValueOf(const QVariant& value) {
    if (auto number = DecimalNumber::FromValue(value)) {
        return number;
    }
    switch (VarTypeOf(value)) {
    case varBoolean:
        // True adds -1 and false 0, so a sum over a boolean column is minus the number of true
        // records.
        return DecimalNumber::FromInt64(value.toBool() ? -1 : 0);
    case varOleStr: {
        const QString text = value.toString().trimmed();
        if (auto number = DecimalNumber::FromText(text)) {
            return number;
        }
        // Text that does not read with "." is tried again with the user's decimal separator, so
        // "1,5" adds 1.5 where that separator is a comma.
        return DecimalNumber::FromText(text, UserFormatSettings().decimalSeparator);
    }
    default:
        return std::nullopt;
    }
}

double TCustomSumListsProducer::GetValue(const QString& name, EnumRptAggType operation,
                                         bool compute) {
    // Returning here records no item, so a column without data, or one the record set does not
    // aggregate, never causes a walk.
    if (!HasData() || !Aggregatable(name)) {
        return 0;
    }
    // A repeated request reuses its item, so asking twice for the same sum walks the records at
    // most once.
    TSumItem* item = items_.Find(operation, name);
    if (!item) {
        item = &items_.Add(operation, name);
    }
    // One Compute covers every pending item, not only this one; with compute false the cached
    // total is returned as it stands.
    if (compute && !item->computed) {
        Compute();
    }
    return item->Value();
}

void TCustomSumListsProducer::Reset(bool all) {
    for (TSumItem& item : items_.Items()) {
        // With all false, computed items keep their totals and only pending ones restart from
        // zero; with all true every item must be computed again.
        if (all || !item.computed) {
            item.total = {};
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
    // Without records to walk, pending items stay uncomputed.
    if (!Walkable()) {
        return;
    }
    const ValueScope computing(computing_, true);
    // Walk adds into the totals, so pending ones must start from zero.
    Reset(false);
    std::vector<TSumItem*> pending;
    bool named = false;
    for (TSumItem& item : items_.Items()) {
        if (!item.computed) {
            pending.push_back(&item);
            named = named || !item.FieldName.isEmpty();
        }
    }
    // When every pending item has an empty name there is no walk; unnamed items are never marked
    // computed, so each Compute zeroes and walks them again.
    if (named) {
        Walk(pending);
        for (TSumItem& item : items_.Items()) {
            if (!item.FieldName.isEmpty()) {
                item.computed = true;
            }
        }
    }
}

// --- record sets ---------------------------------------------------------------------------------

void TRSSumListsProducer::SetData(const RecordsetPtr& data) {
    // Only a different record set discards the cached totals; setting the same one keeps them.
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
    // Chapter columns hold nested records, not values, so they cannot be aggregated.
    const int column = data_->FieldIndex(name);
    return column >= 0 && data_->Field(column).type != adChapter;
}

bool TRSSumListsProducer::Walkable() const {
    // A record set at both BOF and EOF has no records.
    return data_->IsOpen() && !(data_->IsBOF() && data_->IsEOF());
}

void TRSSumListsProducer::Walk(const std::vector<TSumItem*>& pending) {
    Recordset& rs = *data_;
    std::vector<int> columns;
    for (const TSumItem* item : pending) {
        // Counts, unnamed items and unknown fields get -1, which Walk skips for everything but a
        // count.
        columns.push_back(item->GroupOperation == EnumRptAggType::rptAggSum &&
                                  !item->FieldName.isEmpty()
                              ? rs.FieldIndex(item->FieldName)
                              : -1);
    }
    QVariant bookmark;
    // Without a bookmark the record set is left at EOF after the walk.
    if (!rs.IsBOF() && !rs.IsEOF() && rs.Supports(adBookmark)) {
        bookmark = rs.Bookmark();
    }
    // The walk leaves the record set where it found it.
    const ScopeExit restore([&] {
        if (bookmark.isValid()) {
            rs.SetBookmark(bookmark);
        }
    });
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (size_t i = 0; i < pending.size(); ++i) {
            if (pending[i]->GroupOperation == EnumRptAggType::rptAggCount) {
                pending[i]->total.Add(DecimalNumber::FromInt64(1));
            } else if (columns[i] >= 0) {
                // A value SumValueOf cannot read adds nothing, and the row's other items still add
                // theirs.
                if (const auto number = SumValueOf(rs.Value(columns[i]))) {
                    pending[i]->total.Add(*number);
                }
            }
        }
    }
}

// --- packets -------------------------------------------------------------------------------------

void TXmlDBSumListsProducer::SetData(xml::Node data, const QString& chapter) {
    // Changing either the node or the chapter discards the cached totals.
    if (data != data_ || chapter != chapter_) {
        Reset(true);
        data_ = data;
        chapter_ = chapter;
    }
}

xml::Node TXmlDBSumListsProducer::Rows() const {
    // With a chapter, the rows are that chapter's nested records under this record.
    return chapter_.isEmpty() ? xml::Child(data_, "RowData") : NestedRowData(data_, chapter_);
}

void TXmlDBSumListsProducer::TakeData(const TCustomSumListsProducer& other) {
    if (const auto* packet = dynamic_cast<const TXmlDBSumListsProducer*>(&other)) {
        SetData(packet->data_, packet->chapter_);
    }
}

void TXmlDBSumListsProducer::Walk(const std::vector<TSumItem*>& pending) {
    // Columns are attributes of the rows, under their names as XML names.
    std::vector<QString> attributes;
    for (const TSumItem* item : pending) {
        // Encoding lets a column whose name is not a valid XML name still match its attribute.
        attributes.push_back(xml::EncodeName(item->FieldName));
    }
    const xml::Node rows = Rows();
    for (xml::Node row = rows.first_child(); row; row = row.next_sibling()) {
        // Rows without attributes are neither summed nor counted.
        if (!xml::HasAttributes(row)) {
            continue;
        }
        for (size_t i = 0; i < pending.size(); ++i) {
            TSumItem& item = *pending[i];
            // A count adds one per row whatever its name; a sum adds only when the row has the
            // attribute, matched regardless of case.
            if (item.GroupOperation == EnumRptAggType::rptAggCount) {
                item.total.Add(DecimalNumber::FromInt64(1));
            } else if (item.GroupOperation == EnumRptAggType::rptAggSum &&
                       !item.FieldName.isEmpty()) {
                if (const auto text = xml::AttrNoCase(row, attributes[i])) {
                    if (const auto number = SumValueOf(*text)) {
                        item.total.Add(*number);
                    }
                }
            }
        }
    }
}

} // namespace vevezo
