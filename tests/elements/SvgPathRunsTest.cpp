/*
 * Tests that WithPathRunsJoined merges neighbouring path lines of one plain stroke style into a
 * single path, and that reading a metafile of many lines keeps few bytes per line while still
 * drawing them. The first test pairs each SVG input with its expected output and then checks the
 * cap on how many paths one joined path takes. The second builds an EMF with EmfWriter, reads it
 * through ReadPictureBytes, and measures picture_cache::KeptBytes before and after the read.
 */
#include "elements/SvgPathRuns.h"

#include "elements/HostileMetafiles.h"
#include "elements/PictureCache.h"
#include "elements/PictureCodec.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The default attributes are a thin black stroke with no fill, the only style these cases expect
// to be merged; they also close the element with "/>".
const QByteArray kStroke(" stroke=\"#000000\" stroke-width=\"0.3784\" fill=\"none\" />");

// Builds one element line from `<path d="`, the outline, a closing quote, the attributes and a
// newline. A joined path carries the first outline, a space, then the next outline, which is where
// the double space in "L 2,2  M 2,2" comes from.
QByteArray PathLine(const char* outline, const QByteArray& attributes = kStroke) {
    return QByteArray("<path d=\"") + outline + '"' + attributes + '\n';
}

} // namespace

// Only lines with the same opaque, unfilled stroke join. A different colour, a fill or a
// stroke-opacity keeps the lines apart. A group opening ends the run before it, but the paths
// inside the group still join, and other elements pass through unchanged.
TEST(SvgPathRuns, AdjacentStrokesOfOneStyleBecomeOnePath) {
    const QByteArray red(" stroke=\"#FF0000\" stroke-width=\"0.3784\" fill=\"none\" />");
    const QByteArray filled(" stroke=\"#000000\" fill=\"#00FF00\" />");
    const QByteArray faint(" stroke=\"#000000\" stroke-opacity=\"0.5\" fill=\"none\" />");
    const struct {
        const char* what;
        QByteArray svg;
        QByteArray joined;
    } cases[] = {
        {"two strokes alike", PathLine("M 1,1 L 2,2 ") + PathLine("M 2,2 L 3,3 "),
         PathLine("M 1,1 L 2,2  M 2,2 L 3,3 ")},
        {"strokes of two colours", PathLine("M 1,1 L 2,2 ") + PathLine("M 2,2 L 3,3 ", red),
         PathLine("M 1,1 L 2,2 ") + PathLine("M 2,2 L 3,3 ", red)},
        {"filled shapes", PathLine("M 1,1 L 2,2 Z", filled) + PathLine("M 2,2 L 3,3 Z", filled),
         PathLine("M 1,1 L 2,2 Z", filled) + PathLine("M 2,2 L 3,3 Z", filled)},
        {"half transparent strokes", PathLine("M 1,1 L 2,2 ", faint) + PathLine("M 2,2 ", faint),
         PathLine("M 1,1 L 2,2 ", faint) + PathLine("M 2,2 ", faint)},
        {"a group between",
         PathLine("M 1,1 L 2,2 ") + "<g>\n" + PathLine("M 2,2 L 3,3 ") + PathLine("M 4,4 L 5,5 "),
         PathLine("M 1,1 L 2,2 ") + "<g>\n" + PathLine("M 2,2 L 3,3  M 4,4 L 5,5 ")},
        {"other elements", "<svg>\n<rect x=\"1\" />\n</svg>", "<svg>\n<rect x=\"1\" />\n</svg>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithPathRunsJoined(c.svg), c.joined) << c.what;
    }
    // A thousand paths at most to one.
    QByteArray many;
    // With a thousand paths per joined path, 2001 lines become 1000 + 1000 + 1, so three path
    // elements remain.
    for (int i = 0; i < 2001; ++i) {
        many += PathLine("M 1,1 L 2,2 ");
    }
    EXPECT_EQ(WithPathRunsJoined(many).count("<path"), 3);
}

// Ten thousand line records make the file large, while every line lies on one diagonal, so the
// kept size and the drawing can both be checked.
TEST(SvgPathRuns, AMetafileOfManyLinesCostsAFewBytesALine) {
    // Lines along the diagonal of the frame, then back.
    EmfWriter emf;
    emf.Add(kEmfMoveTo, {0, 0});
    constexpr int kLines = 10'000;
    for (int i = 0; i < kLines; ++i) {
        // Even records go out to (999,999) and odd records return to (0,0).
        const quint32 end = (i % 2) ? 0 : 999;
        emf.Add(kEmfLineTo, {end, end});
    }
    const qint64 before = picture_cache::KeptBytes();
    const std::optional<Picture> picture = ReadPictureBytes(emf.File());
    ASSERT_TRUE(picture.has_value());
    // The bound is 200 bytes per line, or 2,000,000 bytes for the whole file, counted as growth in
    // the cache.
    EXPECT_LT(picture_cache::KeptBytes() - before, 200 * kLines);
    // The lines still show on the diagonal, and nowhere else.
    const QImage image = picture->ToImage();
    const int middle = image.width() / 2;
    // The row is scaled by height over width, so the sampled point lies on the diagonal even when
    // the image is not square; a gray level below 128 counts as drawn.
    EXPECT_LT(qGray(image.pixel(middle, middle * image.height() / image.width())), 128);
    // Five rows above the bottom of the middle column lies far off the diagonal and must stay
    // white; the mask drops the alpha byte.
    EXPECT_EQ(image.pixel(middle, image.height() - 5) & 0xFFFFFF, 0xFFFFFFu);
}
