#pragma once

#include <QObject>
#include <vevezo/Export.h>

// The enumerations of the public surface. They are registered with Qt's meta-object system, so
// that properties of these types read and write by name and number through QVariant (an int
// converts to them and back).
namespace vevezo {
Q_NAMESPACE_EXPORT(VEVEZO_EXPORT)

// Element type codes.
enum class MotherType : int { mmNone = 0, mmText = 1, mmImage = 2, mmGrid = 3, mmDoc = 4 };
Q_ENUM_NS(MotherType)

// Docking of an element inside the page's content rectangle.
enum class TAlign : int {
    alNone = 0,
    alTop = 1,
    alBottom = 2,
    alLeft = 3,
    alRight = 4,
    alClient = 5
};
Q_ENUM_NS(TAlign)

// How a report tiles its pages on a sheet.
enum class TPageMergeMode : int { pmmNone = 0, pmmCopy = 1, pmmCombine = 2 };
Q_ENUM_NS(TPageMergeMode)

enum class PrinterOrientation : int { poPortrait = 0, poLandscape = 1 };
Q_ENUM_NS(PrinterOrientation)

// The side the binding allowance is added to.
enum class TMarginBindPos : int { bpLeft = 0, bpTop = 1 };
Q_ENUM_NS(TMarginBindPos)

// What the host marked a report as.
enum class RptProviderState : int { rpsUnspecial = 0, rpsDirty = 1, rpsAdded = 2, rptDeleted = 3 };
Q_ENUM_NS(RptProviderState)

// Kinds of data source.
enum class EnumRptDSType : int { rptDSUnknown = 0, rptDSxml = 1, rptDSdb = 2, rptDSxmldb = 3 };
Q_ENUM_NS(EnumRptDSType)

// The aggregates a source computes over a column.
enum class EnumRptAggType : int { rptAggSum = 0, rptAggCount = 1 };
Q_ENUM_NS(EnumRptAggType)

// What a row of a data-driven table is repeated for. Normal rows are headers before the first
// typed row and footers after one.
enum class EnumGridRowType : int {
    rtNormal = 0,
    rtLoopData = 1,    // once per record
    rtLoopSubData = 2, // once per nested record
    rtLoopSubAgg = 3,  // after the nested records of each record that has some
    rtLoopAgg = 4      // once after the last record
};
Q_ENUM_NS(EnumGridRowType)

// The kind of graphic a picture holds.
enum class PictureKind : int {
    Empty = 0,
    Bitmap = 1,
    Jpeg = 2,
    Metafile = 3,
    Icon = 4,
    Png = 5,
    Gif = 6
};
Q_ENUM_NS(PictureKind)

} // namespace vevezo
