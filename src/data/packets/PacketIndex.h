#pragma once

#include "xml/XmlDocument.h"

#include <QHash>
#include <QVariant>
#include <optional>
#include <vector>

namespace vevezo {

// The records of a data packet indexed once, so that the value of any record is found in
// constant time: the same answers as walking the packet for every request.
class PacketIndex {
public:
    explicit PacketIndex(xml::Node packet);

    // Whether the packet has MetaData/Fields and RowData.
    bool Valid() const { return valid_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // Record r (from 0), or a null node.
    xml::Node Record(int record) const;

    // The value of a column of record `record`, or of column `nestedColumn` of nested record
    // `nestedRecord` of it, typed by the packet's field list; empty when there is none.
    QVariant Value(int record, const QString& column, const QString& nestedColumn = {},
                   int nestedRecord = -1) const;
    // The type of a column whose value Value found empty because it is null: the record (and
    // nested record) exists, the packet describes the column, and the record has no attribute
    // for it. Nothing for a record or column that is not there, and for a chapter column.
    std::optional<int> NullType(int record, const QString& column, const QString& nestedColumn = {},
                                int nestedRecord = -1) const;

private:
    // The values of one column in every record (empty where a record has none), gathered on
    // the first request for the column.
    const std::vector<QVariant>& ColumnOf(const QString& column) const;
    // The type the field list gives a column (text when it names none), or nothing when the
    // list does not describe the column; looked up once per column.
    std::optional<int> DescribedType(const QString& column, const QString& nestedColumn) const;
    int TypeOf(const QString& column, const QString& nestedColumn) const;
    const std::vector<xml::Node>& NestedRows(int record, const QString& chapter) const;

    bool valid_ = false;
    xml::Node fields_;
    std::vector<xml::Node> rows_;
    mutable QHash<QString, std::optional<int>> types_;
    mutable QHash<QString, std::vector<QVariant>> columns_;
    mutable QHash<QString, std::vector<xml::Node>> nested_; // by record and chapter
};

// The nested records of a chapter column in one record: the RowData child whose Field names the
// chapter (letter case ignored), or, when none does, the first RowData child (packets that name
// no chapter hold one).
xml::Node NestedRowData(xml::Node record, const QString& chapter);

} // namespace vevezo
