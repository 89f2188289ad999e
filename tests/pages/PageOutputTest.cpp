/*
 * Tests the page output functions. PagesOf picks pages, or tiled sheets, out of the makers by a
 * range text. RenderToPdf, RenderToPng and RenderToSvg write them to files and report progress
 * through a callback that can stop the work. The fixture builds one report with three people, one
 * page each, and gives each test a fresh temporary directory. Several tests count every file in
 * that directory, hidden ones included, so that staged files left behind by the renderers would
 * show up. The tests cover range parsing, cancellation leaving older files untouched, the raster
 * size limit, sheets of tiled pages, open-file use, and removal of stale numbered and staged
 * files.
 */
#include "pages/PageOutput.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "common/ScopeGuard.h"
#include "data/sources/RptDSOs.h"
#include "providers/RptDocs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vevezo;

namespace {

// Three people, one page each: a yellow box with the name and the page number.
struct ThreePages : ::testing::Test {
    TRptDocs docs;
    TRptEMFMakers makers;
    QTemporaryDir dir;

    // BgColor #00FFFF is expected as yellow (255, 255, 0), so the Name element paints a yellow
    // box. The page-number element gives the PDF its 第 3 页 text.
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
    // The callback gets the count of pages done after each page, here 1, 2 and 3. Returning true
    // lets the rendering go on.
    RenderToPdf(PagesOf(makers), pdf, 300, [&](int done, int) {
        progress << done;
        return true;
    });
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    QProcess extract;
    // pdftotext can only print text stored as text, so finding the names shows the PDF holds real
    // text.
    extract.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000)) << "pdftotext is installed by scripts/setup";
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    for (const char* expected : {"张三", "李四", "王五", "第 3 页"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
    }
}

TEST_F(ThreePages, PngPagesAtTheChosenResolution) {
    // The range 2-3 gives two pages, yet the first file is p-1.png. Numbers count the files
    // written, not the report's page numbers.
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
    // A single page is written to the given name itself, with no number added.
    ASSERT_EQ(files, QStringList{dir.filePath(QStringLiteral("one.svg"))});
    QFile svg(files.first());
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(svg.readAll()).contains(QStringLiteral("王五")));

    const struct {
        const char* ranges;
        int pages;
    } cases[] = {{"", 3}, {"1", 1}, {"1-2,3", 3}, {"2-9", 2}, {" 1 , 3 ", 2}, {"2,2,2", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PagesOf(makers, QString::fromLatin1(c.ranges)).size(), c.pages) << c.ranges;
    }
    // Each of these throws Error instead of being read leniently: page 0, a reversed range, a
    // non-digit, two dashes, a leading dash and an empty item.
    for (const char* bad : {"0", "3-1", "a", "1-2-3", "-2", "1,,3"}) {
        EXPECT_THROW(PagesOf(makers, QString::fromLatin1(bad)), Error) << bad;
    }
}

TEST_F(ThreePages, StoppedRenderingLeavesTheFilesItWouldReplace) {
    const QList<SetPage> pages = PagesOf(makers);
    const auto stopAfterSecond = [](int done, int) { return done < 2; };
    // Stopping is asked for even when done equals total, after the last page. The renderers must
    // therefore replace files only after that final answer, or the older files would already be
    // gone.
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
    // The PNG refusal happens before any file is begun, so the directory stays empty. SVG is not
    // raster, and the same page still renders.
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
    // Combine mode with orientation 1 and a count of 2 puts two pages side by side. Three pages
    // make two sheets, and PagesOf then counts sheets, not pages.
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
        // The seam is the grey (160, 160, 164) column at x = 378, where the second slot begins.
        // Page 3 is alone on the second sheet, so its right slot stays white.
        seam += first.pixelColor(378, y) == QColor(160, 160, 164) ? 1 : 0;
    }
    EXPECT_GT(seam, 40);
    QImage second(files[1]);
    EXPECT_EQ(second.pixelColor(378 + 30, 20), QColor(255, 255, 255));

    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    // Range 2 names the second sheet, so only page 3's name may be in the PDF.
    RenderToPdf(PagesOf(makers, QStringLiteral("2")), pdf, 300);
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(20000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("王五")));
    EXPECT_FALSE(text.contains(QStringLiteral("张三")));
}

namespace {

using Render = QStringList (*)(const QList<SetPage>&, const QString&);

// Ten dpi keeps the 150-page run small. Both wrappers share the Render signature, so one loop can
// drive either form.
QStringList Png(const QList<SetPage>& pages, const QString& name) {
    return RenderToPng(pages, name, 10);
}

QStringList Svg(const QList<SetPage>& pages, const QString& name) {
    return RenderToSvg(pages, name);
}

const struct {
    const char* suffix;
    Render render;
} kPageForms[] = {{"png", Png}, {"svg", Svg}};

QStringList Files(const QTemporaryDir& dir) {
    // Hidden files are listed, and the list is sorted so it can be compared with an expected list.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

} // namespace

TEST_F(ThreePages, ManyPagesAreWrittenWithFewFilesOpen) {
    // 150 pages under a limit of 64 open files: each staged page is closed once written.
    QList<SetPage> many;
    for (int i = 0; i < 50; ++i) {
        // Fifty copies of the three pages give 150.
        many += PagesOf(makers);
    }
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit low = before;
    // Only the soft limit is lowered. ScopeExit restores it, so later tests get the original limit
    // back.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const ScopeExit restore([&before] { setrlimit(RLIMIT_NOFILE, &before); });
    for (const auto& form : kPageForms) {
        const QString name = dir.filePath(QStringLiteral("many.") + QLatin1String(form.suffix));
        EXPECT_EQ(form.render(many, name).size(), 150) << form.suffix;
    }
}

TEST_F(ThreePages, WhatAnEarlierRenderingLeftIsRemoved) {
    const QList<SetPage> three = PagesOf(makers);
    const QList<SetPage> one = PagesOf(makers, QStringLiteral("2"));
    for (const auto& form : kPageForms) {
        const QString suffix = QLatin1String(form.suffix);
        const QString name = dir.filePath(QStringLiteral("p.") + suffix);
        const auto page = [&](int n) {
            return dir.filePath(QStringLiteral("p-%1.").arg(n) + suffix);
        };
        // A page of the user's own beyond a gap in the numbering.
        QFile mine(page(9));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        // Six pages write p-1 to p-6. Rendering three afterwards must then remove p-4 to p-6. The
        // user's p-9, beyond the gap left at p-7, is never touched.
        form.render(three + three, name); // p-1 … p-6
        EXPECT_EQ(form.render(three, name).size(), 3);
        EXPECT_TRUE(QFile::exists(page(3))) << form.suffix;
        for (const int gone : {4, 5, 6}) {
            EXPECT_FALSE(QFile::exists(page(gone))) << form.suffix << " " << gone;
        }
        // One page is the name itself: the numbered pages before it go.
        EXPECT_EQ(form.render(one, name), QStringList{name});
        for (const int gone : {1, 2, 3}) {
            EXPECT_FALSE(QFile::exists(page(gone))) << form.suffix << " " << gone;
        }
        // Numbered pages again: the single page goes; what is not ours stays, the user's own
        // file of the name itself too.
        form.render(three, name);
        EXPECT_FALSE(QFile::exists(name)) << form.suffix;
        EXPECT_TRUE(QFile::exists(page(9))) << form.suffix;
        QFile own(name);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
        own.close();
        // The name now holds a file the user wrote after the last rendering. It must survive a
        // numbered rendering, unlike the single page an earlier rendering wrote there.
        form.render(three, name);
        EXPECT_TRUE(QFile::exists(name)) << form.suffix;
    }
}

TEST_F(ThreePages, StagedFilesThatAKilledRenderingLeftAreRemoved) {
    // A process that is gone, and this one, which is running.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // Staged names have the form .target.vevezo-pid.suffix. Only the dead process's file may be
    // removed. This process's file, one without a pid and one without a target stay as they are.
    const QString dead = QStringLiteral(".p-2.png.vevezo-%1.Ab3dE9").arg(child);
    const QString alive = QStringLiteral(".p-1.png.vevezo-%1.Ab3dE9").arg(getpid());
    const QStringList kept = {alive, QStringLiteral(".p.png.Ab3dE9"),
                              QStringLiteral(".vevezo-%1.Ab3dE9").arg(child)};
    for (const QString& name : kept + QStringList{dead}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RenderToPng(PagesOf(makers), dir.filePath(QStringLiteral("p.png")), 10);
    // Afterwards the directory holds exactly the kept files plus the three pages written.
    QStringList expected = kept + QStringList{"p-1.png", "p-2.png", "p-3.png"};
    expected.sort();
    EXPECT_EQ(Files(dir), expected);
}
