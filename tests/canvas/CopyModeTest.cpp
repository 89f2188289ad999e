/*
 * Tests copy modes. Drawing or stretching an image onto an ImageCanvas must combine the source,
 * destination and brush pixel by pixel as each mode's formula in kModes says. On a RecordingDevice
 * the canvas must follow PlanCopy's fallback, which always uses source-over. Recorded QPictures
 * ignore the mode, and the mode is saved and restored with the canvas. Each CopyCanvas starts
 * filled with the destination colour and holds the brush colour, so one set of constants serves
 * every case.
 */
#include "canvas/CopyMode.h"

#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"

#include <QPicture>
#include <functional>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Source, destination and brush colours whose bits differ in every combination.
constexpr QRgb kSource = 0x3366CC;
constexpr QRgb kDestination = 0x55AA0F;
constexpr QRgb kBrush = 0x0F0F33;

// One row per mode: its number and the colour it should give.
struct ModeCase {
    const char* name;
    int mode;
    // The colour a pixel takes from source, destination and brush.
    std::function<QRgb(QRgb s, QRgb d, QRgb b)> result;
};

// The final row expects an unrecognised mode number to act as source copy.
const ModeCase kModes[] = {
    {"source copy", cmSrcCopy, [](QRgb s, QRgb, QRgb) { return s; }},
    {"source and", cmSrcAnd, [](QRgb s, QRgb d, QRgb) { return s & d; }},
    {"source paint", cmSrcPaint, [](QRgb s, QRgb d, QRgb) { return s | d; }},
    {"source invert", cmSrcInvert, [](QRgb s, QRgb d, QRgb) { return s ^ d; }},
    {"source erase", cmSrcErase, [](QRgb s, QRgb d, QRgb) { return s & ~d; }},
    {"not source copy", cmNotSrcCopy, [](QRgb s, QRgb, QRgb) { return ~s; }},
    {"not source erase", cmNotSrcErase, [](QRgb s, QRgb d, QRgb) { return ~(s | d); }},
    {"merge paint", cmMergePaint, [](QRgb s, QRgb d, QRgb) { return ~s | d; }},
    {"destination invert", cmDstInvert, [](QRgb, QRgb d, QRgb) { return ~d; }},
    {"pattern copy", cmPatCopy, [](QRgb, QRgb, QRgb b) { return b; }},
    {"pattern invert", cmPatInvert, [](QRgb, QRgb d, QRgb b) { return b ^ d; }},
    {"blackness", cmBlackness, [](QRgb, QRgb, QRgb) { return QRgb(0); }},
    {"whiteness", cmWhiteness, [](QRgb, QRgb, QRgb) { return QRgb(0xFFFFFF); }},
    {"an unknown number", 12345, [](QRgb s, QRgb, QRgb) { return s; }},
};

// A 4 x 4 image of one colour, used as the source.
QImage Plain(QRgb colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An image canvas painted with the destination colour and using the brush colour.
struct CopyCanvas : ImageCanvas {
    CopyCanvas() : ImageCanvas(QSize(12, 12), QColor::fromRgb(kDestination)) {
        canvas->Brush().SetColor(FromQColor(QColor::fromRgb(kBrush)));
    }
};

} // namespace

TEST(CopyMode, PicturesCombineWithWhatIsDrawnOnImages) {
    for (const ModeCase& test : kModes) {
        SCOPED_TRACE(test.name);
        // The inverting formulas also flip the top byte, so the mask leaves just the RGB compared
        // by At.
        const QRgb expected = test.result(kSource, kDestination, kBrush) & 0xFFFFFF;
        CopyCanvas drawn;
        drawn->SetCopyMode(test.mode);
        // The 4 x 4 image at (2, 2) covers pixels 2 to 5, so (3, 3) and (5, 5) are inside and (6,
        // 6) just outside.
        drawn->Draw(2, 2, Plain(kSource));
        EXPECT_EQ(drawn.At(3, 3), expected);
        EXPECT_EQ(drawn.At(5, 5), expected);
        EXPECT_EQ(drawn.At(6, 6), kDestination);
        CopyCanvas stretched;
        stretched->SetCopyMode(test.mode);
        // {1, 1, 11, 9} stretches the image over columns 1 to 10 and rows 1 to 8, so (10, 8) is
        // its last pixel and (10, 9) the row below.
        stretched->StretchDraw({1, 1, 11, 9}, Plain(kSource));
        EXPECT_EQ(stretched.At(10, 8), expected);
        EXPECT_EQ(stretched.At(10, 9), kDestination);
    }
}

TEST(CopyMode, ModesThatReadWhatIsDrawnCopyPlainlyOnVectorDevices) {
    for (const ModeCase& test : kModes) {
        SCOPED_TRACE(test.name);
        // What a device that cannot combine is left to draw: the result without the destination
        // where the mode has a source, nothing where it only inverts the destination.
        const CopyPlan plan = PlanCopy(test.mode, false);
        // Every mode, the unknown one included, falls back to plain source-over on a device that
        // cannot combine.
        EXPECT_EQ(plan.mode, QPainter::CompositionMode_SourceOver);
        RecordingDevice device(QSize(12, 12));
        QPainter painter(&device);
        Canvas canvas(painter);
        canvas.SetCopyMode(test.mode);
        canvas.Draw(2, 2, Plain(kSource));
        painter.end();
        const bool picture =
            plan.source == CopyPlan::Picture || plan.source == CopyPlan::InvertedPicture;
        // An image is recorded only when the plan draws the picture, plain or inverted.
        EXPECT_EQ(device.OpsOf(RecordedOp::Image).size(), picture ? 1 : 0);
        // Of all the cases, only destination invert leaves nothing recorded at all.
        EXPECT_EQ(device.Ops().isEmpty(), test.mode == cmDstInvert);
    }
}

TEST(CopyMode, RecordingsAreDrawnWhateverTheMode) {
    QPicture picture;
    {
        QPainter recorder(&picture);
        recorder.fillRect(QRect(0, 0, 4, 4), QColor::fromRgb(kSource));
    }
    CopyCanvas c;
    c->SetCopyMode(cmBlackness);
    // Blackness would make every pixel black, yet the recording is drawn unchanged.
    c->Draw(2, 2, picture);
    EXPECT_EQ(c.At(3, 3), kSource);
    EXPECT_EQ(c.At(6, 6), kDestination);
}

TEST(CopyMode, ModeIsSavedAndRestoredWithTheCanvas) {
    CopyCanvas c;
    c->Save();
    c->SetCopyMode(cmWhiteness);
    c->Restore();
    // Restore brings back the default source copy, which the following draw then shows.
    EXPECT_EQ(c->CopyMode(), cmSrcCopy);
    c->Draw(2, 2, Plain(kSource));
    EXPECT_EQ(c.At(3, 3), kSource);
}
