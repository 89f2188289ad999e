#pragma once

#include "data/sources/ValueBinding.h"
#include "table/RowGroups.h"

#include <vector>

namespace vevezo {

class Canvas;
class TRptTable;
class TRptTD;

// The heights of a group's rows for one record, and their sum with the spacing below each.
struct GroupHeights {
    std::vector<int> rows;
    qint64 sum = 0;
};

// Measures how high rows must be to show their content for a record: each cell's text, wrapped
// in its content width with its font, plus its padding and the pixel inside it on both sides.
class RowMeasure {
public:
    RowMeasure(const TRptTable& table, Canvas& canvas, ValueLookup lookup);

    // The height a cell needs; a bound cell without a value to write, or showing a picture,
    // needs its row's design height.
    int Cell(const TRptTD& cell, RecordPosition at);
    // The row's design height, or more when a cell (not one that merges) needs it.
    int Row(const TRptTR& row, RecordPosition at);
    GroupHeights Group(const RowGroup& group, RecordPosition at);

private:
    const TRptTable& table_;
    Canvas& canvas_;
    ValueLookup lookup_;
};

} // namespace vevezo
