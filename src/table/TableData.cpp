/*
 * Wraps a table's source, either a record set or a data packet, and answers how many records it
 * has and how many nested records each record has. Of picks the kind from the variant's type and
 * keeps only what it reads: a clone of the record set, or the packet with its RowData elements.
 * The other methods check which of the two is held.
 */
#include "table/TableData.h"

#include "common/Error.h"
#include "common/Units.h"
#include "data/packets/PacketIndex.h"
#include "data/records/AdoTypes.h"

namespace vevezo {

std::optional<TableData> TableData::Of(const QVariant& data) {
    TableData table;
    if (data.metaType() == QMetaType::fromType<RecordsetPtr>()) {
        const RecordsetPtr records = data.value<RecordsetPtr>();
        if (!records || !records->IsOpen()) {
            return std::nullopt;
        }
        // A clone, so that walking the records leaves the source's own record as it was.
        table.records_ = records->Clone();
        const bool empty = records->IsBOF() && records->IsEOF();
        // A negative count becomes 0, and one beyond int becomes INT_MAX.
        table.count_ = empty ? 0 : Clamped(records->RecordCount(), 0, INT_MAX);
        return table;
    }
    if (data.metaType() == QMetaType::fromType<XmlData>()) {
        table.packet_ = data.value<XmlData>();
        if (!table.packet_) {
            return std::nullopt;
        }
        table.rows_ = xml::ChildElements(xml::Child(table.packet_.node, "RowData"));
        table.count_ = Clamped(static_cast<qint64>(table.rows_.size()), 0, INT_MAX);
        return table;
    }
    return std::nullopt;
}

bool TableData::HasNested(const QString& field) const {
    if (records_) {
        const int column = records_->FieldIndex(field);
        return column >= 0 && records_->Field(column).type == adChapter;
    }
    const xml::Node described =
        xml::ChildWithAttr(xml::ChildPath(packet_.node, "MetaData/Fields"), "Field", "Name", field);
    return !xml::ChildElements(xml::Child(described, "Fields")).empty();
}

int TableData::NestedCount(int record, const QString& field) const {
    // Records are numbered 1 to count_, so 0 or any number past the end gets 0.
    if (record < 1 || record > count_) {
        return 0;
    }
    if (records_) {
        const int column = records_->FieldIndex(field);
        if (column < 0) {
            return 0;
        }
        // A failing move or chapter read counts as no nested records.
        try {
            records_->SetAbsolutePosition(record);
            const RecordsetPtr nested = records_->Chapter(column);
            return nested ? Clamped(nested->RecordCount(), 0, INT_MAX) : 0;
        } catch (const Error&) {
            return 0;
        }
    }
    // Packet record r is element r - 1 of RowData.
    const xml::Node rows = NestedRowData(rows_[static_cast<size_t>(record - 1)], field);
    return Clamped(static_cast<qint64>(xml::ChildElements(rows).size()), 0, INT_MAX);
}

} // namespace vevezo
