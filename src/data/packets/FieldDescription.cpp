/*
 * Builds an XML description of a data set's columns, either from a BVDataPacket's MetaData/Fields
 * or from an open Recordset, and returns it serialized. Each path creates a root element named
 * after the data set. A recursive helper then appends one child element per column, named by
 * xml::EncodeName of the column name and carrying its Caption. Chapter columns recurse into their
 * nested columns one level deeper each time, stopping once the depth reaches kMaxShapeDepth.
 */
#include "data/packets/FieldDescription.h"

#include "common/Numbers.h"
#include "data/records/ShapeCommand.h"
#include "xml/XmlNames.h"

#include <cstring>

namespace vevezo {

namespace {

// Fields without attributes, or with an empty Caption or Name, get no element at all, so a skipped
// chapter field hides its nested fields too.
void DescribePacketFields(xml::Node fields, xml::Node into, bool shaped, int depth) {
    for (const xml::Node field : xml::ChildElements(fields)) {
        if (!xml::HasAttributes(field)) {
            continue;
        }
        const QString caption = xml::AttrOr(field, "Caption");
        const QString name = xml::AttrOr(field, "Name");
        if (caption.isEmpty() || name.isEmpty()) {
            continue;
        }
        xml::Node column = xml::AppendElement(into, xml::EncodeName(name).toUtf8().constData());
        xml::SetAttr(column, "Caption", caption);
        for (const char* attribute : {"Alignment", "Format"}) {
            const QString value = xml::AttrOr(field, attribute);
            if (!value.isEmpty()) {
                xml::SetAttr(column, attribute, value);
            }
        }
        // A Type that is missing or written empty becomes 130, adWChar's number, so every
        // non-nested column element carries a DataType.
        const QString type = xml::AttrOr(field, "Type", QStringLiteral("130"));
        xml::SetAttr(column, "DataType", type.isEmpty() ? QStringLiteral("130") : type);
        const QString size = xml::AttrOr(field, "DefinedSize");
        if (!size.isEmpty()) {
            xml::SetAttr(column, "Size", size);
        }
        // Nested fields are described inside the column only in shaped packets, and only when Type
        // is written exactly as 136 (adChapter). A type written with leading zeros or blanks is
        // not treated as a chapter.
        if (shaped && type == QLatin1String("136") && depth < kMaxShapeDepth) {
            DescribePacketFields(xml::Child(field, "Fields"), column, shaped, depth + 1);
        }
        const xml::Node list = xml::Child(field, "DataList");
        // A value list is copied whole, but only when it carries no Caption attribute.
        if (list && !xml::Attr(list, "Caption")) {
            xml::AppendCopy(column, list);
        }
    }
}

// Unlike packet fields, every record-set column is described, since there is no caption or format
// to filter on.
void DescribeColumns(Recordset& records, xml::Node into, int depth) {
    for (int i = 0; i < records.FieldCount(); ++i) {
        const RecordsetField& field = records.Field(i);
        xml::Node column =
            xml::AppendElement(into, xml::EncodeName(field.name).toUtf8().constData());
        // A database tells no captions: a column is shown by its name.
        xml::SetAttr(column, "Caption", field.name);
        // Every chapter column is described, so that the nested fields of each can be found.
        if (field.type == adChapter && field.chapter && depth < kMaxShapeDepth) {
            // The nested columns come from the current record's chapter, or from the chapter's
            // table when there is no current record.
            RecordsetPtr nested = records.IsBOF() || records.IsEOF()
                                      ? Recordset::Over(field.chapter)
                                      : records.Chapter(i);
            // Chapter columns get nested elements in place of a DataType attribute.
            DescribeColumns(*nested, column, depth + 1);
            continue;
        }
        xml::SetAttr(column, "DataType", field.type);
    }
}

} // namespace

QString DescriptionFromPacket(xml::Node packet) {
    // The element name must match BVDataPacket exactly, letter case included.
    if (!packet || std::strcmp(packet.name(), "BVDataPacket") != 0) {
        return {};
    }
    const xml::Node fields = xml::ChildPath(packet, "MetaData/Fields");
    if (!fields) {
        return {};
    }
    const QString shape = xml::AttrOr(packet, "DataShape");
    // No DataShape means unshaped (0) and a DataShape such as "1" means shaped. Text that is no
    // strict integer, such as "yes", rejects the whole packet.
    const auto shaped = shape.isEmpty() ? std::optional<int>(0) : TryStrictInt(shape);
    if (!shaped) {
        return {};
    }
    QString name = xml::AttrOr(packet, "Name");
    if (name.isEmpty()) {
        name = QStringLiteral("BVDataPacket");
    }
    xml::Document doc;
    xml::Node root = doc.CreateElement(xml::EncodeName(name));
    const QString caption = xml::AttrOr(packet, "Caption");
    if (!caption.isEmpty()) {
        xml::SetAttr(root, "Caption", caption);
    }
    // Any nonzero DataShape, negative ones included, turns on nested descriptions.
    DescribePacketFields(fields, root, *shaped != 0, 0);
    return xml::Serialize(root);
}

QString DescriptionFromRecordSet(Recordset& records, const QString& name) {
    xml::Document doc;
    // Unlike the packet path, this root carries no Caption.
    xml::Node root = doc.CreateElement(xml::EncodeName(name));
    DescribeColumns(records, root, 0);
    return xml::Serialize(root);
}

} // namespace vevezo
