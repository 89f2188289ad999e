/*
 * Decides the pages a table takes when a report is planned, and what each page shows. StaticSplit
 * cuts a main table without a data source by its control height. PlanPages passes each page's
 * TPageInfo to the planning's addPage, and passes a null one for a page that shows the table as
 * designed. Tables bound to records are left to TablePlanner.
 */
#include "table/TablePaging.h"

#include "table/RowGroups.h"
#include "table/RptTable.h"
#include "table/TablePlanner.h"

#include <memory>

namespace vevezo {

int TPageInfo::FirstRow() const {
    if (hasSubData) {
        // Without bands, both ends answer 0.
        return bands.empty() ? 0 : bands.front().record;
    }
    return rows.first;
}

int TPageInfo::LastRow() const {
    if (hasSubData) {
        return bands.empty() ? 0 : bands.back().record;
    }
    return rows.last;
}

std::vector<RowSpanOfPage> StaticSplit(const TRptTable& table) {
    const qint64 c = table.Height();
    const qint64 b = table.Border();
    const qint64 s = table.CellSpacing();
    const int last = table.RowCount() - 1;
    std::vector<RowSpanOfPage> pages;
    int first = 0;
    qint64 y = b + s;
    for (int i = 0; i <= last; ++i) {
        const qint64 height = table.Rows()[i]->height;
        y += height + s;
        // A row fits while its bottom plus the lower border stays within the control height.
        if (c >= y + b) {
            continue;
        }
        // A first row that does not fit takes the first page alone.
        if (i == 0) {
            pages.push_back({0, 0});
            first = 1;
            y = b + s;
            continue;
        }
        pages.push_back({first, i - 1});
        first = i;
        // The next page starts with row i, so y already counts it: border, spacing, its height,
        // spacing.
        y = height + b + 2 * s;
        if (c < y + b) {
            // The row alone is taller than the control.
            pages.push_back({i, i});
            first = i + 1;
            y = b + s;
        }
    }
    if (!pages.empty() && first <= last) {
        pages.push_back({first, last});
    }
    return pages;
}

bool TRptTable::PlanPages(const PagePlanning& planning) {
    if (!planning.addPage) {
        return false;
    }
    if (DataSource().isEmpty()) {
        const std::vector<RowSpanOfPage> split =
            IsMain() ? StaticSplit(*this) : std::vector<RowSpanOfPage>();
        // An empty split means everything fits on one page.
        if (split.empty()) {
            planning.addPage(0, nullptr);
            return true;
        }
        for (size_t page = 0; page < split.size(); ++page) {
            auto info = std::make_shared<TPageInfo>();
            info->pageIndex = static_cast<int>(page);
            info->rows = split[page];
            planning.addPage(0, std::move(info));
        }
        return true;
    }
    if (!planning.data.isValid()) {
        return false;
    }
    // A table bound to data repeats its typed rows per record; one without data rows, or with
    // no records to repeat them for, shows as designed on one page.
    const std::optional<TableData> data = TableData::Of(planning.data);
    if (RowGroups(*this).data.empty() || !data || data->RecordCount() == 0) {
        planning.addPage(0, nullptr);
        return true;
    }
    std::optional<RowMeasure> measure;
    if (planning.measure) {
        // A measure is prepared only when the planning offers one.
        measure.emplace(*this, *planning.measure, planning.lookup);
    }
    TablePlanner(*this, *data, std::move(measure), planning.addPage, planning.progress).Plan();
    return true;
}

} // namespace vevezo
