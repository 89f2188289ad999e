/*
 * Answers value and null-type questions about a data packet's records from XML nodes gathered when
 * the index is built, filling caches on demand. The constructor keeps the Fields element and the
 * RowData children, and Record guards every index into them. DescribedType and TypeOf read column
 * types from the field list. ColumnOf converts a whole column with ValueFromText on its first
 * request, and NestedRows lists one chapter's nested records per record. Value and NullType
 * combine these, and all caches are mutable so that the const queries can fill them.
 */
#include "data/packets/PacketIndex.h"

#include "common/Numbers.h"
#include "data/packets/PacketText.h"
#include "data/records/AdoTypes.h"
#include "xml/XmlNames.h"

namespace vevezo {

PacketIndex::PacketIndex(xml::Node packet) {
    fields_ = xml::ChildPath(packet, "MetaData/Fields");
    const xml::Node rowData = xml::Child(packet, "RowData");
    // Without both parts the index stays empty: RecordCount is 0 and Record returns null nodes for
    // every index.
    valid_ = fields_ && rowData;
    if (valid_) {
        rows_ = xml::ChildElements(rowData);
    }
}

xml::Node PacketIndex::Record(int record) const {
    return record >= 0 && record < RecordCount() ? rows_[static_cast<size_t>(record)] : xml::Node();
}

std::optional<int> PacketIndex::DescribedType(const QString& column,
                                              const QString& nestedColumn) const {
    // The separator character keeps pairs such as ("ab", "c") and ("a", "bc") apart, and
    // lower-casing matches the case-insensitive lookups below.
    const QString key = column.toLower() + QChar(0x1F) + nestedColumn.toLower();
    const auto found = types_.constFind(key);
    if (found != types_.cend()) {
        return *found;
    }
    xml::Node field = xml::ChildWithAttrNoCase(fields_, "Field", "Name", column);
    if (!nestedColumn.isEmpty()) {
        field =
            xml::ChildWithAttrNoCase(xml::Child(field, "Fields"), "Field", "Name", nestedColumn);
    }
    std::optional<int> type;
    if (field) {
        const QString text = xml::AttrOr(field, "Type");
        // A Type that is missing or empty means adVarWChar. One that is no strict integer gives 0,
        // which falls in none of the type groups, so its values are read as text.
        type = text.isEmpty() ? adVarWChar : TryStrictInt(text).value_or(0);
    }
    // Columns the list does not describe are cached as nothing too, so a miss is not searched
    // again.
    types_.insert(key, type);
    return type;
}

int PacketIndex::TypeOf(const QString& column, const QString& nestedColumn) const {
    // Columns the field list does not describe are read as text.
    return DescribedType(column, nestedColumn).value_or(adVarWChar);
}

// The first RowData child whose Field attribute equals the chapter wins. A null node comes back
// when the record has no RowData child.
xml::Node NestedRowData(xml::Node record, const QString& chapter) {
    xml::Node first;
    for (const xml::Node child : xml::Children(record, "RowData")) {
        const auto field = xml::AttrNoCase(child, QStringLiteral("Field"));
        if (field && field->compare(chapter, Qt::CaseInsensitive) == 0) {
            return child;
        }
        if (!first) {
            first = child;
        }
    }
    return first;
}

const std::vector<xml::Node>& PacketIndex::NestedRows(int record, const QString& chapter) const {
    // Keyed by record number and lower-cased chapter, so each record's nested list is built once
    // per chapter.
    const QString key = QString::number(record) + QChar(0x1F) + chapter.toLower();
    auto found = nested_.find(key);
    if (found == nested_.end()) {
        found = nested_.insert(key, xml::ChildElements(NestedRowData(Record(record), chapter)));
    }
    return *found;
}

const std::vector<QVariant>& PacketIndex::ColumnOf(const QString& column) const {
    auto found = columns_.find(column);
    if (found == columns_.end()) {
        // The type is looked up without a nested column. Rows missing the attribute keep an
        // invalid QVariant at their position, so the vector lines up with rows_ one entry per row.
        const int type = TypeOf(column, QString());
        const QString attribute = xml::EncodeName(column);
        std::vector<QVariant> values;
        values.reserve(rows_.size());
        for (const xml::Node row : rows_) {
            const pugi::xml_attribute text = xml::AttributeNoCase(row, attribute);
            values.push_back(text ? ValueFromText(QString::fromUtf8(text.value()), type)
                                  : QVariant());
        }
        // Cached under the name as given, so differently cased spellings of one column are
        // converted separately.
        found = columns_.insert(column, std::move(values));
    }
    return *found;
}

std::optional<int> PacketIndex::NullType(int record, const QString& column,
                                         const QString& nestedColumn, int nestedRecord) const {
    if (!valid_ || !Record(record)) {
        return std::nullopt;
    }
    xml::Node holder = Record(record);
    QString name = column;
    // A nested column counts only with a nested record number of 0 or more; otherwise the question
    // is about the top-level column.
    const bool nested = !nestedColumn.isEmpty() && nestedRecord >= 0;
    if (nested) {
        // Only the chapter's own nested records: another chapter's stand in for it in Value.
        const auto chapter =
            xml::AttrNoCase(NestedRowData(holder, column), QStringLiteral("Field"));
        // A RowData that names no chapter is accepted. One that names another chapter, reached
        // only as the fallback, is not.
        if (chapter && chapter->compare(column, Qt::CaseInsensitive) != 0) {
            return std::nullopt;
        }
        const std::vector<xml::Node>& rows = NestedRows(record, column);
        if (nestedRecord >= static_cast<int>(rows.size())) {
            return std::nullopt;
        }
        holder = rows[static_cast<size_t>(nestedRecord)];
        name = nestedColumn;
    }
    const std::optional<int> type = DescribedType(column, nested ? nestedColumn : QString());
    // A described adInteger column with no attribute in the holder gives adInteger. An attribute
    // that is present, even with empty text, gives nothing.
    if (!type || *type == adChapter || xml::AttributeNoCase(holder, xml::EncodeName(name))) {
        return std::nullopt;
    }
    return type;
}

QVariant PacketIndex::Value(int record, const QString& column, const QString& nestedColumn,
                            int nestedRecord) const {
    if (!valid_ || !Record(record)) {
        return {};
    }
    const bool nested = !nestedColumn.isEmpty() && nestedRecord >= 0;
    if (!nested) {
        // Record is in range here, and the column vector has one entry per row, so this index
        // stays in bounds.
        return ColumnOf(column)[static_cast<size_t>(record)];
    }
    // Unlike NullType, this accepts whatever RowData NestedRowData falls back to.
    const std::vector<xml::Node>& rows = NestedRows(record, column);
    if (nestedRecord >= static_cast<int>(rows.size())) {
        return {};
    }
    const auto text =
        xml::AttrNoCase(rows[static_cast<size_t>(nestedRecord)], xml::EncodeName(nestedColumn));
    // The nested value is typed by the nested field, or read as text when the list does not
    // describe it.
    return text ? ValueFromText(*text, TypeOf(column, nestedColumn)) : QVariant();
}

} // namespace vevezo
