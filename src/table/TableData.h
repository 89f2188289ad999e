#pragma once

#include "data/records/Recordset.h"
#include "data/sources/XmlData.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace vevezo {

// The records a data-driven table repeats its rows for: those of a record set or of a data
// packet, numbered from 1 in data order, each with the nested records of a chapter field.
class TableData {
public:
    // The data of a table's source; nothing when it is neither a record set nor a packet.
    static std::optional<TableData> Of(const QVariant& data);

    // 0 for empty data (a record set at both ends, a packet without records).
    int RecordCount() const { return count_; }
    // Whether the field holds nested records: a chapter column of the record set, or a packet
    // field described with fields of its own.
    bool HasNested(const QString& field) const;
    // How many nested records record `record` has in the field (0 when it has none or the field
    // holds none).
    int NestedCount(int record, const QString& field) const;

private:
    RecordsetPtr records_;
    XmlData packet_;
    std::vector<xml::Node> rows_;
    int count_ = 0;
};

} // namespace vevezo
