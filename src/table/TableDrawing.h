#pragma once

#include "canvas/PixelRect.h"
#include "document/PageData.h"
#include "table/RowGroups.h"

#include <QHash>
#include <QVariant>
#include <optional>
#include <vector>

namespace vevezo {

class Canvas;
class TRptTable;
class TRptTD;
struct PageBand;
struct TPageInfo;

// One drawing of a table onto a page canvas at the page's scale, its origin one pixel right and
// below the table's place (the page's frame).
class TableDrawing {
public:
    TableDrawing(const TRptTable& table, Canvas& canvas, const PageRendering& rendering);

    // Every cell at its place, and the frame.
    void Whole();
    // Rows first .. last from the top of the table, cut at the control's bottom.
    void Rows(int first, int last);
    // One page of a table repeating its rows for records (TableDataPage.cpp).
    void DataPage(const TPageInfo& page);

private:
    // A row drawn for a record: `measured` is the row's height on the device when its group
    // grows with its content, `heights` the design heights of the group's rows for the record,
    // `y` the device top (0: the row's design place), `clip` the lowest bottom (0: none).
    struct RowDrawing {
        int record = 0;
        int nested = 0;
        bool allRecords = false; // a row outside the records: header, total, footer
        RecordPosition At() const { return {record, nested, allRecords}; }
        int index = -1; // the row's place in its group; -1 when not measured
        const std::vector<int>* heights = nullptr;
        std::optional<int> measured;
        bool last = false;
        int clip = 0;
        int y = 0;
        bool merging = false;
    };
    // A run of equal values of a merging cell over consecutive records.
    struct MergeRun {
        QVariant value;
        int top = 0;
        int bottom = 0;
    };

    int ScaledX(qint64 value) const;
    int ScaledY(qint64 value) const;
    PixelRect OnDevice(qint64 left, qint64 top, qint64 right, qint64 bottom) const;
    PixelRect OnDevice(const PixelRect& r) const;
    void Frame(const PixelRect& design);
    void DeviceFrame(const PixelRect& r);
    void Sides(const TRptTD& cell, const PixelRect& r);
    void Cell(const TRptTD& cell, PixelRect r, RecordPosition at,
              std::optional<QVariant> given = std::nullopt);

    // TableDataPage.cpp
    void FlatRecords(const TPageInfo& page, const RowGroups& groups);
    void Band(const TPageInfo& page, const RowGroups& groups, size_t k);
    // `allRecords` for the rows that stand outside the records (totals and footers).
    void GroupRows(const RowGroup& group, int first, int last, int record, bool clip,
                   bool allRecords);
    // Draws the row and answers the device height it took.
    int Row(const RowGroup& group, size_t index, const RowDrawing& drawing);
    PixelRect RowCellRect(const RowGroup& group, size_t index, const TRptTD& cell,
                          const RowDrawing& drawing) const;
    void Merge(const TRptTD& cell, const PixelRect& r, const RowDrawing& drawing);

    const TRptTable& table_;
    Canvas& canvas_;
    const PageRendering& r_;
    int x_;
    int y_;
    // Data pages: the device top of the next row, the bottom rows are cut at, the spacing.
    int nextY_ = 0;
    int clip_ = 0;
    int spacing_ = 0;
    QHash<const TRptTD*, MergeRun> runs_;
};

} // namespace vevezo
