#include "pages/MergePages.h"

#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "pages/PacketReports.h"
#include "pages/RptEMFMakers.h"
#include "providers/RptDocs.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Reports of one page per record, each with its tiling attributes; page k of a report shows
// its background in the report's colour.
struct Tiling : ::testing::Test {
    TRptDocs docs;
    TRptEMFMakers makers;
    TMergePages sheets;

    void Report(int pages, const char* tiling, const char* background = "#FFFFFF") {
        TRptEMFMaker* maker =
            AddPacketReport(docs, makers, pages,
                            QStringLiteral("<BVReport PaperWidth=\"254\" PaperHeight=\"127\" %1>"
                                           "<div ID=\"A\" Left=\"0\" Top=\"0\" Width=\"96\" "
                                           "Height=\"48\" Border=\"0\" BgColor=\"%2\"/></BVReport>")
                                .arg(QLatin1String(tiling), QLatin1String(background)));
        ASSERT_EQ(maker->Pages().Count(), pages);
    }
    // The keys of every sheet, "0.0 0.1" per sheet.
    QStringList Keys() {
        sheets.Build(makers);
        QStringList result;
        for (int s = 0; s < sheets.Count(); ++s) {
            QStringList keys;
            for (const SheetEntry& entry : sheets.Items(s)->Pages()) {
                keys << entry.key;
            }
            result << keys.join(u' ');
        }
        return result;
    }
};

} // namespace

TEST_F(Tiling, RepeatedPagesFillTheirOwnSheets) {
    Report(3, "PageMergeMode=\"1\" PageMergeCount=\"4\"");
    EXPECT_EQ(Keys(), (QStringList{"0.0 0.0 0.0 0.0", "0.1 0.1 0.1 0.1", "0.2 0.2 0.2 0.2"}));
    // A 25.4 x 12.7 mm page is 96 x 48 design pixels; four stacked.
    EXPECT_EQ(sheets.Items(0)->Width(), 96);
    EXPECT_EQ(sheets.Items(0)->Height(), 4 * 48);
    EXPECT_EQ(sheets.SheetOf(0, 2), 2);
    EXPECT_EQ(sheets.SheetOf(0, 3), -1);
}

TEST_F(Tiling, CombinedPagesRunOnAcrossReportsOfTheSameSettings) {
    Report(5, "PageMergeMode=\"2\" PageMergeOrient=\"1\"");
    EXPECT_EQ(Keys(), (QStringList{"0.0 0.1", "0.2 0.3", "0.4"}));
    EXPECT_EQ(sheets.Items(2)->Width(), 2 * 96); // the second slot stays empty
    EXPECT_EQ(sheets.Items(2)->Height(), 48);
}

TEST_F(Tiling, ReportsOfOtherSettingsOrWithoutTilingCloseTheSheet) {
    struct Case {
        const char* second;
        QStringList keys;
    };
    const Case cases[] = {
        {"PageMergeMode=\"2\"", {"0.0 0.1", "0.2 1.0"}},
        {"PageMergeMode=\"2\" PageMergeLine=\"0\"", {"0.0 0.1", "0.2", "1.0"}},
        {"", {"0.0 0.1", "0.2", "1.0"}},
    };
    for (const Case& c : cases) {
        makers.Clear();
        Report(3, "PageMergeMode=\"2\"");
        Report(1, c.second);
        EXPECT_EQ(Keys(), c.keys) << c.second;
    }
    // A report without tiling between two tiled ones: its pages stand alone.
    makers.Clear();
    Report(1, "PageMergeMode=\"2\"");
    Report(2, "");
    Report(1, "PageMergeMode=\"2\"");
    EXPECT_EQ(Keys(), (QStringList{"0.0", "1.0", "1.1", "2.0"}));
}

TEST_F(Tiling, SlotCountsAreHeldToOneToSixteen) {
    for (const auto& [count, slotCount] : {std::pair{0, 1}, std::pair{-5, 1}, std::pair{99, 16}}) {
        makers.Clear();
        Report(1, QStringLiteral("PageMergeMode=\"1\" PageMergeCount=\"%1\"")
                      .arg(count)
                      .toLatin1()
                      .constData());
        sheets.Build(makers);
        ASSERT_EQ(sheets.Count(), 1);
        EXPECT_EQ(sheets.Items(0)->Pages().size(), static_cast<size_t>(slotCount)) << count;
    }
}

TEST_F(Tiling, SeamsStandBeforeDrawnSlotsOnly) {
    // Three stacked slots of a red page; the pages' backgrounds hide nothing of the seams,
    // which run one pixel inside the sheet at each slot's top.
    const auto seams = [&](const char* line) {
        Report(3, (QByteArray("PageMergeMode=\"2\" PageMergeCount=\"3\" ") + line).constData(),
               "#0000FF");
        sheets.Build(makers);
        const TMergePage& sheet = *sheets.Items(sheets.Count() - 1);
        ImageCanvas image(QSize(sheet.Width(), sheet.Height()));
        sheet.DrawOnDevice(*image);
        int found = 0;
        for (const int y : {48, 96}) {
            found += image.ChangesAlongRow(y, 1, 95) > 0 ? 1 : 0;
        }
        return found;
    };
    EXPECT_EQ(seams("PageMergeLine=\"0\""), 0);
    EXPECT_EQ(seams(""), 2);

    // The second page out of the print range: its slot stays blank and gets no seam, and the
    // sheet draws whole again when nothing is left out.
    const TMergePage& sheet = *sheets.Items(sheets.Count() - 1);
    const auto drawn = [&](const SlotFilter& filter) {
        auto image = std::make_unique<ImageCanvas>(QSize(sheet.Width(), sheet.Height()));
        sheet.DrawOnDevice(**image, filter);
        return image;
    };
    const auto skipped = drawn([](const SheetEntry& entry) { return entry.index != 1; });
    EXPECT_EQ(skipped->At(50, 48 + 20), kWhite);
    EXPECT_EQ(skipped->At(50, 20), Rgb(clRed));
    EXPECT_EQ(skipped->ChangesAlongRow(48, 1, 95), 0);
    EXPECT_GT(skipped->ChangesAlongRow(96, 1, 95), 0);
    EXPECT_EQ(drawn({})->At(50, 48 + 20), Rgb(clRed));
}

TEST_F(Tiling, SheetsDrawTheirPagesStretchedIntoARectangle) {
    // Two red pages side by side drawn into 200 x 50: each slot 100 wide, a seam at x = 100.
    Report(2, "PageMergeMode=\"2\" PageMergeOrient=\"1\"", "#0000FF");
    sheets.Build(makers);
    ASSERT_EQ(sheets.Count(), 1);
    ImageCanvas image(QSize(200, 50));
    sheets.Items(0)->DrawInRect(*image, PixelRect{0, 0, 200, 50});
    // Each page's box covers its slot (96 x 48 of 96 x 48 design pixels, stretched).
    EXPECT_EQ(image.At(50, 25), Rgb(clRed));
    EXPECT_EQ(image.At(150, 25), Rgb(clRed));
    int seam = 0;
    for (int y = 1; y < 49; ++y) {
        seam += image.At(100, y) == Rgb(RGBColor(160, 160, 164)) ? 1 : 0;
    }
    EXPECT_GT(seam, 10);
}
