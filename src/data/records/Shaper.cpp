/*
 * Builds shaped record tables. RunShape takes the parent table from a query or starts an empty
 * one, and appends a null-filled column for each NEW item. For each chapter it builds the child
 * table, recursing for nested commands, and AppendChapter adds a column whose cells list the
 * related child rows. Parent and child rows are matched through a hash of text keys built from the
 * related columns.
 */
#include "data/records/Shaper.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/VariantType.h"
#include "data/records/ValueCompare.h"

#include <QHash>

namespace vevezo {

namespace {

// Resolves relation column names in their given order; the first unknown name throws, naming that
// column.
std::vector<int> Columns(const RecordTable& table, const std::vector<QString>& names) {
    std::vector<int> columns;
    for (const QString& name : names) {
        const int column = table.FieldIndex(name);
        if (column < 0) {
            throw Error(QString::fromUtf8(msg::BadRelation).arg(name));
        }
        columns.push_back(column);
    }
    return columns;
}

bool IsNumberColumn(const RecordTable& table, int column) {
    const int type = table.fields[column].type;
    return IsIntegerType(type) || IsFloatType(type);
}

// The key of a row over the related columns. Where either side of a relation is a number
// column, text keys that read as numbers match the numbers, as the database's own join does.
QString KeyOf(const RecordTable& table, size_t row, const std::vector<int>& columns,
              const std::vector<bool>& numeric) {
    QString key;
    // Each part is followed by a separator character, so the parts of a key over several columns
    // stay delimited.
    for (size_t i = 0; i < columns.size(); ++i) {
        key += ValueKey(table.Cell(row, columns[i]), numeric[i]);
        key += QChar(0x1F);
    }
    return key;
}

void AppendChapter(RecordTable& parent, const ShapeItem& item, std::shared_ptr<RecordTable> child) {
    std::vector<QString> parentNames;
    std::vector<QString> childNames;
    for (const auto& [parentColumn, childColumn] : item.relations) {
        parentNames.push_back(parentColumn);
        childNames.push_back(childColumn);
    }
    const std::vector<int> parentColumns = Columns(parent, parentNames);
    const std::vector<int> childColumns = Columns(*child, childNames);
    std::vector<bool> numeric;
    // A pair compares as numbers when either of its columns is a number column, such as an integer
    // parent id against a text child id.
    for (size_t i = 0; i < parentColumns.size(); ++i) {
        numeric.push_back(IsNumberColumn(parent, parentColumns[i]) ||
                          IsNumberColumn(*child, childColumns[i]));
    }

    // One pass over the children indexes them by key; each parent then finds its own at once.
    QHash<QString, std::vector<int>> byKey;
    for (size_t i = 0; i < child->RowCount(); ++i) {
        byKey[KeyOf(*child, i, childColumns, numeric)].push_back(static_cast<int>(i));
    }
    // Each parent row gets its own copy of the matching child row numbers, in ascending order, or
    // an empty list when nothing matches.
    parent.AppendColumn(RecordsetField{item.name, adChapter, 0, 0, child}, [&](size_t row) {
        const auto found = byKey.constFind(KeyOf(parent, row, parentColumns, numeric));
        return QVariant::fromValue(ChapterRows(std::make_shared<std::vector<int>>(
            found == byKey.cend() ? std::vector<int>() : *found)));
    });
}

} // namespace

std::shared_ptr<RecordTable> RunShape(const ShapeCommand& command, const QueryRunner& query) {
    std::shared_ptr<RecordTable> table =
        command.parentSql ? query(*command.parentSql) : std::make_shared<RecordTable>();
    // Items are handled in order, so a relation may name a NEW column that an earlier item
    // appended to the parent.
    for (const ShapeItem& item : command.items) {
        if (!item.chapter) {
            table->AppendColumn(RecordsetField{item.name, item.type, item.size,
                                               DefaultAttributes(item.type), nullptr},
                                [](size_t) { return NullValue(); });
            continue;
        }
        std::shared_ptr<RecordTable> child =
            item.childShape ? RunShape(*item.childShape, query) : query(item.childSql);
        AppendChapter(*table, item, std::move(child));
    }
    // Columns were appended, so the version changes to mark the table as different from any view
    // built before.
    ++table->version;
    return table;
}

} // namespace vevezo
