// Pages of a data-driven table whose records have no nested records shown: a division per page
// when the data rows keep their design heights, a walk over the measured records when they
// grow with their content.
#include "table/TablePlanner.h"

#include "common/Error.h"
#include "table/RptTable.h"

#include <algorithm>

namespace vevezo {

namespace {

// How many rows of a group fit into `space`, taken in order; the space left goes back.
int RowsThatFit(const RowGroup& group, int from, int spacing, qint64& space) {
    // Each row costs its height plus one spacing, and counting stops at the first row that does
    // not fit. Space 25, spacing 2 and heights 10, 10, 3 fit 2 rows, leaving 1.
    int count = 0;
    for (size_t i = static_cast<size_t>(from); i < group.size(); ++i) {
        const qint64 height = qint64(group[i]->height) + spacing;
        if (height > space) {
            break;
        }
        space -= height;
        ++count;
    }
    return count;
}

int CountOf(const RowGroup& group) {
    return static_cast<int>(group.size());
}

} // namespace

TablePlanner::TablePlanner(const TRptTable& table, const TableData& data,
                           std::optional<RowMeasure> measure, AddPageFunction addPage,
                           PlanProgress progress)
    : table_(table), data_(data), measure_(std::move(measure)), addPage_(std::move(addPage)),
      progress_(std::move(progress)), groups_(table) {
    // Heights are measured only when a measure was given and the group grows with its content.
    dataMeasured_ = measure_ && GrowsWithContent(groups_.data);
    subMeasured_ = measure_ && GrowsWithContent(groups_.subData);
    subField_ = SubDataField(table, groups_.subData);
    // Bands are planned only when the data has the field's nested records.
    if (subField_ && !data_.HasNested(*subField_)) {
        subField_.reset();
    }
}

qint64 TablePlanner::PageSpace(bool first) const {
    const int s = table_.CellSpacing();
    const qint64 base = qint64(table_.Height()) - s + 2 * qint64(table_.Border());
    const qint64 header = GroupHeight(groups_.header, s);
    const qint64 footer = table_.Repeats(gpsFooter) ? GroupHeight(groups_.footer, s) : 0;
    // Headers are taken off the first page, and off later pages only when they repeat; footers are
    // taken off only when they repeat.
    return base - (first || table_.Repeats(gpsHeader) ? header : 0) - footer;
}

std::shared_ptr<TPageInfo> TablePlanner::NewPage() {
    auto page = std::make_shared<TPageInfo>();
    // The counter starts at -1, so the first page has index 0.
    page->pageIndex = ++pageCounter_;
    page->isDataPage = true;
    page->dataAutoHeight = dataMeasured_;
    page->subAutoHeight = subMeasured_;
    page->hasSubData = subField_.has_value();
    return page;
}

GroupHeights TablePlanner::Heights(const RowGroup& group, RecordPosition at) {
    if (measure_) {
        return measure_->Group(group, at);
    }
    GroupHeights heights;
    for (const TRptTR* row : group) {
        heights.rows.push_back(row->height);
    }
    // Without a measure, the design heights stand, summed with their spacing by GroupHeight.
    heights.sum = GroupHeight(group, table_.CellSpacing());
    return heights;
}

void TablePlanner::Plan() {
    if (subField_) {
        Bands();
    } else if (dataMeasured_) {
        MeasuredFlat();
    } else {
        FixedFlat();
    }
    // When a progress is set, this last call with the full count always reaches it, since it
    // passes the step test.
    Planned(data_.RecordCount());
}

void TablePlanner::Planned(int record) {
    // About every hundredth of the records.
    const int step = std::max(1, data_.RecordCount() / 100);
    if (!progress_ || (record - told_ < step && record < data_.RecordCount())) {
        return;
    }
    told_ = record;
    if (!progress_(record, data_.RecordCount())) {
        throw Cancelled();
    }
}

void TablePlanner::Emit(std::shared_ptr<TPageInfo> page, bool last, qint64 rest) {
    if (last) {
        FitClosingRows(*page, rest);
    }
    // Read before the page is moved into addPage_.
    const int totalLast = page->totalLast;
    const int footerLast = page->footerLast;
    addPage_(0, std::move(page));
    if (last) {
        ClosingPages(totalLast, footerLast);
    }
}

void TablePlanner::FixedFlat() {
    const int n = data_.RecordCount();
    const qint64 h1 = GroupHeight(groups_.data, table_.CellSpacing());
    qint64 space = PageSpace(true);
    for (int b = 1; b <= n;) {
        // Every page takes at least one record, however little space it has.
        qint64 d = h1 > 0 ? b + std::max<qint64>(space / h1, 1) - 1 : n;
        const bool last = d >= n;
        d = std::min<qint64>(d, n);
        auto page = NewPage();
        page->rows = {b, static_cast<int>(d)};
        // The rest is what the page's records leave of its space, kept for the totals and footers.
        Emit(page, last, space - h1 * (d - b + 1));
        Planned(static_cast<int>(d));
        space = PageSpace(false);
        b = static_cast<int>(d) + 1;
    }
}

void TablePlanner::MeasuredFlat() {
    const int n = data_.RecordCount();
    qint64 space = PageSpace(true);
    int first = 1;
    qint64 used = 0;
    std::vector<std::vector<int>> heights;
    const auto flush = [&](int from, int to, bool last, qint64 rest) {
        auto page = NewPage();
        page->rows = {from, to};
        page->recordHeights = std::move(heights);
        heights.clear();
        Emit(page, last, rest);
        space = PageSpace(false);
        used = 0;
    };
    for (int r = 1; r <= n; ++r) {
        Planned(r - 1);
        GroupHeights record = Heights(groups_.data, {r, 0});
        while (true) {
            // A record of zero or negative height always fits.
            if (used + record.sum <= space || record.sum <= 0) {
                used += record.sum;
                heights.push_back(std::move(record.rows));
                if (r == n) {
                    // The last record closes the page with what remains for the totals and
                    // footers.
                    flush(first, r, true, space - used);
                }
                break;
            }
            // Otherwise the records so far close their page, and this record tries again on a
            // fresh page.
            if (first < r) {
                flush(first, r - 1, false, 0);
                first = r;
                continue;
            }
            // A record taller than a whole page is squeezed into it.
            for (int& height : record.rows) {
                // Heights are truncated by space/sum: rows of 60 and 60 in space 90 become 45 and
                // 45, and the page keeps no room for totals.
                height = static_cast<int>(std::max<qint64>(0, height * space / record.sum));
            }
            heights.push_back(std::move(record.rows));
            flush(r, r, r == n, 0);
            first = r + 1;
            break;
        }
    }
}

void TablePlanner::FitClosingRows(TPageInfo& page, qint64 rest) const {
    const int s = table_.CellSpacing();
    if (!groups_.total.empty()) {
        page.totalFirst = 1;
        page.totalLast = RowsThatFit(groups_.total, 0, s, rest);
    }
    // Footers start only after every total fits, and they use the space the totals left.
    if (!groups_.footer.empty() &&
        (groups_.total.empty() || page.totalLast == CountOf(groups_.total))) {
        page.footerFirst = 1;
        page.footerLast = RowsThatFit(groups_.footer, 0, s, rest);
    }
}

void TablePlanner::ClosingPages(int totalLast, int footerLast) {
    std::shared_ptr<TPageInfo> page;
    // All totals that did not fit go on one further page, which is not split by height.
    if (totalLast < CountOf(groups_.total)) {
        page = NewPage();
        page->totalFirst = totalLast + 1;
        page->totalLast = CountOf(groups_.total);
    }
    // Footers that do not repeat follow there in full when that page exists; otherwise those after
    // footerLast get a page of their own.
    const int footersPlaced = page ? 0 : footerLast;
    if (!table_.Repeats(gpsFooter) && footersPlaced < CountOf(groups_.footer)) {
        if (!page) {
            page = NewPage();
        }
        page->footerFirst = footersPlaced + 1;
        page->footerLast = CountOf(groups_.footer);
    }
    if (page) {
        addPage_(0, std::move(page));
    }
}

} // namespace vevezo
