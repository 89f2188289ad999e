#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vevezo {

class TRptTable;
class TRptTR;

using RowGroup = std::vector<TRptTR*>;

// The rows of a table sorted by what they are repeated for, each group in table order: normal
// rows before the first typed row are headers, normal rows after one are footers.
struct RowGroups {
    explicit RowGroups(const TRptTable& table);

    RowGroup header;
    RowGroup data;
    RowGroup subData;
    RowGroup subTotal;
    RowGroup total;
    RowGroup footer;
};

// The design height of a group: the sum of its rows' heights, each with the spacing below it.
qint64 GroupHeight(const RowGroup& group, int spacing);

// Whether any row of the group grows with its content.
bool GrowsWithContent(const RowGroup& group);

// The field of the table's source whose nested records the sub-data rows repeat for: the middle
// part of the first value cell of those rows bound to "source.field.column" of the table's own
// source. None: the table shows no nested records.
std::optional<QString> SubDataField(const TRptTable& table, const RowGroup& subData);

} // namespace vevezo
