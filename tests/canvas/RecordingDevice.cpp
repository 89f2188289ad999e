/*
 * A paint device that produces no pixels. Every QPainter call on it reaches RecordingEngine, which
 * turns each primitive into a RecordedOp holding the painter's pen, brush, font and clip at that
 * moment, and appends it to a list. RecordingDevice owns the engine, hands it to QPainter through
 * paintEngine and exposes the list through Ops and OpsOf. metric reports the chosen size and
 * resolution, so text and layouts are measured as on a real device of that dpi. Nothing here
 * clears the list; operations pile up for as long as the device lives.
 */
#include "canvas/RecordingDevice.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

namespace {

class RecordingEngine : public QPaintEngine {
public:
    // With AllFeatures declared, QPainter emulates nothing and hands over primitives as drawn,
    // which keeps coordinates before the transformation.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<RecordedOp> ops;

    // begin and end always succeed, so a QPainter can open on the device. updateState can ignore
    // changes because Op reads the current state from the painter at every call.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // Integer rectangles are converted and recorded like floating ones, one op each, so a test
    // need not care which overload QPainter picks.
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            RecordRect(QRectF(rects[i]));
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            RecordRect(rects[i]);
        }
    }
    // Each line becomes its own Lines op holding its two ends, in the order given.
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            RecordedOp op = Op(RecordedOp::Lines);
            op.points << lines[i].p1() << lines[i].p2();
            ops << op;
        }
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            RecordedOp op = Op(RecordedOp::Lines);
            op.points << lines[i].p1() << lines[i].p2();
            ops << op;
        }
    }
    // The whole polygon becomes one op. PolylineMode is recorded as Polyline, and every other mode
    // as Polygon.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        RecordedOp op = Op(mode == PolylineMode ? RecordedOp::Polyline : RecordedOp::Polygon);
        for (int i = 0; i < count; ++i) {
            op.points << points[i];
        }
        ops << op;
    }
    // Converts to floating points and forwards, so an integer polygon is recorded exactly like a
    // floating one.
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF converted;
        for (int i = 0; i < count; ++i) {
            converted << QPointF(points[i]);
        }
        drawPolygon(converted.constData(), count, mode);
    }
    // Only the path's bounding rectangle is kept, not its elements.
    void drawPath(const QPainterPath& path) override {
        RecordedOp op = Op(RecordedOp::Path);
        op.rect = path.boundingRect();
        ops << op;
    }
    void drawPoints(const QPointF* points, int count) override {
        RecordedOp op = Op(RecordedOp::Points);
        for (int i = 0; i < count; ++i) {
            op.points << points[i];
        }
        ops << op;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        RecordedOp op = Op(RecordedOp::Text);
        op.position = p;
        op.text = item.text();
        // The item's own font replaces the painter font that Op filled in.
        op.font = item.font();
        ops << op;
    }
    // For pixmaps and images only the target rectangle is kept; the source rectangle and the
    // pixels are dropped.
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        RecordedOp op = Op(RecordedOp::Pixmap);
        op.rect = r;
        ops << op;
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        RecordedOp op = Op(RecordedOp::Image);
        op.rect = r;
        ops << op;
    }

private:
    // painter() is the painter active on this engine, so Op is valid only while drawing is under
    // way. The clip rectangle is filled in only when clipping is on.
    RecordedOp Op(RecordedOp::Kind kind) const {
        RecordedOp op;
        op.kind = kind;
        const QPainter* p = painter();
        op.penColor = p->pen().color();
        op.penStyle = p->pen().style();
        op.penWidth = p->pen().widthF();
        op.brushStyle = p->brush().style();
        op.brushColor = p->brush().color();
        op.font = p->font();
        op.clipped = p->hasClipping();
        if (op.clipped) {
            op.clip = p->clipBoundingRect();
        }
        return op;
    }
    void RecordRect(const QRectF& r) {
        RecordedOp op = Op(RecordedOp::Rects);
        op.rect = r;
        ops << op;
    }
};

} // namespace

RecordingDevice::RecordingDevice(QSize size, int dpi)
    : size_(size), dpi_(dpi), engine_(std::make_unique<RecordingEngine>()) {}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const {
    return engine_.get();
}

const QList<RecordedOp>& RecordingDevice::Ops() const {
    // The cast holds because the constructor always creates a RecordingEngine for engine_.
    return static_cast<RecordingEngine*>(engine_.get())->ops;
}

// Copies the matching operations in the order they were recorded; an empty list when there are
// none.
QList<RecordedOp> RecordingDevice::OpsOf(RecordedOp::Kind kind) const {
    QList<RecordedOp> result;
    for (const RecordedOp& op : Ops()) {
        if (op.kind == kind) {
            result << op;
        }
    }
    return result;
}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    // Millimetres from pixels, with 25.4 millimetres to the inch written as 254 / 10. For example,
    // 800 pixels at 96 dpi is 203200 / 960, which integer division truncates to 211.
    case PdmWidthMM:
        return size_.width() * 254 / (dpi_ * 10);
    case PdmHeightMM:
        return size_.height() * 254 / (dpi_ * 10);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    // Any metric not listed falls back to QPaintDevice's own answer.
    default:
        return QPaintDevice::metric(metric);
    }
}
