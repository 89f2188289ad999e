#pragma once

#include <vector>

namespace vevezo {

class TRptTable;
class TRptTR;

// The rows of a table sorted by what they are repeated for, each group in table order: normal
// rows before the first typed row are headers, normal rows after one are footers.
struct RowGroups {
    explicit RowGroups(const TRptTable& table);

    std::vector<TRptTR*> header;
    std::vector<TRptTR*> data;
    std::vector<TRptTR*> subData;
    std::vector<TRptTR*> subTotal;
    std::vector<TRptTR*> total;
    std::vector<TRptTR*> footer;
};

} // namespace vevezo
