/*
 * Drives TPrinterSettings against an in-memory RecordingPrintBackend holding three printers. The
 * tests check what the settings read when they attach, how they put papers on the current printer,
 * and when they write a settings block. The backend keeps every block it accepts in written, so a
 * test can count writes and see when a write was skipped. SetUp points the backend at a printer
 * before GetPrinter, because the settings read the current printer when they attach.
 */
#include "printing/PrinterSettings.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "printing/RecordingPrintBackend.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Every field flag is set, so the block's orientation, paper code, length and width all count.
constexpr int kAll = dmOrientationField | dmPaperSizeField | dmPaperLengthField | dmPaperWidthField;
// Each driver paper is a code followed by a width and a length in tenths of a millimetre, so 2100
// x 2970 is 210 x 297 mm.
const std::vector<DriverPaper> kPapers = {{9, 2100, 2970}, {11, 1480, 2100}, {256, 0, 0}};

// Three printers: the first cannot be opened, the others take A4, A5 and user sizes.
struct Printers : ::testing::Test {
    RecordingPrintBackend backend;
    TPrinterSettings settings{backend};

    void SetUp() override {
        // The first printer has no settings block. The second refuses any page wider than 3000 or
        // longer than 4200. The third keeps the default largest page and has half the resolution.
        backend.printers = {{QStringLiteral("broken"), std::nullopt, {600, 600}, kPapers},
                            {QStringLiteral("office"),
                             DeviceMode{kAll, dmOrientPortrait, 9, 0, 0},
                             {600, 600},
                             kPapers,
                             {3000, 4200}},
                            {QStringLiteral("labels"),
                             DeviceMode{kAll, dmOrientPortrait, 9, 0, 0},
                             {300, 300},
                             kPapers}};
        backend.current = 1;
        ASSERT_TRUE(settings.GetPrinter());
    }
};

} // namespace

TEST_F(Printers, TheCurrentPrinterIsReadOnAttaching) {
    EXPECT_EQ(settings.GetPrinters(), (QStringList{"broken", "office", "labels"}));
    EXPECT_EQ(settings.PrinterIndex(), 1);
    EXPECT_TRUE(settings.HasDeviceMode());
    EXPECT_EQ(settings.PaperCode(), 9);
    EXPECT_EQ(settings.PaperWidth(), 2100);
    EXPECT_EQ(settings.PaperLength(), 2970);
    EXPECT_EQ(settings.PixelsPerInchX(), 600);
    EXPECT_EQ(settings.PaperCodes(), (std::vector<int>{9, 11, 256}));
    EXPECT_EQ(settings.GetPrinterInfo(0), QStringLiteral("office"));
    // Info index 0 gives the printer's name and index 2 its port, as the backend builds them.
    // Index 3 is past those entries and gives an empty string.
    EXPECT_EQ(settings.GetPrinterInfo(2), QStringLiteral("port of office"));
    EXPECT_TRUE(settings.GetPrinterInfo(3).isEmpty());
}

TEST_F(Printers, APaperThePrinterHasIsNotPutOnItAgain) {
    EXPECT_TRUE(settings.SetPaper(11, 1480, false, 2100));
    // Asking again for the paper already set writes nothing, so written stays at one block.
    // Turning the page landscape is a change and writes a second block.
    EXPECT_FALSE(settings.SetPaper(11, 1480, false, 2100));
    EXPECT_EQ(backend.written.size(), 1);
    EXPECT_TRUE(settings.SetPaper(11, 1480, true, 2100));
    EXPECT_EQ(backend.written.size(), 2);
    EXPECT_EQ(backend.written.back().orientation, dmOrientLandscape);

    // A user size compares by the physical page the printer reports.
    EXPECT_TRUE(settings.SetPaper(256, 2000, false, 1500));
    EXPECT_EQ(settings.PaperWidth(), 2000);
    EXPECT_FALSE(settings.SetPaper(256, 2000, false, 1500));
    EXPECT_TRUE(settings.SetPaper(256, 2000, false, 1600));
    // Four writes: code 11 portrait, code 11 landscape, and the user size with lengths 1500 and
    // 1600. The repeated 2000 x 1500 request wrote nothing.
    EXPECT_EQ(backend.written.size(), 4);
}

TEST_F(Printers, APaperThePrinterRefusesIsNotRemembered) {
    ASSERT_TRUE(settings.SetPaper(11, 1480, false, 2100));
    try {
        // 5000 x 9000 tenths is larger than the office printer's largest page of 3000 x 4200, so
        // the backend refuses the block and SetPaper throws. The message gives the size in
        // millimetres, 500.0 x 900.0.
        settings.SetPaper(256, 5000, false, 9000);
        ADD_FAILURE() << "the printer took a paper larger than it can";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), QStringLiteral("打印机 office 不接受 500.0 × 900.0 毫米的纸张。"));
    }
    // The refused paper leaves the earlier code 11 choice in place.
    EXPECT_EQ(settings.PaperCode(), 11);
    EXPECT_TRUE(settings.SamePaper(11, 1480, false, 2100));
    EXPECT_FALSE(settings.SamePaper(256, 5000, false, 9000));
}

TEST_F(Printers, PapersAreFoundByTheirExactSizeEitherWayRound) {
    const struct {
        int width;
        int length;
        bool found;
        bool landscape;
        int code;
    } cases[] = {
        {2100, 2970, true, false, 9},  {2970, 2100, true, true, 9},   {2100, 1480, true, true, 11},
        {2101, 2970, false, false, 0}, {1000, 1000, false, false, 0},
    };
    // 2970 x 2100 matches code 9 turned, and 2100 x 1480 matches code 11's 1480 x 2100 turned, so
    // both are landscape. A size one tenth off, such as 2101, finds nothing and reports code 0.
    for (const auto& c : cases) {
        const FoundPaper paper = settings.FindPaper(c.width, c.length);
        EXPECT_EQ(paper.found, c.found) << c.width << "x" << c.length;
        EXPECT_EQ(paper.landscape, c.landscape) << c.width << "x" << c.length;
        EXPECT_EQ(paper.code, c.code) << c.width << "x" << c.length;
    }
}

TEST_F(Printers, WithoutASettingsBlockTheNextPrinterThatHasOneIsTaken) {
    settings.SelectPrinter(-1);
    EXPECT_EQ(settings.PrinterIndex(), -1);
    EXPECT_FALSE(settings.HasDeviceMode());
    // With no printer selected there is no block to check, and the call returns false.
    EXPECT_FALSE(settings.CheckDeviceMode(false));

    settings.SelectPrinter(0); // cannot be opened
    EXPECT_FALSE(settings.HasDeviceMode());
    // Passing true lets the check move on from the printer that cannot be opened to the next one
    // that has a block, the office printer. The backend is switched to that printer as well.
    EXPECT_TRUE(settings.CheckDeviceMode(true));
    EXPECT_EQ(settings.PrinterIndex(), 1);
    EXPECT_EQ(backend.current, 1);
}

TEST(PrinterSettings, NoPrinterInstalledLeavesNothingToUse) {
    RecordingPrintBackend backend;
    TPrinterSettings settings(backend);
    // An empty backend reports index -1, so nothing attaches, and SetPaper returns false rather
    // than throwing.
    EXPECT_FALSE(settings.GetPrinter());
    EXPECT_TRUE(settings.GetPrinters().isEmpty());
    EXPECT_FALSE(settings.CheckDeviceMode(true));
    EXPECT_FALSE(settings.SetPaper(9, 2100, false, 2970));
}
