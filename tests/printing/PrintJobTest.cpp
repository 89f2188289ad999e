/*
 * Runs RunPrintJob over the fixture's reports and checks what the recording backend receives: page
 * ranges, copies and collation, each report's paper, tiled sheets and run-on numbering. The
 * optional callback gets the pages or sheets done and the total; returning false makes the job
 * throw Cancelled and abort its document. Bad ranges, out-of-range copies and a missing printer
 * stop a job before any document starts. The backend's job log shows each job as either completed
 * or taken back.
 */
#include "printing/PrintJob.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "printing/PrintJobsFixture.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

const QStringList kThree = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};

} // namespace

// Collated copies repeat the whole range as separate documents, while uncollated copies repeat
// each page in place within one document. The progress total is the report's three pages times the
// copies whatever the range, and the last progress call reaches it.
TEST_F(PrintJobs, CopiesAreCollatedOrNot) {
    struct Case {
        const char* pages;
        int copies;
        bool collate;
        QStringList printed;
    };
    const Case cases[] = {
        {"", 1, true, {"晨岚报表:名册1: 甲 | 乙 | 丙"}},
        {"2-3", 2, true, {"晨岚报表:名册1: 乙 | 丙", "晨岚报表:名册1: 乙 | 丙"}},
        {"2-3", 2, false, {"晨岚报表:名册1: 乙 | 乙 | 丙 | 丙"}},
        {"", 2, false, {"晨岚报表:名册1: 甲 | 甲 | 乙 | 乙 | 丙 | 丙"}},
        {"3,1-2000000000", 1, false, {"晨岚报表:名册1: 甲 | 乙 | 丙"}},
    };
    Report(kThree);
    for (const Case& c : cases) {
        backend.docs.clear();
        PrintOptions options;
        options.pages = QLatin1String(c.pages);
        options.copies = c.copies;
        options.collate = c.collate;
        QList<int> progress;
        RunPrintJob(makers, settings, options, [&](int done, int total) {
            EXPECT_EQ(total, 3 * c.copies);
            progress << done;
            return true;
        });
        EXPECT_EQ(Printed(), c.printed) << c.pages << " " << c.copies << c.collate;
        EXPECT_EQ(progress.last(), 3 * c.copies) << c.pages;
        // Every run ends its last document.
        EXPECT_TRUE(backend.docs.last().ended);
    }
}

// Reports on different paper go into separate documents, each page carrying its report's code: 9
// for the default A4 report, 11 for the A5 one.
TEST_F(PrintJobs, EachReportPrintsOnItsOwnPaper) {
    Report(kThree);
    Report({QStringLiteral("丁")}, "PaperConst=\"11\" PaperWidth=\"1480\" PaperHeight=\"2100\"");
    PrintOptions options;
    options.collate = true;
    RunPrintJob(makers, settings, options);
    ASSERT_EQ(backend.docs.size(), 2);
    EXPECT_EQ(backend.docs[0].pages.front().paper.paperSize, 9);
    EXPECT_EQ(backend.docs[1].title, QStringLiteral("晨岚报表:名册2"));
    EXPECT_EQ(backend.docs[1].pages.front().paper.paperSize, 11);

    // Only the current page of a single report.
    makers.Delete(1);
    backend.docs.clear();
    options.currentOnly = true;
    options.currentPage = 2;
    RunPrintJob(makers, settings, options);
    EXPECT_EQ(Printed(), QStringList{"晨岚报表:名册1: 乙"});
}

// A tiled report's sheet takes the paper that holds its merged pages, and a following untiled
// report goes on in the same document on its own paper.
TEST_F(PrintJobs, TiledReportsPrintSheetsOnPaperOfTheirSize) {
    // Two A4 pages side by side make an A3 sheet, landscape; then an A5 report, untiled.
    Report(kThree, "PaperConst=\"9\" PaperWidth=\"2100\" PaperHeight=\"2970\" "
                   "PageMergeMode=\"2\" PageMergeOrient=\"1\"");
    Report({QStringLiteral("丁")}, "PaperConst=\"11\" PaperWidth=\"1480\" PaperHeight=\"2100\"");
    PrintOptions options;
    options.collate = true;
    RunPrintJob(makers, settings, options);
    // One document: a change of paper between sheets does not end it.
    ASSERT_EQ(backend.docs.size(), 1);
    EXPECT_EQ(backend.docs[0].title, QStringLiteral("晨岚报表:名册1,名册2"));
    // Sheets are joined by bars, and the two names on one tiled sheet by a space.
    EXPECT_EQ(Printed(), QStringList{"晨岚报表:名册1,名册2: 甲 乙 | 丙 | 丁"});
    const QList<PrintedPage>& pages = backend.docs[0].pages;
    // Two A4 pages side by side need A3 in landscape, code 8 in the printer's list.
    EXPECT_EQ(pages[0].paper.paperSize, 8);
    EXPECT_EQ(pages[0].paper.orientation, dmOrientLandscape);
    EXPECT_EQ(pages[2].paper.paperSize, 11);
    EXPECT_EQ(pages[2].paper.orientation, dmOrientPortrait);

    // A page out of the range leaves its slot empty; a sheet without one is not printed.
    backend.docs.clear();
    // With the range 2, the first sheet keeps only page 2, and the other sheets have no page in
    // range.
    options.pages = QStringLiteral("2");
    RunPrintJob(makers, settings, options);
    EXPECT_EQ(Printed(), QStringList{"晨岚报表:名册1,名册2: 乙"});
}

// Both the ConvertError from the range and the error for no printer come before any document is
// begun.
TEST_F(PrintJobs, NothingIsSentForABadRangeOrWithoutAPrinter) {
    Report(kThree);
    PrintOptions options;
    options.pages = QStringLiteral("1,,3");
    EXPECT_THROW(RunPrintJob(makers, settings, options), ConvertError);
    EXPECT_TRUE(backend.docs.isEmpty());

    // An empty backend has no printers, so settings built on it have none to print to.
    RecordingPrintBackend none;
    TPrinterSettings noPrinter(none);
    try {
        RunPrintJob(makers, noPrinter, {});
        ADD_FAILURE() << "printed without a printer";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), QStringLiteral("打印机连接不正常，请检查后再试。"));
    }
}

// Copies outside 1 to kMaxCopies are refused with a message giving the count, before any document
// starts; the int maximum is among the cases.
TEST_F(PrintJobs, CopiesAreBoundedAndCountedWithoutOverflow) {
    Report(kThree);
    for (const int copies : {0, -1, kMaxCopies + 1, std::numeric_limits<int>::max()}) {
        PrintOptions options;
        options.copies = copies;
        try {
            RunPrintJob(makers, settings, options);
            ADD_FAILURE() << copies << " copies printed";
        } catch (const Error& error) {
            EXPECT_EQ(error.text(),
                      QStringLiteral("份数 %1 超出范围：可打印 1 到 1000 份。").arg(copies));
        }
        EXPECT_TRUE(backend.docs.isEmpty()) << copies;
    }
    // The most copies of plain pages, then of sheets once a report tiles its pages (three plain
    // pages and three tiled two to a sheet make five sheets): the total counts every page or sheet
    // of every copy, and the first answer stops the job.
    const auto total = [this] {
        PrintOptions options;
        options.copies = kMaxCopies;
        qint64 told = 0;
        EXPECT_THROW(RunPrintJob(makers, settings, options,
                                 [&told](qint64, qint64 all) {
                                     told = all;
                                     return false;
                                 }),
                     Cancelled);
        return told;
    };
    EXPECT_EQ(total(), 3 * qint64(kMaxCopies));
    // Tiling two pages to a sheet on this report's default A4 paper.
    Report(kThree, "PageMergeMode=\"2\" PageMergeOrient=\"1\"");
    ASSERT_TRUE(makers.AnyTiled());
    EXPECT_EQ(total(), 5 * qint64(kMaxCopies));
}

// The callback allows pages only while fewer than two are done, so the call for the second page
// stops the job; by then two pages have been sent and the document is aborted.
TEST_F(PrintJobs, ACancelledJobThrowsItsDocumentAway) {
    Report(kThree);
    EXPECT_THROW(RunPrintJob(makers, settings, {}, [](int done, int) { return done < 2; }),
                 Cancelled);
    ASSERT_EQ(backend.docs.size(), 1);
    EXPECT_TRUE(backend.docs[0].aborted);
    EXPECT_EQ(backend.docs[0].pages.size(), 2);
}

// Three jobs run in turn: one completes, one is cancelled, and one is refused by the backend at
// its second document. Each unfinished job is taken back, and the makers' resolution is back to
// its first value after every outcome.
TEST_F(PrintJobs, AJobEndsCompleteOrIsTakenBackAndLeavesTheResolutionAsItWas) {
    Report(kThree);
    Report({QStringLiteral("丁")});
    const int screen = makers.Items(0)->ResolutionX();
    // The check on resolution only means something if the printer's value differs from the makers'
    // own.
    ASSERT_NE(screen, settings.PixelsPerInchX());
    EXPECT_EQ(RunPrintJob(makers, settings, {}), 4);
    EXPECT_THROW(RunPrintJob(makers, settings, {}, [](int done, int) { return done < 2; }),
                 Cancelled);
    // The second report's document is refused: the job fails after the first.
    backend.acceptedDocs = backend.docs.size() + 1;
    EXPECT_THROW(RunPrintJob(makers, settings, {}), Error);
    EXPECT_EQ(backend.jobs,
              (QStringList{"begin", "completed", "begin", "taken back", "begin", "taken back"}));
    // The last document the backend took was still ended.
    EXPECT_TRUE(backend.docs.last().ended);
    for (int m = 0; m < makers.Count(); ++m) {
        EXPECT_EQ(makers.Items(m)->ResolutionX(), screen);
        EXPECT_EQ(makers.Items(m)->ResolutionY(), screen);
    }
}

// With run-on numbering, 3-4 spans the end of the first report and the start of the second; run-on
// is set on the makers and in the options alike.
TEST_F(PrintJobs, RunOnNumbersPickPagesAcrossReports) {
    Report(kThree);
    Report({QStringLiteral("丁"), QStringLiteral("戊")});
    makers.SetRunOn(true);
    PrintOptions options;
    options.pages = QStringLiteral("3-4");
    options.runOn = true;
    RunPrintJob(makers, settings, options);
    EXPECT_EQ(Printed(), (QStringList{"晨岚报表:名册1: 丙", "晨岚报表:名册2: 丁"}));

    // Numbered per report, "3-4" is page 3 of the first report only.
    backend.docs.clear();
    makers.SetRunOn(false);
    options.runOn = false;
    RunPrintJob(makers, settings, options);
    EXPECT_EQ(Printed(), QStringList{"晨岚报表:名册1: 丙"});
}
