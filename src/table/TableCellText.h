#pragma once

#include "data/sources/ValueBinding.h"

#include <QVariant>

namespace vevezo {

class TRptDesigner;
class TRptTable;
class TRptTD;

// Whether a cell's value is a picture (its bytes as an array) rather than something shown as text.
bool IsPictureValue(const QVariant& value);

// The value a cell shows for a record: what the lookup answers for a bound cell when there is a
// lookup, else the cell's text.
QVariant CellValue(const TRptTable& table, const TRptTD& cell, const ValueLookup& lookup,
                   RecordPosition at);

// What a cell shows in the designer: its text, or for a bound cell its field framed by the kind
// ("Sum(Orders.Amount)"); when the page is not showing sources, the value of the preview record
// instead, where there is one (a picture stays a picture, anything else becomes its text).
QVariant CellDesignValue(const TRptTD& cell, TRptDesigner* page);

} // namespace vevezo
