#include "pages/PageOutput.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "data/sources/RptDSOs.h"
#include "providers/RptDocs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Three people, one page each: a yellow box with the name and the page number.
struct ThreePages : ::testing::Test {
    TRptDocs docs;
    TRptEMFMakers makers;
    QTemporaryDir dir;

    void SetUp() override {
        TRptDoc* provider = docs.Add();
        provider->SetXML(QStringLiteral(
            "<BVReport Title=\"名册\" PaperWidth=\"1000\" PaperHeight=\"500\">"
            "<div ID=\"Name\" Left=\"10\" Top=\"10\" Width=\"200\" Height=\"30\" "
            "BgColor=\"#00FFFF\" "
            "DataType=\"1\" DataField=\"People.Name\"/><div ID=\"No\" Left=\"10\" Top=\"60\" "
            "Width=\"200\" Height=\"30\" DataType=\"1\" DataField=\"System.Page\" "
            "FormatType=\"1\"/></BVReport>"));
        provider->CreateDataSources();
        TRptDSOs& sources = *provider->DataSources();
        sources.AddSystemSource();
        TRptDSO* people = sources.Add();
        people->SetSource(QStringLiteral(
            "<BVDataPacket Name=\"People\"><MetaData><Fields><Field Name=\"Name\" Type=\"202\"/>"
            "</Fields></MetaData><RowData><Row Name=\"张三\"/><Row Name=\"李四\"/>"
            "<Row Name=\"王五\"/></RowData></BVDataPacket>"));
        people->SetDataType(EnumRptDSType::rptDSxmldb);
        people->Open();
        people->SetIsMain(true);
        makers.Add()->SetProvider(provider);
    }
};

} // namespace

TEST_F(ThreePages, PdfHoldsRealTextOfEveryPage) {
    const QString pdf = dir.filePath(QStringLiteral("names.pdf"));
    QList<int> progress;
    RenderToPdf(PagesOf(makers), pdf, 300, [&](int done, int) {
        progress << done;
        return true;
    });
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000)) << "pdftotext is installed by scripts/setup";
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char* expected : {"张三", "李四", "王五", "第 3 页"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
    }
}

TEST_F(ThreePages, PngPagesAtTheChosenResolution) {
    const QStringList files = RenderToPng(PagesOf(makers, QStringLiteral("2-3")),
                                          dir.filePath(QStringLiteral("p.png")), 192);
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("p-1.png")));
    QImage image(files[0]);
    // 1000 x 500 tenths of a millimetre at 192 dpi.
    EXPECT_EQ(image.size(), QSize(756, 378));
    // The yellow box: design (11 .. 211, 11 .. 41), twice as large at 192 dpi.
    EXPECT_EQ(image.pixelColor(30, 70), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(700, 300), QColor(255, 255, 255));
}

TEST_F(ThreePages, SvgPagesAndPageRanges) {
    const QStringList files =
        RenderToSvg(PagesOf(makers, QStringLiteral("3")), dir.filePath(QStringLiteral("one.svg")));
    ASSERT_EQ(files, QStringList{dir.filePath(QStringLiteral("one.svg"))});
    QFile svg(files.first());
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(svg.readAll()).contains(QStringLiteral("王五")));

    const struct {
        const char* ranges;
        int pages;
    } cases[] = {{"", 3}, {"1", 1}, {"1-2,3", 3}, {"2-9", 2}, {" 1 , 3 ", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(PagesOf(makers, QString::fromLatin1(c.ranges)).size(), c.pages) << c.ranges;
    }
    for (const char* bad : {"0", "3-1", "a", "1-2-3", "-2"}) {
        EXPECT_THROW(PagesOf(makers, QString::fromLatin1(bad)), Error) << bad;
    }
}

TEST_F(ThreePages, StoppedRenderingLeavesTheFilesItWouldReplace) {
    const QList<SetPage> pages = PagesOf(makers);
    const auto stopAfterSecond = [](int done, int) { return done < 2; };
    const auto stopAtTheEnd = [](int done, int total) { return done < total; };
    const QStringList older = {dir.filePath(QStringLiteral("stop.pdf")),
                               dir.filePath(QStringLiteral("stop-1.png")),
                               dir.filePath(QStringLiteral("stop-2.svg"))};
    for (const QString& name : older) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older");
    }
    EXPECT_THROW(RenderToPdf(pages, older[0], 96, stopAfterSecond), Cancelled);
    EXPECT_THROW(RenderToPdf(pages, older[0], 96, stopAtTheEnd), Cancelled);
    EXPECT_THROW(RenderToPng(pages, dir.filePath(QStringLiteral("stop.png")), 96, stopAfterSecond),
                 Cancelled);
    EXPECT_THROW(RenderToSvg(pages, dir.filePath(QStringLiteral("stop.svg")), stopAtTheEnd),
                 Cancelled);
    // Nothing was begun beside them, and they are as they were.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), older.size());
    for (const QString& name : older) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("older")) << name.toStdString();
    }
}

TEST_F(ThreePages, RasterPagesBeyondThePixelLimitAreRefusedBeforeAnyIsWritten) {
    makers.Items(0)->MakerPage()->SetPaperSize(1000000, 1000000);
    const QString png = dir.filePath(QStringLiteral("huge.png"));
    EXPECT_THROW(RenderToPng(PagesOf(makers), png, 96), Error);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The same page as PDF and SVG is no raster and renders.
    EXPECT_NO_THROW(RenderToSvg(PagesOf(makers, QStringLiteral("1")),
                                dir.filePath(QStringLiteral("huge.svg"))));
}

TEST_F(ThreePages, TiledReportsRenderSheets) {
    // Two pages side by side on a sheet: sheets of pages 1-2 and 3.
    TRptDesigner& design = *makers.Items(0)->MakerPage();
    design.SetPageMergeMode(TPageMergeMode::pmmCombine);
    design.SetPageMergeOrient(1);
    design.SetPageMergeCount(2);
    const QList<SetPage> sheets = PagesOf(makers);
    ASSERT_EQ(sheets.size(), 2);
    const QStringList files = RenderToPng(sheets, dir.filePath(QStringLiteral("s.png")), 96);
    ASSERT_EQ(files.size(), 2);
    QImage first(files[0]);
    // Two 378 x 189 pages side by side, each with its yellow box; a seam between them.
    EXPECT_EQ(first.size(), QSize(2 * 378, 189));
    EXPECT_EQ(first.pixelColor(30, 20), QColor(255, 255, 0));
    EXPECT_EQ(first.pixelColor(378 + 30, 20), QColor(255, 255, 0));
    int seam = 0;
    for (int y = 0; y < first.height(); ++y) {
        seam += first.pixelColor(378, y) == QColor(160, 160, 164) ? 1 : 0;
    }
    EXPECT_GT(seam, 40);
    QImage second(files[1]);
    EXPECT_EQ(second.pixelColor(378 + 30, 20), QColor(255, 255, 255));

    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    RenderToPdf(PagesOf(makers, QStringLiteral("2")), pdf, 300);
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("王五")));
    EXPECT_FALSE(text.contains(QStringLiteral("张三")));
}
