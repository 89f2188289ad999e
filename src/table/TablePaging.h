#pragma once

#include "document/PageData.h"

#include <vector>

namespace vevezo {

class TRptTable;

// A stretch of rows (a page of a static table, 0-based) or of records (a data page, from 1).
struct RowSpanOfPage {
    int first = 0;
    int last = 0;
};

// One band of a data page that shows records with their nested records: the record, the nested
// records and sub-total rows shown with it (0 and 0 for none), and the measured heights of its
// rows when its group grows with its content.
struct PageBand {
    int record = 0;
    int firstNested = 0;
    int lastNested = 0;
    int firstSubTotal = 0;
    int lastSubTotal = 0;
    std::vector<int> heights;
    bool measured = false;
};

// What one page of a table shows, kept by the page it was planned for. A static page (a main
// table without data source split by its height) shows `rows`; a data page shows the records
// `rows` (each with `recordHeights` when the data rows grow with their content) or, with nested
// records, `bands`; then totals and footers by their 1-based places in their groups (0: none).
struct TPageInfo : PageData {
    int pageIndex = 0;
    bool isDataPage = false;
    RowSpanOfPage rows;
    std::vector<std::vector<int>> recordHeights;
    std::vector<PageBand> bands;
    int totalFirst = 0;
    int totalLast = 0;
    int footerFirst = 0;
    int footerLast = 0;
    bool dataAutoHeight = false;
    bool hasSubData = false;
    bool continued = false;
    bool subAutoHeight = false;

    bool MainData() const override { return isDataPage; }
    bool Layered() const override { return hasSubData; }
    // The first and last row or record; with bands, the record of the first and the last band.
    int FirstRow() const override;
    int LastRow() const override;
};

// Splits a main table without data source by the height of its control: each page holds the
// rows that fit, a row taller than the control stands alone. Nothing (an empty list) when the
// whole table fits.
std::vector<RowSpanOfPage> StaticSplit(const TRptTable& table);

} // namespace vevezo
