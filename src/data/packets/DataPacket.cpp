/*
 * Converts record sets to BVDataPacket XML and back. Writing runs PacketFromRecordSet, then
 * WriteFields for MetaData/Fields (recursing into chapter columns), then WriteRows for RowData.
 * WrittenColumns decides the columns for both passes, so the field list and the row attributes
 * agree. Reading runs RecordSetFromPacket, then either PlainRecordSet or a shape command executed
 * on a connection with no data provider, then LoadRows, which adds the records and recurses into
 * nested RowData. Writing moves the record set's cursor, so the starting position is saved as a
 * bookmark and restored at the end.
 */
#include "data/packets/DataPacket.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/VariantType.h"
#include "data/packets/PacketIndex.h"
#include "data/packets/PacketShape.h"
#include "data/packets/PacketText.h"
#include "data/records/Connection.h"
#include "xml/XmlNames.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace vevezo {

namespace {

// The match ignores letter case, so a column named in any casing of kShapeIdColumn is left out of
// packets.
bool IsShapeId(const QString& name) {
    return name.compare(QLatin1String(kShapeIdColumn), Qt::CaseInsensitive) == 0;
}

// The columns written: all but the internal id, and with a description only those it lists.
struct WrittenColumn {
    // The index in the record set's field list, used for both Field and Value.
    int column;
    xml::Node entry; // the description's entry, or null
};

// Columns keep record set order, not description order. A description entry is looked up by the
// encoded column name, ignoring case, and a column without an entry is skipped. With no
// description, every entry stays null.
std::vector<WrittenColumn> WrittenColumns(const Recordset& records, xml::Node description) {
    std::vector<WrittenColumn> columns;
    for (int i = 0; i < records.FieldCount(); ++i) {
        const QString& name = records.Field(i).name;
        if (IsShapeId(name)) {
            continue;
        }
        xml::Node entry;
        if (description) {
            entry = xml::ChildNoCase(description, xml::EncodeName(name));
            if (!entry) {
                continue;
            }
        }
        columns.push_back({i, entry});
    }
    return columns;
}

// Copies what the description adds for display: the caption, then Alignment and Format when they
// are not empty. A DataList is copied whole, but only when it has no Caption attribute.
void CopyDisplayData(xml::Node entry, xml::Node field) {
    const QString caption = xml::AttrOr(entry, "Caption");
    // Without a caption the column is shown by its name, as the user gave it (not encoded).
    xml::SetAttr(field, "Caption",
                 caption.isEmpty() ? xml::DecodeName(xml::NodeName(entry)) : caption);
    for (const char* name : {"Alignment", "Format"}) {
        const QString value = xml::AttrOr(entry, name);
        if (!value.isEmpty()) {
            xml::SetAttr(field, name, value);
        }
    }
    const xml::Node list = xml::Child(entry, "DataList");
    if (list && !xml::Attr(list, "Caption")) {
        xml::AppendCopy(field, list);
    }
}

void WriteFields(Recordset& records, xml::Node description, xml::Node fields, xml::Node root) {
    for (const WrittenColumn& written : WrittenColumns(records, description)) {
        const RecordsetField& column = records.Field(written.column);
        xml::Node field = xml::AppendElement(fields, "Field");
        xml::SetAttr(field, "Name", column.name);
        if (written.entry) {
            CopyDisplayData(written.entry, field);
        }
        xml::SetAttr(field, "Type", column.type);
        // Only character types carry a DefinedSize.
        if (IsCharType(column.type)) {
            xml::SetAttr(field, "DefinedSize", column.definedSize);
        }
        // A chapter column marks the root as shaped, so RecordSetFromPacket later rebuilds the
        // nesting. Nested calls pass a null root because the mark belongs to the top packet.
        if (column.type == adChapter && column.chapter) {
            if (root) {
                xml::SetBoolAttr(root, "DataShape", true);
            }
            // The nested columns are known without a record, so that empty shaped records keep
            // their shape too.
            RecordsetPtr nested;
            // An empty record set has no record to open a chapter from, so Recordset::Over builds
            // the nested columns from the column's chapter with an empty row list.
            if (records.IsBOF() && records.IsEOF()) {
                nested = Recordset::Over(column.chapter, std::make_shared<std::vector<int>>());
            } else {
                // Otherwise the first record's chapter supplies the nested columns. This moves the
                // cursor, which PacketFromRecordSet restores afterwards.
                records.MoveFirst();
                nested = records.Chapter(written.column);
            }
            // Nested columns are filtered by the column's own description entry, which may be
            // null.
            WriteFields(*nested, written.entry, xml::AppendElement(field, "Fields"), {});
        }
        if (column.attributes != 0) {
            xml::SetAttr(field, "Attributes", column.attributes);
        }
    }
}

void WriteRows(Recordset& records, xml::Node description, xml::Node rowData) {
    const std::vector<WrittenColumn> columns = WrittenColumns(records, description);
    // Each column's attribute name, and which attribute of a row it fills: columns of one name
    // share one, the later value replacing the earlier, found without searching the row.
    std::vector<QByteArray> names;
    std::vector<size_t> slotOf;
    QHash<QByteArray, size_t> slotByName;
    // Keys are case-sensitive byte strings. Example: columns "A", "B", "A" get slots 0, 1, 0, so
    // each row holds two attributes, and A carries the third column's value.
    for (const WrittenColumn& written : columns) {
        names.push_back(xml::EncodeName(records.Field(written.column).name).toUtf8());
        auto slot = slotByName.constFind(names.back());
        if (slot == slotByName.cend()) {
            slot = slotByName.insert(names.back(), static_cast<size_t>(slotByName.size()));
        }
        slotOf.push_back(*slot);
    }
    if (!records.IsBOF()) {
        records.MoveFirst();
    }
    // Holds one attribute handle per slot, reset for every row. A repeated name therefore
    // overwrites the attribute it already added instead of appending a duplicate.
    std::vector<pugi::xml_attribute> filled(slotByName.size());
    for (; !records.IsEOF(); records.MoveNext()) {
        xml::Node row = xml::AppendElement(rowData, "Row");
        std::fill(filled.begin(), filled.end(), pugi::xml_attribute());
        for (size_t i = 0; i < columns.size(); ++i) {
            const RecordsetField& column = records.Field(columns[i].column);
            // A chapter column becomes a nested RowData element that names the column, filled
            // recursively under the column's description entry. A record without a chapter keeps
            // the element empty.
            if (column.type == adChapter) {
                RecordsetPtr nested = records.Chapter(columns[i].column);
                xml::Node nestedRows = xml::AppendElement(row, "RowData");
                xml::SetAttr(nestedRows, "Field", column.name);
                if (nested) {
                    WriteRows(*nested, columns[i].entry, nestedRows);
                }
                continue;
            }
            const QString text = PacketValueText(records.Value(columns[i].column), column.type);
            // A null text adds no attribute, so the value is simply absent from the row; an empty
            // but non-null text is still written.
            if (!text.isNull()) {
                xml::CheckAttrValue(row, names[i].constData(), text);
                pugi::xml_attribute& attribute = filled[slotOf[i]];
                if (!attribute) {
                    attribute = row.append_attribute(names[i].constData());
                }
                attribute.set_value(text.toUtf8().constData());
            }
        }
    }
}

// An optional integer attribute: absent or empty gives the fallback, other text throws.
int IntAttr(xml::Node node, const char* name, int fallback) {
    // Names match without letter case. For example, Type="" gives the fallback, while Type="x"
    // throws from StrictInt.
    const auto text = xml::AttrNoCase(node, QString::fromLatin1(name));
    return !text || text->isEmpty() ? fallback : StrictInt(*text);
}

xml::Node FieldsOf(xml::Node packet) {
    return xml::ChildNoCase(xml::ChildNoCase(packet, QStringLiteral("MetaData")),
                            QStringLiteral("Fields"));
}

// Each named Field element becomes a column. A missing Type means adWChar and missing Attributes
// means adFldUpdatable. Given attributes are kept only when they include adFldUpdatable; otherwise
// they become 0.
RecordsetPtr PlainRecordSet(xml::Node fields) {
    auto records = std::make_shared<Recordset>();
    for (const xml::Node field : xml::ChildElements(fields)) {
        const QString name = xml::AttrNoCase(field, QStringLiteral("Name")).value_or(QString());
        if (name.isEmpty()) {
            continue;
        }
        const int type = IntAttr(field, "Type", adWChar);
        const int size = PacketDefinedSize(type, IntAttr(field, "DefinedSize", 0));
        const int given = IntAttr(field, "Attributes", adFldUpdatable);
        records->AppendField(name, type, size, (given & adFldUpdatable) ? given : 0);
    }
    // Field elements without a name are no columns: a packet of only those has none.
    if (records->FieldCount() == 0) {
        return nullptr;
    }
    records->Open();
    return records;
}

} // namespace

void PacketFromRecordSet(Recordset& records, xml::Node description, xml::Node destination) {
    // A closed record set appends nothing, not even the packet element.
    if (!records.IsOpen()) {
        return;
    }
    xml::Node root = xml::AppendElement(destination, "BVDataPacket");
    if (description) {
        // The packet takes its Name from the description element's decoded name.
        xml::SetAttr(root, "Name", xml::DecodeName(xml::NodeName(description)));
        if (const auto caption = xml::Attr(description, "Caption")) {
            xml::SetAttr(root, "Caption", *caption);
        }
    }
    xml::Node fields = xml::AppendElement(xml::AppendElement(root, "MetaData"), "Fields");
    QVariant bookmark;
    // The position is saved only when the cursor is on a record and bookmarks are supported.
    // Otherwise the cursor stays where WriteRows leaves it, at the end.
    if (!records.IsBOF() && !records.IsEOF() && records.Supports(adBookmark)) {
        bookmark = records.Bookmark();
    }
    WriteFields(records, description, fields, root);
    WriteRows(records, description, xml::AppendElement(root, "RowData"));
    if (bookmark.isValid()) {
        records.SetBookmark(bookmark);
    }
}

RecordsetPtr RecordSetFromPacket(xml::Node packet) {
    // The element name is compared without letter case; any other element gives nothing.
    if (!packet || QString::fromUtf8(packet.name())
                           .compare(QLatin1String("BVDataPacket"), Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    const xml::Node fields = FieldsOf(packet);
    // A packet without Field elements gives nothing. One that has only nameless fields also gives
    // nothing, through PlainRecordSet.
    if (xml::ChildElements(fields).empty()) {
        return nullptr;
    }
    // DataShape is read outside the try blocks, so a non-integer value throws ConvertError to the
    // caller instead of giving nothing.
    const bool shaped = IntAttr(packet, "DataShape", 0) != 0;
    RecordsetPtr records;
    if (!shaped) {
        try {
            // Any Error while building the columns, such as a non-integer Type, gives nothing.
            records = PlainRecordSet(fields);
        } catch (const Error&) {
            return nullptr;
        }
    } else {
        // A shaped packet is rebuilt by executing a shape command derived from its field list.
        // Without a command, an empty unopened record set is returned rather than nothing.
        const QString command = ShapeCommandOf(fields);
        if (command.isEmpty()) {
            return std::make_shared<Recordset>();
        }
        try {
            Connection none(QStringLiteral("Provider=MSDataShape;Data Provider=NONE;"));
            records = none.Execute(command);
        } catch (const Error&) {
            // A shape that cannot be built leaves a closed record set without records.
            return std::make_shared<Recordset>();
        }
    }
    // Reached when PlainRecordSet found no named field.
    if (!records) {
        return nullptr;
    }
    LoadRows(*records, xml::ChildNoCase(packet, QStringLiteral("RowData")), shaped, 0);
    // Loading leaves the last record current; a new record set starts at its first.
    records->MoveFirst();
    return records;
}

void LoadRows(Recordset& records, xml::Node rowData, bool shaped, int parentNumber) {
    // The hidden id column ties nested records to their holders in shaped loads only. A missing
    // column gives -1, which turns numbering off.
    const int idColumn = shaped ? records.FieldIndex(QLatin1String(kShapeIdColumn)) : -1;
    int counter = 0;
    // Attribute names repeat on every row: each is matched to its column once.
    QHash<QByteArray, int> columnOf;
    const auto columnFor = [&](const char* name) {
        const QByteArray key(name);
        const auto found = columnOf.constFind(key);
        if (found != columnOf.cend()) {
            return *found;
        }
        const int column = records.FieldIndex(xml::DecodeName(QString::fromUtf8(key)));
        columnOf.insert(key, column);
        return column;
    };
    for (const xml::Node row : xml::ChildElements(rowData)) {
        records.AddNew();
        int number = parentNumber;
        if (idColumn >= 0) {
            // Top-level records (parentNumber 0) are numbered 1, 2, 3 in order. Nested records
            // take their holder's number, so every child of the second record gets 2.
            number = parentNumber >= 1 ? parentNumber : ++counter;
            records.SetValue(idColumn, number);
        }
        for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) {
            // Unknown attribute names give -1 and are skipped. Chapter columns are skipped here
            // because they are filled from nested RowData instead.
            const int column = columnFor(a.name());
            if (column < 0 || records.Field(column).type == adChapter) {
                continue;
            }
            const RecordsetField& field = records.Field(column);
            const QVariant value = ValueFromText(QString::fromUtf8(a.value()), field.type);
            try {
                // Long binary columns are filled in chunks; every other column takes the converted
                // value directly.
                if (IsBinaryType(field.type) && (field.attributes & adFldLong)) {
                    records.AppendChunk(column, value.toByteArray());
                } else {
                    records.SetValue(column, value);
                }
            } catch (const Error&) {
                // One value that does not fit its column does not stop the others.
            }
        }
        if (shaped) {
            // Every nested RowData child fills the chapter it names.
            for (const xml::Node nested : xml::ChildElements(row)) {
                if (QString::fromUtf8(nested.name())
                        .compare(QLatin1String("RowData"), Qt::CaseInsensitive) != 0) {
                    continue;
                }
                const auto name = xml::AttrNoCase(nested, QStringLiteral("Field"));
                const int column = name ? records.FieldIndex(*name) : -1;
                if (column >= 0 && records.Field(column).type == adChapter) {
                    // The chapters are filled while the holder record is still new, before Update
                    // commits it.
                    if (RecordsetPtr chapter = records.Chapter(column)) {
                        LoadRows(*chapter, nested, true, number);
                    }
                }
            }
        }
        records.Update();
    }
}

QVariant PacketValue(xml::Node packet, int record, const QString& column,
                     const QString& nestedColumn, int nestedRecord) {
    // A fresh PacketIndex of the packet is built on every call.
    return PacketIndex(packet).Value(record, column, nestedColumn, nestedRecord);
}

qint64 RecordCount(Recordset& records) {
    // An empty record set reports 0 without asking RecordCount.
    return records.IsBOF() && records.IsEOF() ? 0 : records.RecordCount();
}

QString TransAdoToXml(const RecordsetPtr& records, xml::Node description) {
    if (!records || !records->IsOpen()) {
        return {};
    }
    xml::Document doc;
    // The packet is appended under the fresh document, and the document's root is what gets
    // serialized.
    PacketFromRecordSet(*records, description, doc.Raw());
    return xml::Serialize(doc.Root());
}

QString TransAdoToXml(const RecordsetPtr& records, const QString& description) {
    xml::Document doc;
    // Description text that does not parse counts as no description, so every column except the
    // internal id is written.
    const bool given = !description.isEmpty() && doc.LoadXML(description);
    return TransAdoToXml(records, given ? doc.Root() : xml::Node());
}

RecordsetPtr TransXmlToAdo(xml::Node packet) {
    return RecordSetFromPacket(packet);
}

RecordsetPtr TransXmlToAdo(const QString& packet) {
    xml::Document doc;
    // Text that does not parse gives nothing instead of throwing.
    if (!doc.LoadXML(packet)) {
        return nullptr;
    }
    return RecordSetFromPacket(doc.Root());
}

} // namespace vevezo
