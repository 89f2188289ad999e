#pragma once

#include <QByteArray>
#include <QSvgRenderer>
#include <memory>
#include <mutex>

class QPainter;
class QRectF;

namespace vevezo {

// A metafile converted to SVG, parsed once and drawn into any rectangle. Parsing needs no
// application object; drawing (of text) needs the application's fonts, so that a design whose
// pictures hold text loads in any host and draws where pages are drawn.
class SvgDrawing {
public:
    // None for SVG that does not parse.
    static std::shared_ptr<SvgDrawing> Parse(const QByteArray& svg);

    // Scales the drawing into the rectangle. One drawing at a time.
    void Draw(QPainter& painter, const QRectF& target);
    // The memory it takes, roughly.
    qint64 Cost() const { return cost_; }

private:
    explicit SvgDrawing(const QByteArray& svg);

    QSvgRenderer renderer_;
    std::mutex drawing_;
    qint64 cost_;
};

} // namespace vevezo
