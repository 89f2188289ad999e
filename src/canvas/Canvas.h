#pragma once

#include "canvas/CanvasBrush.h"
#include "canvas/CanvasFont.h"
#include "canvas/CanvasPen.h"
#include "canvas/CopyMode.h"
#include "canvas/PixelRect.h"
#include "canvas/ShapeGeometry.h"
#include "canvas/WrappedText.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;
class QPicture;

namespace vevezo {

enum class ArcKind;

// Drawing onto a page, the screen or a printer: a thin layer over a QPainter that keeps a current
// font, pen and brush. Coordinates are integer device pixels, origin top left, y downwards;
// rectangles exclude their right and bottom edges. Font heights are given to Qt in pixels, as the
// font says, never through the device's own point conversion.
class Canvas {
public:
    // The painter must be active and outlive the canvas.
    explicit Canvas(QPainter& painter);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasFont& Font() { return font_; }
    CanvasPen& Pen() { return pen_; }
    CanvasBrush& Brush() { return brush_; }
    QPainter& Painter() { return painter_; }

    // --- device ------------------------------------------------------------------------------
    QPaintDevice* Device() const;
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    // Printers report themselves; a host printing through another device may say so.
    bool IsPrinter() const;
    void SetIsPrinter(bool value) { printerOverride_ = value ? 1 : 0; }

    // --- state ---------------------------------------------------------------------------------
    // Saves font, pen, brush, text background and clip; Restore brings back the last saved.
    void Save();
    void Restore();
    // Narrows the clip region to the rectangle.
    void IntersectClip(const PixelRect& rect);

    // Text is drawn on a filled background when opaque, on what is there when transparent.
    bool OpaqueText() const { return opaqueText_; }
    void SetOpaqueText(bool opaque) { opaqueText_ = opaque; }
    TColor TextBackground() const { return textBackground_; }
    void SetTextBackground(TColor color) { textBackground_ = color; }
    // TextOutFlag values that TextOut and TextRect follow.
    unsigned TextFlags() const { return textFlags_; }
    void SetTextFlags(unsigned flags) { textFlags_ = flags; }
    // TextReference values: where the point of TextOut lies on the text.
    unsigned TextAlign() const { return textAlign_; }
    void SetTextAlign(unsigned align) { textAlign_ = align; }
    // coRightToLeft while the text flags ask for right-to-left reading.
    TCanvasOrientation Orientation() const;
    // The raster operation of picture copies (CopyMode.h).
    int CopyMode() const { return copyMode_; }
    void SetCopyMode(int mode) { copyMode_ = mode; }

    // --- shapes --------------------------------------------------------------------------------
    // Fills the rectangle with the brush.
    void FillRect(const PixelRect& rect);
    // Outlines left .. right - 1, top .. bottom - 1 with the pen and fills the inside with the
    // brush.
    void Rectangle(const PixelRect& rect);
    // Inverts every pixel of the rectangle.
    void InvertRect(const PixelRect& rect);
    QPoint PenPos() const { return penPos_; }
    // The pen stays within +-kMaxCanvasPixels (ShapeGeometry.h).
    void MoveTo(int x, int y) { penPos_ = CanvasPoint(x, y); }
    // Draws from the pen position up to, not including, the point, and moves the pen there.
    void LineTo(int x, int y);
    // Connected lines; a list ending on its first point is drawn as one closed outline. Points
    // are bounded as for the shapes below.
    void Polyline(const QList<QPoint>& points);
    void SetPixel(int x, int y, TColor color);

    // The shapes below take coordinates within +-kMaxCanvasPixels (ShapeGeometry.h) and
    // rectangles with their edges in any order; an empty rectangle draws nothing. Outlines are
    // drawn with the pen and end one before right and bottom (a wide inside-frame pen lies
    // wholly inside the rectangle), insides are filled with the brush.
    void Ellipse(const PixelRect& rect);
    // A rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse (sizes
    // beyond the rectangle's are taken as its size; zero gives square corners).
    void RoundRect(const PixelRect& rect, int cornerWidth, int cornerHeight);
    // The part of the rectangle's ellipse counter-clockwise from the ray from its centre through
    // `start` to the ray through `end`; rays that coincide give the whole ellipse. Arc draws the
    // curve; Chord closes it with a line and Pie with two lines to the centre, both filled.
    void Arc(const PixelRect& rect, QPoint start, QPoint end);
    void Chord(const PixelRect& rect, QPoint start, QPoint end);
    void Pie(const PixelRect& rect, QPoint start, QPoint end);
    // A closed outline through the points, filled (alternate rule); fewer than two points draw
    // nothing. Point lists are cut to kMaxShapePoints. The pen position stays.
    void Polygon(const QList<QPoint>& points);
    // Cubic Bezier curves: the first point starts, each further three points (two controls and
    // an end) add a curve; a last incomplete group is left out. The pen position stays.
    void PolyBezier(const QList<QPoint>& points);
    // Bezier curves as PolyBezier, starting at the pen position and taking the points in groups
    // of three; the pen moves to the end of the last curve.
    void PolyBezierTo(const QList<QPoint>& points);
    // Fills with the brush the area around the point: with fsSurface the pixels of the colour,
    // with fsBorder the pixels up to a border of the colour (neighbours left, right, above and
    // below). Only a canvas on an image has pixels to read: on other devices, and for other
    // fill styles, it draws nothing.
    void FloodFill(int x, int y, TColor color, int fillStyle);

    // --- text ------------------------------------------------------------------------------------
    // Draws the text in the rectangle with the font's colour: lines broken at line breaks (and
    // between words with dtWordBreak), tabs expanded to four average characters, aligned by
    // dtCenter or dtRight, clipped to the rectangle unless dtNoClip.
    void DrawText(const PixelRect& rect, const QString& text, unsigned format);
    // The height the text needs when drawn into a rectangle of that width.
    int MeasureText(const PixelRect& rect, const QString& text, unsigned format);
    // Lays text out once for the rectangle's width with the canvas font, to be measured and
    // drawn (DrawText lays it out anew).
    WrappedText LayOutText(const PixelRect& rect, const QString& text, unsigned format);
    // Draws laid-out text from the top-left corner in a colour, cut off at `clip` where it
    // reaches beyond it (text inside is drawn without clipping).
    void DrawLaidOutText(const WrappedText& text, QPoint topLeft, const PixelRect& clip,
                         TColor color);
    // Draws one line of text at the point, which lies on the text as TextAlign says (its top-left
    // corner by default). With trUpdatePos the text starts at the pen position instead and the
    // pen moves past it: to its right end when left-aligned, its left end when right-aligned.
    void TextOut(int x, int y, const QString& text);
    // Draws the text as TextOut does, first filling the rectangle with the text background when
    // text is opaque, and cut at the rectangle with toClipped.
    void TextRect(const PixelRect& rect, int x, int y, const QString& text);
    int TextWidth(const QString& text);
    // The height of a line of the font, whatever the text.
    int TextHeight(const QString& text);

    // --- pictures --------------------------------------------------------------------------------
    // Scales the picture into the rectangle.
    void StretchDraw(const PixelRect& rect, const QImage& image);
    // Scales a recording (its bounding rectangle) into the rectangle.
    void StretchDraw(const PixelRect& rect, const QPicture& picture);
    // Draws the picture at its own size.
    void Draw(int x, int y, const QImage& image);
    // Draws the recording at the size of its bounding rectangle.
    void Draw(int x, int y, const QPicture& picture);

private:
    struct SavedState {
        RptFont font;
        PenValues pen;
        BrushValues brush;
        bool opaqueText;
        TColor textBackground;
        unsigned textFlags;
        unsigned textAlign;
        int copyMode;
    };

    // Hands the current pen (or none) and brush (or none) to the painter.
    void SelectTools(bool withPen, bool withBrush);
    void SelectFont();
    // The outline rectangle of a shape over `rect`, with the pen and (or not) the brush selected.
    QRectF SelectShape(const PixelRect& rect, bool withBrush);
    void DrawArc(const PixelRect& rect, QPoint start, QPoint end, ArcKind kind);
    // Copies the picture into the target as the copy mode says.
    void CopyImage(const QRect& target, const QImage& image);
    // One line of text placed as TextAlign says, on a background when opaque, cut at `box`
    // when given.
    void DrawTextLine(int x, int y, const QString& text, const PixelRect* box);

    QPainter& painter_;
    CanvasFont font_;
    CanvasPen pen_;
    CanvasBrush brush_;
    QPoint penPos_;
    bool opaqueText_ = true;
    TColor textBackground_ = clWhite;
    unsigned textFlags_ = 0;
    unsigned textAlign_ = trLeft | trTop;
    int copyMode_ = cmSrcCopy;
    int printerOverride_ = -1;
    std::vector<SavedState> saved_;
};

// Saves the canvas state for the lifetime of the guard.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas) : canvas_(canvas) { canvas_.Save(); }
    ~CanvasStateGuard() { canvas_.Restore(); }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& canvas_;
};

} // namespace vevezo
