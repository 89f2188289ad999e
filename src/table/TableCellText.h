#pragma once

#include <QVariant>

namespace vevezo {

class TRptDesigner;
class TRptTD;

// Whether a cell's value is a picture (its bytes as an array) rather than something shown as text.
bool IsPictureValue(const QVariant& value);

// What a cell shows in the designer: its text, or for a bound cell its field framed by the kind
// ("Sum(Orders.Amount)"); when the page is not showing sources, the value of the preview record
// instead, where there is one (a picture stays a picture, anything else becomes its text).
QVariant CellDesignValue(const TRptTD& cell, TRptDesigner* page);

} // namespace vevezo
