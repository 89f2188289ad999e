// Pages of a data-driven table that shows each record's nested records: bands of a record, of
// runs of its nested records and of its sub-totals, a record continuing over as many pages as
// its nested records need.
#include "table/RptTable.h"
#include "table/TablePlanner.h"

#include <algorithm>

namespace vevezo {

// An existing slot keeps its heights and measured flag so that a record's band, put again later
// with its nested run or sub-totals, still carries the record's measured heights; a new slot past
// the end is made by resizing, with default bands filling any gap.
void TablePlanner::PutBand(size_t k, PageBand band) {
    if (plan_.size() <= k) {
        plan_.resize(k + 1);
        plan_[k] = std::move(band);
        return;
    }
    // A band already there keeps the heights it was made with.
    band.heights = std::move(plan_[k].heights);
    band.measured = plan_[k].measured;
    plan_[k] = std::move(band);
}

void TablePlanner::ClosePage(bool last) {
    auto page = NewPage();
    page->continued = continuing_;
    // The plan is cleared after the move because a moved-from vector is left in an unspecified
    // state.
    page->bands = std::move(plan_);
    plan_.clear();
    Emit(std::move(page), last, free_);
}

void TablePlanner::NewBandPage() {
    ClosePage(false);
    free_ = PageSpace(false);
    band_ = 0;
}

void TablePlanner::Bands() {
    const int n = data_.RecordCount();
    free_ = PageSpace(true);
    for (int r = 1; r <= n; ++r) {
        Planned(r - 1);
        // Measured data rows use this record's own heights; otherwise every record takes the
        // group's fixed height.
        GroupHeights record = dataMeasured_ ? Heights(groups_.data, {r, 0}) : GroupHeights{};
        const qint64 h =
            dataMeasured_ ? record.sum : GroupHeight(groups_.data, table_.CellSpacing());
        // A record that does not fit opens a new page that is not a continuation; free_ can drop
        // below 0 for a record taller than a page, so the next record breaks again.
        if (free_ < h) {
            NewBandPage();
            continuing_ = false;
        }
        PutBand(band_, {r, 0, 0, 0, 0, std::move(record.rows), dataMeasured_});
        free_ -= h;
        const int nested = data_.NestedCount(r, *subField_);
        if (nested > 0) {
            if (subMeasured_) {
                MeasuredNested(r, nested);
            } else {
                FixedNested(r, nested);
            }
        }
        if (r == n) {
            ClosePage(true);
        }
        ++band_;
    }
}

void TablePlanner::FixedNested(int record, int nested) {
    const qint64 h2 = GroupHeight(groups_.subData, table_.CellSpacing());
    int f = 1;
    qint64 l = nested;
    while (true) {
        // Nothing fits on a page without room (f - 1), yet a page that holds nothing but this
        // record's continuation takes one nested record at least, however tall.
        l = h2 > 0 ? std::max<qint64>(f + free_ / h2 - 1, f - 1) : nested;
        if (l < f && continuing_ && band_ == 0) {
            l = f;
        }
        // All remaining nested records fit. Example: free_ 100, h2 30, 5 nested, f 1: l = 1 + 3 -
        // 1 = 3, so records 1 to 3 close this page and f becomes 4.
        if (l >= nested) {
            l = nested;
            break;
        }
        PutBand(band_, {record, f, static_cast<int>(l), 0, 0, {}, false});
        NewBandPage();
        f = static_cast<int>(l) + 1;
        continuing_ = true;
        // The new page opens with a continuation band for the record, which the next pass replaces
        // at slot 0 with the following run.
        PutBand(0, {record, 0, 0, 0, 0, {}, false});
    }
    free_ -= h2 * (l - f + 1);
    PutBand(band_, {record, f, static_cast<int>(l), 0, 0, {}, false});
    // Sub-totals share the last run's slot.
    SubTotals(record, f, static_cast<int>(l), false);
}

void TablePlanner::MeasuredNested(int record, int nested) {
    for (int s = 1; s <= nested; ++s) {
        GroupHeights heights = Heights(groups_.subData, {record, s});
        if (free_ < heights.sum) {
            NewBandPage();
            // A nested record taller than a page leaves free_ below 0, so the next one breaks
            // again.
            free_ -= heights.sum;
            continuing_ = true;
            PutBand(0, {record, s, s, 0, 0, std::move(heights.rows), true});
        } else {
            // Each nested record has a band of its own after the record's, holding its own
            // measured heights.
            ++band_;
            PutBand(band_, {record, s, s, 0, 0, std::move(heights.rows), true});
            free_ -= heights.sum;
        }
    }
    SubTotals(record, 1, nested, true);
}

void TablePlanner::SubTotals(int record, int firstNested, int lastNested, bool ownBand) {
    const int s = table_.CellSpacing();
    const RowGroup& rows = groups_.subTotal;
    if (GroupHeight(rows, s) <= 0) {
        return;
    }
    const int all = static_cast<int>(rows.size());
    int placed = 0;
    // Sub-total rows are taken in order while each row with its spacing fits.
    while (placed < static_cast<int>(rows.size()) && qint64(rows[placed]->height) + s <= free_) {
        free_ -= qint64(rows[placed]->height) + s;
        ++placed;
    }
    if (placed > 0) {
        if (ownBand) {
            ++band_;
        }
        PutBand(band_, {record, firstNested, lastNested, 1, placed, {}, false});
    }
    if (placed < all) {
        // The rows left over go to slot 0 of the next page as rows placed + 1 to all, without
        // checking the room.
        NewBandPage();
        continuing_ = true;
        for (int i = placed; i < all; ++i) {
            free_ -= qint64(rows[i]->height) + s;
        }
        PutBand(0, {record, 0, 0, placed + 1, all, {}, false});
    }
}

} // namespace vevezo
