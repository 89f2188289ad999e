// One page of a table that repeats its rows for the records of its source: the header rows, the
// records (flat, or in bands with their nested records and sub-totals) from the top of the
// table down, then the totals and footers the page was planned with, and the frame around all.
#include "common/Units.h"
#include "data/format/ValueText.h"
#include "table/RptTable.h"
#include "table/TableCellText.h"
#include "table/TableDrawing.h"
#include "table/TablePaging.h"

namespace vevezo {

void TableDrawing::DataPage(const TPageInfo& page) {
    const RowGroups groups(table_);
    // A table without data rows has nothing to repeat and is drawn whole.
    if (groups.data.empty()) {
        Whole();
        return;
    }
    const int b = ScaledY(table_.Border());
    spacing_ = ScaledY(table_.CellSpacing());
    // Rows are stacked from below the top border and the first spacing; nextY_ is where the next
    // row goes.
    nextY_ = y_ + b + spacing_;
    // Totals and sub-totals are cut at the table's inner bottom edge.
    clip_ = y_ + ScaledY(table_.Height()) - b;
    // Headers appear on the first page, and on every page when the page style repeats them.
    if (table_.Repeats(gpsHeader) || page.pageIndex == 0) {
        for (size_t i = 0; i < groups.header.size(); ++i) {
            // Headers stand at their design places.
            RowDrawing drawing;
            drawing.record = r_.record;
            drawing.allRecords = true;
            nextY_ += Row(groups.header, i, drawing) + spacing_;
        }
    }
    if (page.hasSubData) {
        // Merge runs start fresh on each page; within bands they can carry across bands of the
        // same record.
        runs_.clear();
        for (size_t k = 0; k < page.bands.size(); ++k) {
            Band(page, groups, k);
        }
    } else {
        FlatRecords(page, groups);
    }
    if (page.totalFirst > 0) {
        GroupRows(groups.total, page.totalFirst, page.totalLast, r_.record, true, true);
    }
    // Repeated footers are all drawn, unclipped; otherwise only the range the page was planned
    // with is drawn, clipped.
    if (table_.Repeats(gpsFooter)) {
        GroupRows(groups.footer, 1, static_cast<int>(groups.footer.size()), r_.record, false, true);
    } else if (page.footerFirst > 0) {
        GroupRows(groups.footer, page.footerFirst, page.footerLast, r_.record, true, true);
    }
    if (table_.Border() > 0) {
        PixelRect frame = OnDevice(table_.FrameRect());
        // The frame reaches down as far as the rows drawn, plus the bottom border.
        frame.bottom = frame.top + (nextY_ - y_) + b;
        DeviceFrame(frame);
    }
}

void TableDrawing::FlatRecords(const TPageInfo& page, const RowGroups& groups) {
    const bool measured = page.dataAutoHeight;
    // With a single data row, consecutive records can merge equal values of a cell into one tall
    // cell.
    const bool merging = groups.data.size() == 1;
    runs_.clear();
    // Pages of totals and footers only hold no records.
    for (int r = std::max(page.rows.first, 1); r <= page.rows.last; ++r) {
        // A page's heights are listed from its first record, so record r takes entry r - first.
        const size_t at = static_cast<size_t>(r - page.rows.first);
        const std::vector<int>* heights =
            measured && at < page.recordHeights.size() ? &page.recordHeights[at] : nullptr;
        for (size_t j = 0; j < groups.data.size(); ++j) {
            RowDrawing drawing;
            drawing.record = r;
            // Any run still open is drawn at the page's last record.
            drawing.last = merging && r == page.rows.last;
            drawing.merging = merging;
            drawing.y = nextY_;
            if (heights && j < heights->size()) {
                drawing.index = static_cast<int>(j);
                drawing.heights = heights;
                drawing.measured = ScaledY((*heights)[j]);
            }
            nextY_ += Row(groups.data, j, drawing) + spacing_;
        }
    }
    // Cleared again so that no run reaches into the totals or footers.
    runs_.clear();
}

void TableDrawing::Band(const TPageInfo& page, const RowGroups& groups, size_t k) {
    const PageBand& band = page.bands[k];
    // The record's data rows are left out on the first band of a continued page, when data heights
    // are measured but the band is not marked measured, and when nested heights are measured and
    // the band holds nested records, since the record then has a band of its own.
    const bool skipData = (page.continued && k == 0) || (page.dataAutoHeight && !band.measured) ||
                          (page.subAutoHeight && band.firstNested != 0);
    if (!skipData) {
        for (size_t j = 0; j < groups.data.size(); ++j) {
            RowDrawing drawing;
            drawing.record = band.record;
            drawing.y = nextY_;
            if (page.dataAutoHeight && j < band.heights.size()) {
                drawing.index = static_cast<int>(j);
                drawing.heights = &band.heights;
                drawing.measured = ScaledY(band.heights[j]);
            }
            nextY_ += Row(groups.data, j, drawing) + spacing_;
        }
    }
    const bool merging = groups.subData.size() == 1;
    if (band.firstNested > 0 && page.subAutoHeight) {
        if (band.measured) {
            const PageBand* next = k + 1 < page.bands.size() ? &page.bands[k + 1] : nullptr;
            // A run ends when the next band is not another nested record of the same record, and a
            // sub-totals band also ends it.
            const bool last = !next || next->firstNested == 0 || next->firstSubTotal > 0 ||
                              next->record != band.record;
            for (size_t j = 0; j < groups.subData.size(); ++j) {
                RowDrawing drawing;
                drawing.record = band.record;
                // A measured band holds one nested record, so lastNested names it.
                drawing.nested = band.lastNested;
                drawing.last = last;
                drawing.merging = merging;
                drawing.y = nextY_;
                if (j < band.heights.size()) {
                    drawing.index = static_cast<int>(j);
                    drawing.heights = &band.heights;
                    drawing.measured = ScaledY(band.heights[j]);
                }
                nextY_ += Row(groups.subData, j, drawing) + spacing_;
            }
        }
    } else if (band.firstNested > 0) {
        // Fixed heights: each band merges on its own.
        runs_.clear();
        for (int s = band.firstNested; s <= band.lastNested; ++s) {
            for (size_t j = 0; j < groups.subData.size(); ++j) {
                RowDrawing drawing;
                drawing.record = band.record;
                drawing.nested = s;
                drawing.last = merging && s == band.lastNested;
                drawing.merging = merging;
                drawing.y = nextY_;
                nextY_ += Row(groups.subData, j, drawing) + spacing_;
            }
        }
        runs_.clear();
    }
    if (band.firstSubTotal > 0) {
        // Sub-totals cover this record only and are cut at the inner bottom edge.
        GroupRows(groups.subTotal, band.firstSubTotal, band.lastSubTotal, band.record, true, false);
    }
}

void TableDrawing::GroupRows(const RowGroup& group, int first, int last, int record, bool clip,
                             bool allRecords) {
    // first and last are 1-based and cut to the group, so a range past its end draws only the rows
    // that exist.
    for (int i = std::max(first, 1); i <= last && i <= static_cast<int>(group.size()); ++i) {
        RowDrawing drawing;
        drawing.record = record;
        drawing.allRecords = allRecords;
        drawing.clip = clip ? clip_ : 0;
        drawing.y = nextY_;
        nextY_ += Row(group, static_cast<size_t>(i - 1), drawing) + spacing_;
    }
}

int TableDrawing::Row(const RowGroup& group, size_t index, const RowDrawing& drawing) {
    for (const auto& cell : group[index]->Cells()) {
        const PixelRect r = RowCellRect(group, index, *cell, drawing);
        // Cells marked to merge go through Merge only when the group merges.
        if (drawing.merging && cell->MergeRow()) {
            Merge(*cell, r, drawing);
        } else {
            Cell(*cell, r, drawing.At());
        }
    }
    // The caller adds this height and then the spacing: the measured height when one is given,
    // else the scaled design height.
    return drawing.measured ? *drawing.measured : ScaledY(group[index]->height);
}

PixelRect TableDrawing::RowCellRect(const RowGroup& group, size_t index, const TRptTD& cell,
                                    const RowDrawing& drawing) const {
    const PixelRect& design = cell.cellRect;
    PixelRect r{ScaledX(design.left), ScaledY(design.top), ScaledX(design.right),
                ScaledY(design.bottom)};
    if (const auto h = drawing.measured) {
        const TRptTR& row = *group[index];
        // A spanning cell in a loop row, outside merging, is stretched over the rows it spans.
        const bool spansMeasured =
            !drawing.merging && drawing.index >= 0 && cell.rowSpan > 0 && IsLoopRow(row.RowType());
        r.bottom = r.top + *h;
        if (spansMeasured && *h <= r.Height()) {
            // The rows the cell spans keep their measured heights, or their design ones.
            const int s = table_.CellSpacing();
            for (int t = 1; t <= cell.rowSpan && index + t < group.size(); ++t) {
                const TRptTR& below = *group[index + t];
                const size_t at = static_cast<size_t>(drawing.index + t);
                const bool known =
                    below.AutoHeight() && drawing.heights && at < drawing.heights->size();
                // Each spanned row adds its measured height when it is auto-height and measured,
                // else its design height, plus spacing: with rowSpan 1, a row below measured at 25
                // and S 2, the bottom grows by ScaledY(27).
                r.bottom += ScaledY(qint64(known ? (*drawing.heights)[at] : below.height) + s);
            }
        }
    }
    // A y of 1 or more puts the rect at that stacked position and keeps its height; otherwise the
    // design position is shifted by the table's origin.
    if (drawing.y >= 1) {
        r = PixelRect{r.left, drawing.y, r.right, drawing.y + r.Height()}.Moved(x_, 0);
        if (drawing.clip > 0) {
            r.bottom = std::min(r.bottom, drawing.clip);
        }
    } else {
        r = r.Moved(x_, y_);
    }
    return r;
}

void TableDrawing::Merge(const TRptTD& cell, const PixelRect& r, const RowDrawing& drawing) {
    QVariant value = CellValue(table_, cell, r_.lookup, drawing.At());
    // Only bound cells with a lookup whose value shows as non-empty text can merge; pictures and
    // empty values never do.
    const bool equalable =
        cell.DataType() != 0 && r_.lookup && !IsPictureValue(value) && !ValueText(value).isEmpty();
    const auto pending = runs_.find(&cell);
    const auto drawRun = [&](const MergeRun& run) {
        Cell(cell, {r.left, run.top, r.right, run.bottom}, drawing.At(), run.value);
    };
    // Example: values A, A, B with the last row at B. The first A opens a run and the second
    // extends it. B then draws the A run over both rows and draws itself alone.
    if (equalable && (pending == runs_.end() || pending->value == value)) {
        // A run is keyed by the cell and reaches from the top of its first row to the bottom of
        // its latest row.
        MergeRun& run =
            pending == runs_.end() ? *runs_.insert(&cell, {value, r.top, r.bottom}) : *pending;
        run.bottom = r.bottom;
        if (drawing.last) {
            drawRun(run);
            runs_.remove(&cell);
        }
        return;
    }
    if (pending != runs_.end()) {
        drawRun(*pending);
        runs_.erase(pending);
        // A different mergeable value opens a new run unless this is the last row, which is drawn
        // alone below.
        if (!drawing.last && equalable) {
            runs_.insert(&cell, {value, r.top, r.bottom});
            return;
        }
    }
    Cell(cell, r, drawing.At(), value);
}

} // namespace vevezo
