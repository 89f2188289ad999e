// The canvas operations that read or combine the pixels drawn already.
#include "canvas/Canvas.h"
#include "canvas/FloodFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace vevezo {

namespace {

// Only the raster engine (images, pixmaps, the screen) combines pixels with those drawn: vector
// engines may claim raster operations and still record a plain copy.
bool CombinesWithDestination(const QPainter& painter) {
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

} // namespace

void Canvas::CopyImage(const QRect& target, const QImage& image) {
    const CopyPlan plan = PlanCopy(copyMode_, CombinesWithDestination(painter_));
    painter_.save();
    painter_.setCompositionMode(plan.mode);
    switch (plan.source) {
    case CopyPlan::Picture:
        painter_.drawImage(target, image);
        break;
    case CopyPlan::InvertedPicture: {
        QImage inverted = image.convertToFormat(QImage::Format_ARGB32);
        inverted.invertPixels(QImage::InvertRgb);
        painter_.drawImage(target, inverted);
        break;
    }
    case CopyPlan::Brush:
        painter_.fillRect(target, brush_.ToQBrush());
        break;
    case CopyPlan::Black:
        painter_.fillRect(target, Qt::black);
        break;
    case CopyPlan::White:
        painter_.fillRect(target, Qt::white);
        break;
    case CopyPlan::Nothing:
        break;
    }
    painter_.restore();
}

void Canvas::FloodFill(int x, int y, TColor color, int fillStyle) {
    QPaintDevice* device = Device();
    // Only an image has pixels to read, and only a shift keeps canvas pixels on image pixels.
    if (!device || device->devType() != QInternal::Image ||
        painter_.deviceTransform().type() > QTransform::TxTranslate) {
        return;
    }
    const QImage& image = *static_cast<QImage*>(device);
    const QTransform toDevice = painter_.deviceTransform();
    QRect bounds = image.rect();
    if (painter_.hasClipping()) {
        bounds &= toDevice.mapRect(painter_.clipBoundingRect()).toAlignedRect();
    }
    const QList<QRect> runs =
        FloodRuns(image, toDevice.map(QPoint(x, y)), ToQColor(color).rgb(), fillStyle, bounds);
    if (runs.isEmpty()) {
        return;
    }
    SelectTools(false, true);
    const QBrush brush = brush_.ToQBrush();
    const QTransform toCanvas = toDevice.inverted();
    for (const QRect& run : runs) {
        painter_.fillRect(toCanvas.mapRect(run), brush);
    }
}

} // namespace vevezo
