#include "table/RowGroups.h"

#include "table/RptTable.h"

namespace vevezo {

RowGroups::RowGroups(const TRptTable& table) {
    bool typed = false;
    for (const auto& row : table.Rows()) {
        switch (row->RowType()) {
        case rtLoopData:
            data.push_back(row.get());
            break;
        case rtLoopSubData:
            subData.push_back(row.get());
            break;
        case rtLoopSubAgg:
            subTotal.push_back(row.get());
            break;
        case rtLoopAgg:
            total.push_back(row.get());
            break;
        default:
            (typed ? footer : header).push_back(row.get());
            continue;
        }
        typed = true;
    }
}

} // namespace vevezo
