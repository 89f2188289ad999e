/*
 * Turns a copy mode number into a CopyPlan: what to paint into the target and the composition that
 * paints it. Four modes map straight to a fixed source. The combining modes are looked up in a
 * table and get their raster-op composition only when the device supports raster ops. Every other
 * number copies the picture with the default composition.
 */
#include "canvas/CopyMode.h"

namespace vevezo {

namespace {

// Modes that combine the source with the destination, by the composition that does it.
struct Combining {
    int copyMode;
    CopyPlan::Source source;
    QPainter::CompositionMode mode;
};

// The table is searched in order, and the first entry with the mode wins; each mode appears once.
constexpr Combining kCombining[] = {
    {cmSrcAnd, CopyPlan::Picture, QPainter::RasterOp_SourceAndDestination},
    {cmSrcPaint, CopyPlan::Picture, QPainter::RasterOp_SourceOrDestination},
    {cmSrcInvert, CopyPlan::Picture, QPainter::RasterOp_SourceXorDestination},
    {cmSrcErase, CopyPlan::Picture, QPainter::RasterOp_SourceAndNotDestination},
    {cmNotSrcErase, CopyPlan::Picture, QPainter::RasterOp_NotSourceAndNotDestination},
    {cmMergePaint, CopyPlan::Picture, QPainter::RasterOp_NotSourceOrDestination},
    {cmPatInvert, CopyPlan::Brush, QPainter::RasterOp_SourceXorDestination},
    {cmDstInvert, CopyPlan::Nothing, QPainter::RasterOp_NotDestination},
};

} // namespace

CopyPlan PlanCopy(int copyMode, bool rasterOps) {
    switch (copyMode) {
    case cmNotSrcCopy:
        return {CopyPlan::InvertedPicture};
    case cmBlackness:
        return {CopyPlan::Black};
    case cmWhiteness:
        return {CopyPlan::White};
    case cmPatCopy:
        return {CopyPlan::Brush};
    default:
        break;
    }
    for (const Combining& combining : kCombining) {
        if (combining.copyMode != copyMode) {
            continue;
        }
        // Without raster ops, the plan keeps the default SourceOver composition, so cmDstInvert,
        // whose source is Nothing, draws nothing.
        if (!rasterOps) {
            return {combining.source};
        }
        // Inverting what is drawn needs a source only as something to paint with.
        const CopyPlan::Source source =
            combining.source == CopyPlan::Nothing ? CopyPlan::Black : combining.source;
        return {source, combining.mode};
    }
    // Reached by cmSrcCopy, cmMergeCopy, cmPatPaint and any number not listed.
    return {CopyPlan::Picture};
}

} // namespace vevezo
