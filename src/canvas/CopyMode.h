#pragma once

#include <QPainter>

namespace vevezo {

// Raster operations of picture copies (Canvas::CopyMode), numbered as the platform's.
inline constexpr int cmBlackness = 0x00000042;
inline constexpr int cmDstInvert = 0x00550009;
inline constexpr int cmMergeCopy = 0x00C000CA;
inline constexpr int cmMergePaint = 0x00BB0226;
inline constexpr int cmNotSrcCopy = 0x00330008;
inline constexpr int cmNotSrcErase = 0x001100A6;
inline constexpr int cmPatCopy = 0x00F00021;
inline constexpr int cmPatInvert = 0x005A0049;
inline constexpr int cmPatPaint = 0x00FB0A09;
inline constexpr int cmSrcAnd = 0x008800C6;
inline constexpr int cmSrcCopy = 0x00CC0020;
inline constexpr int cmSrcErase = 0x00440328;
inline constexpr int cmSrcInvert = 0x00660046;
inline constexpr int cmSrcPaint = 0x00EE0086;
inline constexpr int cmWhiteness = 0x00FF0062;

// What a picture copy puts into its target rectangle, and how it meets what is drawn there.
struct CopyPlan {
    enum Source { Picture, InvertedPicture, Brush, Black, White, Nothing };
    Source source = Picture;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;

    bool operator==(const CopyPlan&) const = default;
};

// The plan for a copy mode. Modes that combine the source with what is drawn need a device
// that can (`rasterOps`, images and the screen); elsewhere they copy the source as it is, and
// the mode that only inverts what is drawn (cmDstInvert) does nothing. cmMergeCopy,
// cmPatPaint and unknown numbers copy the picture as it is.
CopyPlan PlanCopy(int copyMode, bool rasterOps);

} // namespace vevezo
