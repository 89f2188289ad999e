/*
 * Checks how enhanced and Windows metafiles are validated record by record. The test patches a
 * single 32-bit field of a fixture file and expects both the preparing step and the general
 * picture reader to refuse the result. FirstRecord walks the record chain to find where that field
 * lives, and With32 writes a value there on a copy. A sound file's frame and bytes are then
 * compared before and after preparation, to show that validation changes nothing when there is
 * nothing to refuse.
 */
#include "TestSupport.h"
#include "elements/EnhancedMetafileRecords.h"
#include "elements/PictureCodec.h"
#include "elements/PictureFiles.h"
#include "elements/WindowsMetafileRecords.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// The offset of the first record of a kind in an enhanced metafile; -1 when it has none.
qsizetype FirstRecord(const QByteArray& emf, quint32 type) {
    // Each record is read as a 32-bit type followed by a 32-bit byte size, so stepping by the size
    // lands on the next record's type. The walk returns -1 once fewer than the 8 header bytes
    // remain.
    for (qsizetype at = 0; at + 8 <= emf.size();) {
        if (qFromLittleEndian<quint32>(emf.constData() + at) == type) {
            return at;
        }
        at += qFromLittleEndian<quint32>(emf.constData() + at + 4);
    }
    return -1;
}

// The bytes are taken by value, so the fixture passed in is left as it was and each case gets its
// own patched copy.
QByteArray With32(QByteArray bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

constexpr quint32 kPolyLineTo = 5;
constexpr quint32 kTextOutW = 84;
constexpr quint32 kGradientFill = 118;

} // namespace

TEST(EnhancedMetafileRecords, RecordsMustHoldWhatTheirCountsSay) {
    const QByteArray shapes = PictureFile("shapes.emf");
    const QByteArray text = PictureFile("text.emf");
    const qsizetype line = FirstRecord(shapes, kPolyLineTo);
    const qsizetype words = FirstRecord(text, kTextOutW);
    const qsizetype gradient = FirstRecord(text, kGradientFill);
    // In an enhanced metafile the first record is the header, so a match at 0, or -1, means the
    // fixture lacks the record and the patched cases would not test what they name.
    ASSERT_GT(line, 0);
    ASSERT_GT(words, 0);
    ASSERT_GT(gradient, 0);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a line of more points than its record holds", With32(shapes, line + 24, 1000)},
        {"text beyond its record", With32(text, words + 44, 5000)},
        {"a gradient naming a vertex it has not", With32(text, gradient + 28, 40)},
        {"a record of no size", With32(shapes, line + 4, 0)},
        {"a header longer than the file", With32(shapes, 4, 1u << 20)},
        {"no end record", shapes.left(shapes.size() - 20)},
    };
    for (const auto& c : cases) {
        // PrepareEnhancedMetafile takes a non-const array, so each case is copied before the call;
        // the reader then gets the unprepared case bytes.
        QByteArray bytes = c.bytes;
        EXPECT_FALSE(PrepareEnhancedMetafile(bytes).has_value()) << c.what;
        EXPECT_FALSE(ReadPictureBytes(c.bytes).has_value()) << c.what;
    }
    // A valid file passes preparation unchanged: the frame comes back with inclusive corners, and
    // the bytes still equal the fixture afterwards.
    QByteArray sound = shapes;
    const std::optional<QRect> frame = PrepareEnhancedMetafile(sound);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(*frame, QRect(QPoint(0, 0), QPoint(7999, 6099)));
    EXPECT_EQ(sound, shapes);
}

TEST(EnhancedMetafileRecords, TextByGlyphIndicesIsBlankedNotRefused) {
    const QByteArray text = PictureFile("text.emf");
    const qsizetype words = FirstRecord(text, kTextOutW);
    ASSERT_GT(words, 0);
    // The text options sit 52 bytes into the record; bit 0x10 is added on top of the existing
    // options rather than replacing them.
    const quint32 options = qFromLittleEndian<quint32>(text.constData() + words + 52);
    QByteArray glyphs = With32(text, words + 52, options | 0x10);
    ASSERT_TRUE(PrepareEnhancedMetafile(glyphs).has_value());
    // Preparation rewrites the copy in place, zeroing the character count 44 bytes into the
    // record, instead of refusing the file.
    EXPECT_EQ(qFromLittleEndian<quint32>(glyphs.constData() + words + 44), 0u);
    // The picture keeps its bytes as they were; only what is converted is blanked.
    const QByteArray file = With32(text, words + 52, options | 0x10);
    const std::optional<Picture> picture = ReadPictureBytes(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Bytes().image, file);
}

TEST(WindowsMetafileRecords, TextIsReadInItsFontsCharacterSet) {
    // The Chinese line's font is of the GB2312 set; the Latin line's of the Western one.
    EXPECT_EQ(TextCharsets(PictureFile("text.wmf")).value(0), 134);
    EXPECT_TRUE(CheckWindowsMetafile(PictureFile("text.wmf")).has_value());
    const std::optional<PlaceableFrame> frame = CheckWindowsMetafile(PictureFile("shapes.wmf"));
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->rect, QRect(0, 0, 3779, 2834));
    EXPECT_EQ(frame->unitsPerInch, 1200);
}
