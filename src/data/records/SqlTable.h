#pragma once

#include "data/records/QueryParameters.h"
#include "data/records/Recordset.h"

#include <QSqlDatabase>
#include <memory>
#include <optional>
#include <vector>

namespace vevezo {

// The column type of a database's declared type ("VARCHAR(20)", "NUMERIC(10,2)", "BLOB", ...).
// A database whose integers are all 64-bit (SQLite) gives every plain integer type 64 bits.
struct ColumnType {
    int type = adVarWChar;
    int size = 0;
    int attributes = 0;
};
ColumnType ColumnTypeOfDeclared(const QString& declared, int lengthHint = -1,
                                bool integersAre64Bit = false);

// The type a column needs for all its values when the database declares none (an expression
// column): the widest of them, so that no value is cut. Nothing when every value is null.
std::optional<ColumnType> ColumnTypeOfValues(const std::vector<const QVariant*>& values);

// Converts a database value to the kind the column type holds (dates from text, exact numbers
// as decimals, ...); null stays null.
QVariant ColumnValue(const QVariant& raw, int type);

// Runs a query and loads all its rows. The named parameters it holds (":customer") are bound
// by the driver to the values given, and asked for there. Throws Error with the database's
// message on failure, and naming the parameter when one the query names has no value.
std::shared_ptr<RecordTable> QueryTable(const QSqlDatabase& db, const QString& sql,
                                        QueryParameters& parameters);

} // namespace vevezo
