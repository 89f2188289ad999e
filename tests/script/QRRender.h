#pragma once

#include "canvas/ImageCanvas.h"
#include "script/QRCode.h"

#include <gtest/gtest.h>

// Draws the code at `moduleSize` pixels a module onto a white picture with a margin of 20 pixels
// around it, as a report page would hold it.
inline QImage RenderQR(vevezo::TZXingQRCode& code, int moduleSize = 4) {
    const int side = code.Columns() * moduleSize;
    ImageCanvas c(QSize(side + 40, side + 40));
    EXPECT_TRUE(code.DrawInto(*c, {20, 20, 20 + side, 20 + side}));
    return c.Finish();
}

// The side of a symbol of that version with the quiet zone on both sides.
inline int GridSide(int version, int quietZone = 1) {
    return 17 + 4 * version + 2 * quietZone;
}
