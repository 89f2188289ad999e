/*
 * Carries the drawing object's canvas calls. Each call forwards its arguments to the canvas;
 * without a canvas it does nothing or returns 0 or an empty point. Script arrays for pen position
 * and shapes are turned into points by a chain of helpers. Each number is rounded and clamped,
 * each point takes an array's first and last elements, and a shape fails as a whole if any point
 * fails.
 */
#include "canvas/Canvas.h"
#include "script/DrawObject.h"

#include <QList>
#include <QPoint>
#include <QVariantList>
#include <cmath>
#include <optional>

namespace vevezo {

namespace {

// A script number as a pixel coordinate; none for anything that is not a finite number.
std::optional<int> CoordinateOf(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    // Clamping before rounding keeps the cast to int in range; lround rounds halves away from
    // zero, so 2.5 gives 3 and -2.5 gives -3.
    return int(
        std::lround(std::clamp(number, double(-kMaxCanvasPixels), double(kMaxCanvasPixels))));
}

// A point from an array whose lowest element is x and highest y.
std::optional<QPoint> PointOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        return std::nullopt;
    }
    // A one-element array uses that element twice: [7] becomes the point (7, 7), and [1, 9, 4]
    // becomes (1, 4).
    const std::optional<int> x = CoordinateOf(items.first());
    const std::optional<int> y = CoordinateOf(items.last());
    if (!x || !y) {
        return std::nullopt;
    }
    return QPoint(*x, *y);
}

// The points of an array of point arrays; none when it is not one.
std::optional<QList<QPoint>> PointsOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    QList<QPoint> points;
    for (const QVariant& item : value.toList()) {
        // Elements past kMaxShapePoints are not read at all, so a malformed element beyond the
        // limit does not void the shape.
        if (points.size() >= kMaxShapePoints) {
            break;
        }
        const std::optional<QPoint> point = PointOf(item);
        if (!point) {
            return std::nullopt;
        }
        points.append(*point);
    }
    // An empty array gives an empty list, which is still handed to the canvas.
    return points;
}

PixelRect RectOf(int x1, int y1, int x2, int y2) {
    return PixelRect{x1, y1, x2, y2};
}

// Hands the points of a script array to a canvas operation; nothing for a malformed array.
void DrawPoints(Canvas* canvas, const QVariant& value, void (Canvas::*draw)(const QList<QPoint>&)) {
    // The member pointer lets the four shape calls share one parse-and-check path.
    if (const std::optional<QList<QPoint>> points = PointsOf(value); canvas && points) {
        (canvas->*draw)(*points);
    }
}

} // namespace

int DrawObject::Orientation() const {
    // Without a canvas the drawing reads as left to right.
    return canvas_ ? int(canvas_->Orientation()) : int(coLeftToRight);
}

QVariant DrawObject::PenPos() const {
    const QPoint pos = canvas_ ? canvas_->PenPos() : QPoint();
    // Without a canvas this is [0, 0], the default QPoint.
    return QVariantList{pos.x(), pos.y()};
}

void DrawObject::SetPenPos(const QVariant& value) {
    const std::optional<QPoint> point = PointOf(value);
    if (canvas_ && point) {
        canvas_->MoveTo(point->x(), point->y());
    }
}

int DrawObject::CopyMode() const {
    return canvas_ ? canvas_->CopyMode() : 0;
}

void DrawObject::SetCopyMode(int mode) {
    if (canvas_) {
        canvas_->SetCopyMode(mode);
    }
}

QObject* DrawObject::Brush() const {
    return canvas_ ? &canvas_->Brush() : nullptr;
}

QObject* DrawObject::Font() const {
    return canvas_ ? &canvas_->Font() : nullptr;
}

QObject* DrawObject::Pen() const {
    return canvas_ ? &canvas_->Pen() : nullptr;
}

void DrawObject::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (canvas_) {
        // RectOf builds the rectangle from the four numbers in order, without swapping reversed
        // corners.
        canvas_->Arc(RectOf(X1, Y1, X2, Y2), QPoint(X3, Y3), QPoint(X4, Y4));
    }
}

void DrawObject::Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (canvas_) {
        canvas_->Chord(RectOf(X1, Y1, X2, Y2), QPoint(X3, Y3), QPoint(X4, Y4));
    }
}

void DrawObject::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (canvas_) {
        canvas_->Pie(RectOf(X1, Y1, X2, Y2), QPoint(X3, Y3), QPoint(X4, Y4));
    }
}

void DrawObject::Ellipse(int X1, int Y1, int X2, int Y2) {
    if (canvas_) {
        canvas_->Ellipse(RectOf(X1, Y1, X2, Y2));
    }
}

void DrawObject::Rectangle(int X1, int Y1, int X2, int Y2) {
    if (canvas_) {
        canvas_->Rectangle(RectOf(X1, Y1, X2, Y2));
    }
}

void DrawObject::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    if (canvas_) {
        canvas_->RoundRect(RectOf(X1, Y1, X2, Y2), X3, Y3);
    }
}

void DrawObject::FillRect(int X1, int Y1, int X2, int Y2) {
    if (canvas_) {
        canvas_->FillRect(RectOf(X1, Y1, X2, Y2));
    }
}

void DrawObject::FloodFill(int X, int Y, int Color, int FillStyle) {
    if (canvas_) {
        canvas_->FloodFill(X, Y, Color, FillStyle);
    }
}

void DrawObject::LineTo(int X, int Y) {
    if (canvas_) {
        canvas_->LineTo(X, Y);
    }
}

void DrawObject::MoveTo(int X, int Y) {
    if (canvas_) {
        canvas_->MoveTo(X, Y);
    }
}

void DrawObject::Polygon(const QVariant& Points) {
    DrawPoints(canvas_, Points, &Canvas::Polygon);
}

void DrawObject::Polyline(const QVariant& Points) {
    DrawPoints(canvas_, Points, &Canvas::Polyline);
}

void DrawObject::PolyBezier(const QVariant& Points) {
    DrawPoints(canvas_, Points, &Canvas::PolyBezier);
}

void DrawObject::PolyBezierTo(const QVariant& Points) {
    DrawPoints(canvas_, Points, &Canvas::PolyBezierTo);
}

int DrawObject::TextWidth(const QString& Text) {
    return canvas_ ? canvas_->TextWidth(Text) : 0;
}

int DrawObject::TextHeight(const QString& Text) {
    return canvas_ ? canvas_->TextHeight(Text) : 0;
}

void DrawObject::TextOut(int X, int Y, const QString& Text, int Flags) {
    if (!canvas_) {
        return;
    }
    const unsigned kept = canvas_->TextFlags();
    // The flags are swapped in and then put back, so later text drawing on the canvas keeps the
    // earlier flags.
    canvas_->SetTextFlags(unsigned(Flags));
    canvas_->TextOut(X, Y, Text);
    canvas_->SetTextFlags(kept);
}

} // namespace vevezo
