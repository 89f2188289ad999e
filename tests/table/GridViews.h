#pragma once

#include <QList>
#include <vevezo/RptElements.h>

// The heights and types of a table's rows, as its typed view gives them to hosts.
inline QList<int> RowHeights(const vevezo::IRptTable& table) {
    QList<int> heights;
    for (int row = 0; row < table.RowCount(); ++row) {
        heights << table.RowHeight(row);
    }
    return heights;
}

inline QList<vevezo::EnumGridRowType> RowTypes(const vevezo::IRptTable& table) {
    QList<vevezo::EnumGridRowType> types;
    for (int row = 0; row < table.RowCount(); ++row) {
        types << table.RowType(row);
    }
    return types;
}
