/*
 * Turns a packet's field list into a SHAPE APPEND command that creates empty shaped records with
 * the same columns. ShapeCommandOf walks the Fields children and writes each plain column as NEW,
 * a type name from AdoTypeName and PacketDefinedSize, then AS and the bracketed-if-needed name. It
 * recurses for chapter columns, wrapping each nested command in a RELATE clause on the
 * kShapeIdColumn column.
 */
#include "data/packets/PacketShape.h"

#include "common/Numbers.h"
#include "data/packets/DataPacket.h"
#include "data/records/AdoTypes.h"
#include "data/records/ShapeCommand.h"

namespace vevezo {

namespace {

// Column names that are not plain words are bracketed, so that any name survives the command.
QString ColumnName(const QString& name) {
    // For example "Price" and "unit_2" stay bare, while "Unit Price" becomes "[Unit Price]".
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u'_') {
            return QLatin1Char('[') + name + QLatin1Char(']');
        }
    }
    return name;
}

int IntAttrOr(xml::Node node, const char* name, int fallback) {
    const auto text = xml::AttrNoCase(node, QString::fromLatin1(name));
    // A missing or empty attribute, or text that is no strict integer, gives the fallback.
    return text && !text->isEmpty() ? TryStrictInt(*text).value_or(fallback) : fallback;
}

} // namespace

int PacketDefinedSize(int type, int size) {
    // For example an adLongVarChar with DefinedSize 0 gets kUnlimitedSize, while any other type or
    // any nonzero size is kept.
    return size == 0 && (type == adLongVarChar || type == adLongVarBinary) ? kUnlimitedSize : size;
}

QString ShapeCommandOf(xml::Node fields, const QString& relation, int depth) {
    if (depth > kMaxShapeDepth) {
        return {};
    }
    QStringList columns;
    QStringList nested;
    for (const xml::Node field : xml::ChildElements(fields)) {
        const QString name = xml::AttrNoCase(field, QStringLiteral("Name")).value_or(QString());
        if (name.isEmpty()) {
            continue;
        }
        // A field without a Type is shaped as adWChar.
        const int type = IntAttrOr(field, "Type", adWChar);
        if (type == adChapter) {
            const QString command =
                ShapeCommandOf(xml::ChildNoCase(field, QStringLiteral("Fields")), name, depth + 1);
            if (!command.isEmpty()) {
                // Nested commands that come back empty are dropped, so a chapter without named
                // columns adds nothing.
                nested << QLatin1Char('(') + command + QLatin1Char(')');
            }
            continue;
        }
        columns << QStringLiteral("NEW %1 AS %2")
                       .arg(AdoTypeName(
                                type, PacketDefinedSize(type, IntAttrOr(field, "DefinedSize", 0))),
                            ColumnName(name));
    }
    if (columns.isEmpty() && nested.isEmpty()) {
        return {};
    }
    const QString id = QLatin1String(kShapeIdColumn);
    QString command = QStringLiteral("SHAPE APPEND NEW adInteger AS %1").arg(id);
    if (!columns.isEmpty()) {
        // Plain columns always come before all nested commands, whatever their order in the field
        // list.
        command += QLatin1Char(',') + columns.join(QLatin1Char(','));
    }
    if (!nested.isEmpty()) {
        command += QLatin1Char(',') + nested.join(QLatin1Char(','));
    }
    if (!relation.isEmpty()) {
        // Only nested calls pass a relation: a chapter Items becomes the parenthesized command,
        // then AS Items, then RELATE with kShapeIdColumn on both sides.
        command =
            QStringLiteral("(%1) AS %2 RELATE %3 TO %3").arg(command, ColumnName(relation), id);
    }
    return command;
}

} // namespace vevezo
