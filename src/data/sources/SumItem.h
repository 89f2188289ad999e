#pragma once

#include "common/ExactSum.h"

#include <QString>
#include <deque>
#include <vevezo/Enums.h>

namespace vevezo {

// One cached aggregate: the kind, the column, and its total once computed.
struct TSumItem {
    EnumRptAggType GroupOperation = EnumRptAggType::rptAggSum;
    QString FieldName;
    bool computed = false;
    ExactSum total;

    double Value() const { return total.ToDouble(); }
};

// The aggregates a producer has been asked for. Items are only ever added.
class TSumCollection {
public:
    // The first item of that kind whose column name equals the name exactly, or none.
    TSumItem* Find(EnumRptAggType operation, const QString& name);
    TSumItem& Add(EnumRptAggType operation, const QString& name);
    std::deque<TSumItem>& Items() { return items_; }
    const std::deque<TSumItem>& Items() const { return items_; }

private:
    std::deque<TSumItem> items_; // stable addresses while items are added
};

} // namespace vevezo
