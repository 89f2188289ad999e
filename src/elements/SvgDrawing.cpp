#include "elements/SvgDrawing.h"

#include <QPainter>

namespace vevezo {

// The parsed tree takes some times the text's size.
SvgDrawing::SvgDrawing(const QByteArray& svg) : renderer_(svg), cost_(4 * svg.size()) {}

std::shared_ptr<SvgDrawing> SvgDrawing::Parse(const QByteArray& svg) {
    std::shared_ptr<SvgDrawing> drawing(new SvgDrawing(svg));
    return drawing->renderer_.isValid() ? drawing : nullptr;
}

void SvgDrawing::Draw(QPainter& painter, const QRectF& target) {
    const std::lock_guard lock(drawing_);
    renderer_.render(&painter, target);
}

} // namespace vevezo
