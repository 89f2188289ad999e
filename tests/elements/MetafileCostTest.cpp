// What a metafile costs is bounded by its records and by the SVG text it converts to.
#include "elements/EnhancedMetafileRecords.h"
#include "elements/HostileMetafiles.h"
#include "elements/MetafileLimits.h"
#include "elements/PictureCodec.h"
#include "elements/WindowsMetafileRecords.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// An enhanced metafile of a move and `lines` lines.
QByteArray LinesEmf(qint64 lines) {
    EmfWriter emf;
    emf.Add(kEmfMoveTo, {100, 100});
    for (qint64 i = 0; i < lines; ++i) {
        emf.Add(kEmfLineTo, {quint32(100 + i % 900), quint32(100 + i % 700)});
    }
    return emf.File();
}

// Points zigzagging over the frame, as 16-bit x, y pairs.
QList<quint16> Zigzag(int points) {
    QList<quint16> words;
    for (int i = 0; i < points; ++i) {
        words << quint16(i * 37 % 997) << quint16(i * 53 % 991);
    }
    return words;
}

} // namespace

TEST(MetafileCost, RecordsAreBounded) {
    const qint64 most = kMaxMetafileRecords;
    // The move counts as a record; the end does not.
    QByteArray enough = LinesEmf(most - 1);
    QByteArray tooMany = LinesEmf(most);
    EXPECT_TRUE(PrepareEnhancedMetafile(enough).has_value());
    EXPECT_FALSE(PrepareEnhancedMetafile(tooMany).has_value());
    EXPECT_FALSE(ReadPictureBytes(LinesEmf(most)).has_value());

    EXPECT_TRUE(CheckWindowsMetafile(WmfWriter(1).Repeat(LineTo(5, 5), int(most)).File()));
    const QByteArray wmf = WmfWriter(1).Repeat(LineTo(5, 5), int(most) + 1).File();
    EXPECT_FALSE(CheckWindowsMetafile(wmf).has_value());
    EXPECT_FALSE(ReadPictureBytes(wmf).has_value());
}

TEST(MetafileCost, SvgTextBeyondItsLimitIsNotParsed) {
    // Lines of 16,000 points, some 20 bytes of SVG text a point: a few megabytes of metafile
    // that would be more than 16 MiB of text.
    const QList<quint16> points = Zigzag(16'000);
    EmfWriter emf;
    for (int i = 0; i < 60; ++i) {
        emf.Add(kEmfPolyline16, {0, 0, 999, 999, 16'000}, points);
    }
    QList<quint16> polyline = {16'000};
    polyline += points;
    WmfWriter wmf(1);
    wmf.Repeat({0x0325, polyline}, 100);
    for (const QByteArray& file : {emf.File(), wmf.File()}) {
        ASSERT_LT(file.size(), kMaxMetafileSvgBytes / 2);
        EXPECT_FALSE(ReadPictureBytes(file).has_value()) << file.size();
    }
}
