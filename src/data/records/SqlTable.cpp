/*
 * Runs SQL through Qt SQL and loads every result row into a RecordTable with record set column
 * types. QueryTable runs the command through Run, which binds named parameters. It then types each
 * column from the type the database declares (SQLite's statement, PostgreSQL's type number, or an
 * ODBC SQL type), falling back to the driver's value type. ColumnValue converts each cell to its
 * column type. Undeclared columns stay raw until all rows are read; ColumnTypeOfValues then
 * retypes them from their values and they are converted.
 */
#include "data/records/SqlTable.h"

#include "common/DateTimeValue.h"
#include "common/DecimalNumber.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "common/VariantType.h"
#include "data/records/Placeholders.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

namespace vevezo {

namespace {

// Every column made here can hold null.
constexpr int kNullable = adFldIsNullable | adFldMayBeNull;

// The declared size in "NAME(n)" or "NAME(n,m)", or -1.
int DeclaredSize(const QString& declared) {
    // Takes the first number after an opening parenthesis: VARCHAR(20) gives 20, NUMERIC(10,2)
    // gives 10, and TEXT gives -1.
    static const QRegularExpression size(QStringLiteral(R"(\(\s*(\d+))"));
    const auto match = size.match(declared);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// PostgreSQL's type identifiers (pg_type.oid) of the column types it reports.
enum PostgresType : int {
    pgBool = 16,
    pgBytea = 17,
    pgInt8 = 20,
    pgInt2 = 21,
    pgInt4 = 23,
    pgText = 25,
    pgFloat4 = 700,
    pgFloat8 = 701,
    pgMoney = 790,
    pgBpchar = 1042,
    pgVarchar = 1043,
    pgDate = 1082,
    pgTime = 1083,
    pgTimestamp = 1114,
    pgTimestampTz = 1184,
    pgNumeric = 1700,
};

// ODBC's SQL data type codes.
enum OdbcSqlType : int {
    odbcWLongVarChar = -10,
    odbcWVarChar = -9,
    odbcWChar = -8,
    odbcBit = -7,
    odbcTinyInt = -6,
    odbcBigInt = -5,
    odbcLongVarBinary = -4,
    odbcVarBinary = -3,
    odbcBinary = -2,
    odbcLongVarChar = -1,
    odbcChar = 1,
    odbcNumeric = 2,
    odbcDecimal = 3,
    odbcInteger = 4,
    odbcSmallInt = 5,
    odbcFloat = 6,
    odbcReal = 7,
    odbcDouble = 8,
    odbcDateTime = 9,
    odbcTime = 10,
    odbcTimestamp = 11,
    odbcVarChar = 12,
    odbcTypeDate = 91,
    odbcTypeTime = 92,
    odbcTypeTimestamp = 93,
};

// A declared type name for a PostgreSQL type number.
QString PostgresTypeName(int oid) {
    switch (oid) {
    case pgBool:
        return QStringLiteral("BOOLEAN");
    case pgBytea:
        return QStringLiteral("BYTEA");
    case pgInt8:
        return QStringLiteral("BIGINT");
    case pgInt2:
        return QStringLiteral("SMALLINT");
    case pgInt4:
        return QStringLiteral("INTEGER");
    case pgText:
        return QStringLiteral("TEXT");
    case pgFloat4:
    // Both float sizes map to DOUBLE, so both type as adDouble.
    case pgFloat8:
        return QStringLiteral("DOUBLE");
    case pgMoney:
        return QStringLiteral("MONEY");
    case pgBpchar:
        return QStringLiteral("CHAR");
    case pgVarchar:
        return QStringLiteral("VARCHAR");
    case pgDate:
        return QStringLiteral("DATE");
    case pgTime:
        return QStringLiteral("TIME");
    case pgTimestamp:
    case pgTimestampTz:
        return QStringLiteral("TIMESTAMP");
    case pgNumeric:
        return QStringLiteral("NUMERIC");
    default:
        return {};
    }
}

// A declared type name for an ODBC SQL type number.
QString OdbcTypeName(int sqlType) {
    switch (sqlType) {
    case odbcBit:
        return QStringLiteral("BIT");
    case odbcTinyInt:
        return QStringLiteral("TINYINT");
    case odbcBigInt:
        return QStringLiteral("BIGINT");
    case odbcLongVarBinary:
        return QStringLiteral("BLOB");
    case odbcVarBinary:
        return QStringLiteral("VARBINARY");
    case odbcBinary:
        return QStringLiteral("BINARY");
    case odbcLongVarChar:
    case odbcWLongVarChar:
        return QStringLiteral("TEXT");
    case odbcChar:
    case odbcWChar:
        return QStringLiteral("CHAR");
    case odbcNumeric:
    case odbcDecimal:
        return QStringLiteral("NUMERIC");
    case odbcInteger:
        return QStringLiteral("INTEGER");
    case odbcSmallInt:
        return QStringLiteral("SMALLINT");
    case odbcFloat:
    case odbcReal:
    case odbcDouble:
        return QStringLiteral("DOUBLE");
    case odbcDateTime:
    case odbcTypeDate:
        return QStringLiteral("DATE");
    case odbcTime:
    case odbcTypeTime:
        return QStringLiteral("TIME");
    case odbcTimestamp:
    case odbcTypeTimestamp:
        return QStringLiteral("TIMESTAMP");
    case odbcVarChar:
    case odbcWVarChar:
        return QStringLiteral("VARCHAR");
    default:
        return {};
    }
}

// When the database declares nothing and no value tells more, the type the driver reports.
ColumnType ColumnTypeOfField(const QSqlField& field) {
    // Integers of up to 32 bits type as adInteger. Any type not listed becomes text: with a known
    // length, such as 50, adVarWChar(50); without one, unlimited long text.
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
        return {adInteger, 4, kNullable | adFldFixed};
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {adBigInt, 8, kNullable | adFldFixed};
    case QMetaType::Double:
    case QMetaType::Float:
        return {adDouble, 8, kNullable | adFldFixed};
    case QMetaType::Bool:
        return {adBoolean, 2, kNullable | adFldFixed};
    case QMetaType::QByteArray:
        return {adLongVarBinary, kUnlimitedSize, kNullable | adFldLong};
    case QMetaType::QDate:
        return {adDBDate, 6, kNullable | adFldFixed};
    case QMetaType::QTime:
        return {adDBTime, 6, kNullable | adFldFixed};
    case QMetaType::QDateTime:
        return {adDBTimeStamp, 16, kNullable | adFldFixed};
    default:
        return field.length() > 0
                   ? ColumnType{adVarWChar, field.length(), kNullable}
                   : ColumnType{adLongVarWChar, kUnlimitedSize, kNullable | adFldLong};
    }
}

// An empty result means the type is unknown, and QueryTable then treats the column as undeclared.
QString DeclaredTypeOf(const QSqlQuery& query, const QSqlField& field, int column) {
    const QSqlDriver* driver = query.driver();
    switch (driver ? driver->dbmsType() : QSqlDriver::UnknownDbms) {
    case QSqlDriver::SQLite: {
        const QVariant handle = query.result()->handle();
        // The handle's type name is checked before the cast because the result handle is a
        // QVariant of a driver-specific type. Expression columns have no declared type, so the
        // result is empty.
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
            sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
            if (statement) {
                return QString::fromUtf8(sqlite3_column_decltype(statement, column));
            }
        }
        return {};
    }
    case QSqlDriver::PostgreSQL:
        return PostgresTypeName(field.typeID());
    default:
        // ODBC is recognized by its driver handle's type name; every other database declares
        // nothing here.
        return driver && driver->handle().typeName() &&
                       qstrcmp(driver->handle().typeName(), "SQLHANDLE") == 0
                   ? OdbcTypeName(field.typeID())
                   : QString();
    }
}

// A database value's exact number: integers as they are, doubles by their shortest text, text
// that is a decimal number; nothing for anything else.
std::optional<DecimalNumber> ExactOf(const QVariant& raw) {
    // Text is parsed as a decimal number and bytes give none; other values go through
    // DecimalNumber::FromValue.
    switch (raw.metaType().id()) {
    case QMetaType::QString:
        return DecimalNumber::FromText(raw.toString());
    case QMetaType::QByteArray:
        return std::nullopt;
    default:
        return DecimalNumber::FromValue(raw);
    }
}

// Reads an ISO date from the first ten characters. Exactly ten characters give a date-only value
// from NaiveDateTime. Otherwise a space or T must follow, and the rest must be an ISO time,
// milliseconds allowed. Any other shape gives an invalid QDateTime.
QDateTime DateTimeFromText(const QString& text) {
    const QString iso = text.trimmed();
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    if (!date.isValid()) {
        return {};
    }
    if (iso.size() == 10) {
        return NaiveDateTime(date);
    }
    if (iso[10] != u' ' && iso[10] != u'T') {
        return {};
    }
    const QTime time = QTime::fromString(iso.mid(11), Qt::ISODateWithMs);
    return time.isValid() ? NaiveDateTime(date, time) : QDateTime();
}

} // namespace

// Looks for words inside the upper-cased declaration, and the order matters. DATETIME and
// TIMESTAMP are tried before DATE and TIME, and BIGINT, SMALLINT and TINYINT before plain INT,
// because each contains the later word. integersAre64Bit turns other INT types into adBigInt;
// QueryTable sets it for SQLite.
ColumnType ColumnTypeOfDeclared(const QString& declared, int lengthHint, bool integersAre64Bit) {
    const QString d = declared.toUpper();
    int size = DeclaredSize(d);
    if (size < 0) {
        // Without a parenthesized size, the length hint is used. It may be zero or negative, which
        // the size checks below treat as having no size.
        size = lengthHint;
    }
    auto has = [&d](const char* word) { return d.contains(QLatin1String(word)); };
    if (has("DATETIME") || has("TIMESTAMP")) {
        return {adDBTimeStamp, 16, kNullable | adFldFixed};
    }
    if (has("DATE")) {
        return {adDBDate, 6, kNullable | adFldFixed};
    }
    if (has("TIME")) {
        return {adDBTime, 6, kNullable | adFldFixed};
    }
    if (has("BOOL") || d == QLatin1String("BIT")) {
        return {adBoolean, 2, kNullable | adFldFixed};
    }
    if (has("BIGINT") || has("INT8")) {
        return {adBigInt, 8, kNullable | adFldFixed};
    }
    if (has("SMALLINT") || has("INT2")) {
        return {adSmallInt, 2, kNullable | adFldFixed};
    }
    if (has("TINYINT")) {
        return {adUnsignedTinyInt, 1, kNullable | adFldFixed};
    }
    if (has("INT")) {
        return integersAre64Bit ? ColumnType{adBigInt, 8, kNullable | adFldFixed}
                                : ColumnType{adInteger, 4, kNullable | adFldFixed};
    }
    if (has("MONEY") || has("CURRENCY")) {
        return {adCurrency, 8, kNullable | adFldFixed};
    }
    if (has("NUMERIC") || has("DECIMAL")) {
        return {adNumeric, 19, kNullable | adFldFixed};
    }
    if (has("REAL") || has("FLOA") || has("DOUB")) {
        return {adDouble, 8, kNullable | adFldFixed};
    }
    // A sized binary type is fixed unless VAR appears: VARBINARY(16) gives adVarBinary of 16 and
    // BINARY(16) gives adBinary. Without a size the column is unlimited.
    if (has("BLOB") || has("BYTEA") || has("IMAGE") || has("BINARY")) {
        if (size > 0) {
            return {has("VAR") ? adVarBinary : adBinary, size, kNullable};
        }
        return {adLongVarBinary, kUnlimitedSize, kNullable | adFldLong};
    }
    // Sized character types: VARCHAR(20) gives adVarWChar of 20 and CHAR(10) gives a fixed adWChar
    // of 10. Unsized text types fall through to long text below.
    if (has("CHAR") && size > 0) {
        return has("VAR") ? ColumnType{adVarWChar, size, kNullable}
                          : ColumnType{adWChar, size, kNullable | adFldFixed};
    }
    if (has("CHAR") || has("TEXT") || has("CLOB") || has("STRING")) {
        return {adLongVarWChar, kUnlimitedSize, kNullable | adFldLong};
    }
    // Any declaration not recognized becomes text of its size, or of 255 when no size is known.
    return {adVarWChar, size > 0 ? size : 255, kNullable};
}

// Null and invalid values stay null for every type. Values that cannot be read as the column type
// mostly keep their text instead of failing.
QVariant ColumnValue(const QVariant& raw, int type) {
    if (raw.isNull() || !raw.isValid()) {
        return NullValue();
    }
    switch (type) {
    case adInteger:
    case adSmallInt:
    case adUnsignedTinyInt: {
        // Values outside the int range, such as 3000000000, stay 64-bit instead of being cut.
        const qint64 value = raw.toLongLong();
        return value >= INT_MIN && value <= INT_MAX ? QVariant(static_cast<int>(value))
                                                    : QVariant(value);
    }
    case adBigInt:
        return raw.toLongLong();
    case adDouble:
    case adSingle:
        return raw.toDouble();
    case adCurrency: {
        const std::optional<DecimalNumber> number = ExactOf(raw);
        const std::optional<Currency> amount = number ? CurrencyOf(*number) : std::nullopt;
        // When the raw value is no exact number or gives no Currency, the raw text is kept.
        return amount ? QVariant::fromValue(*amount) : QVariant(raw.toString());
    }
    case adNumeric:
    case adDecimal: {
        const std::optional<DecimalNumber> number = ExactOf(raw);
        return number ? QVariant::fromValue(Decimal{number->ToText()}) : QVariant(raw.toString());
    }
    case adBoolean:
        // Text counts as true when it reads true in any letter case or as a nonzero integer: TRUE
        // and 1 are true, while yes and 0 are false.
        return raw.metaType().id() == QMetaType::QString
                   ? QVariant(raw.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) ==
                                  0 ||
                              raw.toString().toLongLong() != 0)
                   : QVariant(raw.toBool());
    case adDBDate: {
        if (raw.metaType().id() == QMetaType::QDate) {
            return raw;
        }
        // A date-and-time value or ISO text is reduced to its date; unreadable text is kept as
        // text.
        const QDateTime value = raw.metaType().id() == QMetaType::QDateTime
                                    ? raw.toDateTime()
                                    : DateTimeFromText(raw.toString());
        return value.isValid() ? QVariant(value.date()) : QVariant(raw.toString());
    }
    case adDBTime: {
        if (raw.metaType().id() == QMetaType::QTime) {
            return raw;
        }
        // Time text is parsed as ISO, milliseconds allowed.
        const QTime value = QTime::fromString(raw.toString().trimmed(), Qt::ISODateWithMs);
        return value.isValid() ? QVariant(value) : QVariant(raw.toString());
    }
    case adDBTimeStamp:
    case adDate: {
        if (raw.metaType().id() == QMetaType::QDateTime) {
            return DateTimeOfValue(raw);
        }
        const QDateTime value = DateTimeFromText(raw.toString());
        return value.isValid() ? QVariant(value) : QVariant(raw.toString());
    }
    case adBinary:
    case adVarBinary:
    case adLongVarBinary:
        return raw.toByteArray();
    default:
        return raw.toString();
    }
}

// Chooses one type for a column's non-null values, skipping null and invalid ones. A date or any
// other unlisted type returns nothing, which leaves the driver's type in place.
std::optional<ColumnType> ColumnTypeOfValues(const std::vector<const QVariant*>& values) {
    bool integers = false;
    bool wide = false;
    bool reals = false;
    bool texts = false;
    bool bytes = false;
    qsizetype longest = 0;
    for (const QVariant* value : values) {
        if (!value->isValid() || value->isNull()) {
            continue;
        }
        switch (value->metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            integers = true;
            bool ok = false;
            const qint64 number = value->toLongLong(&ok);
            // A value wider than 32 bits, or one that does not convert to qint64, makes the column
            // adBigInt.
            wide = wide || !ok || number < INT_MIN || number > INT_MAX;
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            reals = true;
            break;
        case QMetaType::QString:
            texts = true;
            longest = qMax(longest, value->toString().size());
            break;
        case QMetaType::QByteArray:
            bytes = true;
            break;
        default:
            // Dates and the like: the driver's own type says more.
            return std::nullopt;
        }
    }
    // Text wins over everything, and bytes mixed with numbers also become text: up to 255
    // characters gives adVarWChar(255), longer gives long text. Otherwise bytes alone give long
    // binary, and any real, even among integers such as 1 and 2.5, gives adDouble. Integers alone
    // give adInteger or adBigInt, and a column of only nulls gives nothing.
    if (texts || (bytes && (integers || reals))) {
        return longest <= 255 ? ColumnType{adVarWChar, 255, kNullable}
                              : ColumnType{adLongVarWChar, kUnlimitedSize, kNullable | adFldLong};
    }
    if (bytes) {
        return ColumnType{adLongVarBinary, kUnlimitedSize, kNullable | adFldLong};
    }
    if (reals) {
        return ColumnType{adDouble, 8, kNullable | adFldFixed};
    }
    if (integers) {
        return wide ? ColumnType{adBigInt, 8, kNullable | adFldFixed}
                    : ColumnType{adInteger, 4, kNullable | adFldFixed};
    }
    return std::nullopt;
}

namespace {

// The failure of a command, with the database's reason, or a word that it gave none.
Error CommandError(const QSqlQuery& query) {
    const QString reason = query.lastError().text().trimmed();
    return Error(reason.isEmpty() ? QString::fromUtf8(msg::CommandFailedUnexplained)
                                  : QString::fromUtf8(msg::CommandFailed).arg(reason));
}

// Runs the command. One that names parameters is prepared and the driver binds their values;
// one that names none runs as it is given (a PostgreSQL command of several statements, for one,
// cannot be prepared).
bool Run(QSqlQuery& query, const QString& sql, QueryParameters& parameters) {
    const QSqlDriver* driver = query.driver();
    const bool postgres = driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
    // A command without placeholders is run directly and never prepared.
    const QStringList names = PlaceholderNames(sql, !postgres);
    if (names.isEmpty()) {
        return query.exec(sql);
    }
    QList<std::pair<QString, QString>> values;
    // Every value is asked for before the command is prepared, so a missing value throws before
    // anything runs. Each value binds as text under :name.
    for (const QString& name : names) {
        const std::optional<QString> value = parameters.Ask(name);
        if (!value) {
            throw Error(QString::fromUtf8(msg::ParameterWithoutValue).arg(name));
        }
        // An empty value is an empty text, never the null that a null QString binds.
        values.append({u':' + name, value->isNull() ? QStringLiteral("") : *value});
    }
    // A failed prepare returns false, so QueryTable reports the database's reason.
    if (!query.prepare(sql)) {
        return false;
    }
    for (const auto& [placeholder, value] : values) {
        query.bindValue(placeholder, value);
    }
    return query.exec();
}

} // namespace

std::shared_ptr<RecordTable> QueryTable(const QSqlDatabase& db, const QString& sql,
                                        QueryParameters& parameters) {
    QSqlQuery query(db);
    // Forward-only suits the single in-order pass over the rows below.
    query.setForwardOnly(true);
    if (!Run(query, sql, parameters)) {
        throw CommandError(query);
    }
    auto table = std::make_shared<RecordTable>();
    const QSqlRecord record = query.record();
    // For SQLite, declared INT types are read as 64-bit.
    const bool sqlite = db.driver() && db.driver()->dbmsType() == QSqlDriver::SQLite;
    std::vector<int> undeclared;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const QString declared = DeclaredTypeOf(query, field, i);
        if (declared.isEmpty()) {
            undeclared.push_back(i);
        }
        const ColumnType type = declared.isEmpty()
                                    ? ColumnTypeOfField(field)
                                    : ColumnTypeOfDeclared(declared, field.length(), sqlite);
        // Every column is marked updatable on top of its type's own attributes.
        table->fields.append(RecordsetField{field.name(), type.type, type.size,
                                            type.attributes | adFldUpdatable, nullptr});
    }
    // Declared columns convert as they come; the others keep the database's values until every
    // row has shown which type they need.
    std::vector<bool> converted(static_cast<size_t>(record.count()), true);
    for (const int column : undeclared) {
        converted[static_cast<size_t>(column)] = false;
    }
    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(record.count()));
        for (int i = 0; i < record.count(); ++i) {
            row.push_back(converted[static_cast<size_t>(i)]
                              ? ColumnValue(query.value(i), table->fields[i].type)
                              : query.value(i));
        }
        table->AppendRow(std::move(row));
    }
    // next() also stops on a fetch error; this check catches that, so a partial result is never
    // returned.
    if (query.lastError().isValid()) {
        throw CommandError(query);
    }
    // The cell pointers stay valid because no rows or columns are added while they are held.
    for (const int column : undeclared) {
        std::vector<const QVariant*> values;
        values.reserve(table->RowCount());
        for (size_t row = 0; row < table->RowCount(); ++row) {
            values.push_back(&table->Cell(row, column));
        }
        RecordsetField& field = table->fields[column];
        // When the values decide nothing, as with all nulls or dates, the driver-given type set
        // above stays, and the cells are still converted to it.
        if (const std::optional<ColumnType> type = ColumnTypeOfValues(values)) {
            field.type = type->type;
            field.definedSize = type->size;
            field.attributes = type->attributes | adFldUpdatable;
        }
        for (size_t row = 0; row < table->RowCount(); ++row) {
            QVariant& cell = table->Cell(row, column);
            cell = ColumnValue(cell, field.type);
        }
    }
    // Rows were added, so the version changes.
    ++table->version;
    return table;
}

} // namespace vevezo
