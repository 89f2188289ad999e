/*
 * Drives the report viewer as a user would and checks what it lays out, renders, prints and sends.
 * The fixture adds one packet report per page count, clears the remembered zoom, sizes and shows
 * the view, and hands it the makers with names. Keys go to the page pad. The page status reads
 * page/count, with the overall page/total in brackets when page numbers run on across reports.
 * Printing goes to a recording backend and saving goes through services replaced for the test, and
 * rendering is watched by counting the pages that hold one.
 */
#include "viewer/BVReportView.h"

#include "TestSupport.h"
#include "common/Services.h"
#include "pages/MergePages.h"
#include "pages/PacketReports.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJobsFixture.h"
#include "printing/SendCommands.h"
#include "providers/ReportSetFiles.h"
#include "viewer/ViewPad.h"
#include "xml/FileContent.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A page of 2 x 1 inches at 96 pixels an inch (508 x 254 tenths of a millimetre).
const QString kSmallPage = QStringLiteral(
    "<BVReport PaperWidth=\"508\" PaperHeight=\"254\"><div ID=\"A\" Left=\"0\" Top=\"0\" "
    "Width=\"96\" Height=\"48\" Border=\"0\" BgColor=\"#00FF00\"/></BVReport>");

// A viewer of 400 x 300 pixels showing reports of the given page counts.
struct Viewer : ::testing::Test {
    TRptDocs docs;
    TRptEMFMakers makers;
    // Members are destroyed in reverse order, so the view goes before the makers and docs it
    // shows.
    TBVReportView view;

    // A count of 0 adds a maker with no report, so it makes no page. Names are numbered by
    // position with empty makers included, which is why AReportWithoutPagesIsNotShown finds the
    // third name second. The zoom memory is cleared so a zoom kept from another viewer cannot
    // change the layout.
    void Show(QList<int> reports, bool runOn = false) {
        QStringList names;
        QList<TRptEMFMaker*> shown;
        for (const int pages : reports) {
            // A maker without a report makes no page.
            shown << (pages > 0 ? AddPacketReport(docs, makers, pages, kSmallPage) : makers.Add());
            names << QStringLiteral("报表%1").arg(names.size() + 1);
        }
        makers.SetRunOn(runOn);
        ZoomMemory() = {};
        view.resize(400, 300);
        view.show();
        view.ShowReports(shown, names, runOn);
    }
    // Keys are sent to the pad rather than the view, reaching the pad's own key handling.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view.Pad(), static_cast<Qt::Key>(key), modifiers);
    }
    // Counts the rendered pages over every maker; painting raises it, while a change of display or
    // of numbering drops it back to 0.
    int RenderedPages() {
        int rendered = 0;
        for (int r = 0; r < makers.Count(); ++r) {
            for (int p = 0; p < makers.Items(r)->Pages().Count(); ++p) {
                rendered += makers.Items(r)->Pages().Items(p)->Rendered() ? 1 : 0;
            }
        }
        return rendered;
    }
};

} // namespace

TEST_F(Viewer, PagesAreLaidOutAsTheLayoutSaysAndTheCurrentOneStandsAtTheTop) {
    Show({12});
    const QSize pad = view.Pad()->size();
    // Pages of 2 x 1 inches at 96 pixels an inch are 192 x 96, and the view must place them
    // exactly where LayOutPages does for the pad's size at 100%.
    const auto expected =
        LayOutPages({pad, {QList<QSize>(12, QSize(192, 96))}, {192, 96}, vzmPercent, 1.0});
    ASSERT_TRUE(view.Laid().has_value());
    EXPECT_EQ(view.Laid()->rects, expected->rects);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/12"));
    // Pages count from 1 and reports from 0; showing page 6 scrolls it to kPageGap below the pad's
    // top.
    view.ShowPage(0, 6);
    EXPECT_EQ(view.Pad()->PageRect(0, 6).top(), kPageGap);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("6/12"));
}

TEST_F(Viewer, KeysMovePagesWithControlAndScrollWithout) {
    Show({2, 3}, true);
    // Two steps from overall page 1 reach page 3, the first page of the second report, so the
    // status reads 1/3[3/5] and the selector follows to report 1.
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/3[3/5]"));
    EXPECT_EQ(view.ReportSelector()->currentIndex(), 1);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/3[5/5]"));
    Key(Qt::Key_PageDown, Qt::ControlModifier); // the last page: nothing
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/3[5/5]"));
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/2[1/5]"));
    // Without Ctrl the page area scrolls by 200.
    ASSERT_TRUE(view.VerticalBar()->isEnabled());
    const int top = view.VerticalBar()->value();
    Key(Qt::Key_PageDown);
    // The bar stops at its maximum, and plain scrolling leaves the current page as it was.
    EXPECT_EQ(view.VerticalBar()->value(), std::min(top + 200, view.VerticalBar()->maximum()));
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/2[1/5]"));
}

TEST_F(Viewer, TheWheelScrollsTenPixelsAndTheSelectorSwitchesReports) {
    Show({4, 4});
    view.VerticalBar()->setValue(50);
    // One wheel notch down is an angle delta of -120 and moves the bar from 50 to 60.
    QWheelEvent down(QPointF(20, 20), view.Pad()->mapToGlobal(QPointF(20, 20)), {}, {0, -120},
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.Pad(), &down);
    EXPECT_EQ(view.VerticalBar()->value(), 60);
    ASSERT_TRUE(view.ReportSelector()->isVisible());
    view.ReportSelector()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which only a user's choice sends, so the test emits
    // it itself.
    emit view.ReportSelector()->activated(1);
    EXPECT_EQ(view.Position().Report(), 1);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/4"));
    EXPECT_EQ(view.Pad()->PageRect(1, 1).top(), kPageGap);
}

TEST_F(Viewer, ClicksChooseAPageAndDoubleClicksZoom) {
    Show({3});
    QSignalSpy host(&view, &TBVReportView::OnDblClick);
    const QPoint second = view.Pad()->PageRect(0, 2).center();
    // The first click only makes page 2 current; a click on the page that is already current emits
    // OnDblClick to the host.
    QTest::mouseClick(view.Pad(), Qt::LeftButton, {}, second);
    EXPECT_EQ(view.Position().Page(), 2);
    EXPECT_EQ(host.count(), 0);
    QTest::mouseClick(view.Pad(), Qt::LeftButton, {}, view.Pad()->PageRect(0, 2).center());
    EXPECT_EQ(host.count(), 1);
    // 100% to the whole page, and back; the zoom is remembered for the next viewer.
    QTest::mouseDClick(view.Pad(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(view.Zoom().mode, vzmWholePage);
    EXPECT_EQ(ZoomMemory().mode, vzmWholePage);
    QTest::mouseDClick(view.Pad(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(view.Zoom(), (ViewZoom{vzmPercent, 1.0}));
}

TEST_F(Viewer, AThousandsOfPagesReportShowsItsFirstPagesWithoutRenderingTheRest) {
    Show({2000});
    // Nothing is rendered before painting; grabbing the pad paints it once.
    EXPECT_EQ(RenderedPages(), 0);
    const QImage shown = view.Pad()->grab().toImage();
    // Only the pages in view are rendered, and the first is drawn: its green element at its
    // top left.
    EXPECT_GT(RenderedPages(), 0);
    EXPECT_LT(RenderedPages(), 10);
    const QRect first = view.Pad()->PageRect(0, 1);
    // Alpha is masked off; the green element covers the page's top left 96 x 48, so 10 pixels in
    // lies inside it.
    EXPECT_EQ(shown.pixel(first.left() + 10, first.top() + 10) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(Viewer, AReportWithoutPagesIsNotShown) {
    Show({2, 0, 3});
    ASSERT_EQ(makers.Items(1)->Pages().Count(), 0);
    EXPECT_EQ(view.ReportSelector()->count(), 2);
    EXPECT_EQ(view.ReportSelector()->itemText(1), QStringLiteral("报表3"));
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/3"));
}

TEST_F(Viewer, TiledPagesAreShownOnTheirSheets) {
    // Four pages, two side by side on each sheet.
    QList<TRptEMFMaker*> shown{AddPacketReport(
        docs, makers, 4,
        QStringLiteral("<BVReport PaperWidth=\"508\" PaperHeight=\"254\" PageMergeMode=\"2\" "
                       "PageMergeCount=\"2\" PageMergeOrient=\"1\"/>"))};
    TMergePages sheets;
    // The sheets are built from the makers first, and handing them to ShowReports turns tiling on.
    sheets.Build(makers);
    ASSERT_EQ(sheets.Count(), 2);
    ZoomMemory() = {};
    view.resize(600, 400);
    view.show();
    view.ShowReports(shown, {QStringLiteral("拼页")}, false, &sheets);
    ASSERT_TRUE(view.Tiling());
    EXPECT_EQ(view.Laid()->rects.value(0).size(), 2);
    EXPECT_EQ(view.CurrentSheet(), 0);
    // Page 2 shares the first sheet, so one step keeps the sheet; the next reaches page 3 on the
    // second sheet.
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(view.CurrentSheet(), 0);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/4"));
    EXPECT_EQ(view.CurrentSheet(), 1);
    // Pages on one sheet give the sheet's rectangle, so pages 3 and 4 match and differ from page
    // 1.
    EXPECT_EQ(view.Pad()->PageRect(0, 3), view.Pad()->PageRect(0, 4));
    EXPECT_NE(view.Pad()->PageRect(0, 3), view.Pad()->PageRect(0, 1));
    // A click on the right half of the first sheet picks its second page.
    const QRect first = view.Pad()->PageRect(0, 1);
    QTest::mouseClick(view.Pad(), Qt::LeftButton, {},
                      QPoint(first.right() - 5, first.center().y()));
    EXPECT_EQ(view.PageStatus(), QStringLiteral("2/4"));
    EXPECT_EQ(view.CurrentSheet(), 0);
}

TEST_F(Viewer, ScrollingShowsWhatAFullPaintingShows) {
    Show({12});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    // What the window shows (moved pixels and the uncovered band painted) against the page
    // area painted whole.
    auto onScreen = [&] {
        const QPoint at = view.Pad()->mapTo(&view, QPoint(0, 0));
        return view.screen()
            ->grabWindow(view.winId(), at.x(), at.y(), view.Pad()->width(), view.Pad()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // 37 and 180 scroll down and 5 scrolls back up. After each, the screen's pixels, partly moved
    // and partly repainted, must equal a full painting in the same format.
    for (const int value : {37, 180, 5}) {
        view.VerticalBar()->setValue(value);
        QApplication::processEvents();
        const QImage shown = onScreen();
        const QImage painted = view.Pad()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, painted) << value;
        EXPECT_EQ(view.Pad()->PageRect(0, 1).top(), kPageGap - value);
    }
}

TEST_F(Viewer, RunOnNumbersAreSwitchedFromTheMenu) {
    Show({2, 3});
    const QList<QAction*> items = view.Menu()->actions();
    // Item 2 is the run-on switch, shown only when more than one report is viewed.
    QAction* runOn = items.value(2);
    ASSERT_NE(runOn, nullptr);
    EXPECT_EQ(runOn->text(), QStringLiteral("多文档连接页码"));
    EXPECT_TRUE(runOn->isVisible());
    view.Pad()->grab(); // the first pages are rendered
    EXPECT_GT(RenderedPages(), 0);
    // Turning run-on on numbers the second report after the first's 2 pages and drops every
    // rendering so numbers are drawn anew.
    runOn->trigger();
    EXPECT_TRUE(runOn->isChecked());
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/2[1/5]"));
    // The pages show their numbers: they are rendered anew when next drawn.
    EXPECT_EQ(RenderedPages(), 0);
    EXPECT_EQ(makers.Items(1)->Pages().NumberOffset(), 2);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/3[5/5]"));
    runOn->trigger();
    EXPECT_EQ(view.PageStatus(), QStringLiteral("3/3"));
    EXPECT_EQ(makers.Items(1)->Pages().NumberOffset(), 0);
}

TEST_F(Viewer, PageSetupSaysItIsNotAvailableYet) {
    Show({1});
    EXPECT_FALSE(view.Menu()->actions().value(2)->isVisible()); // one report: no run-on item
    QString told;
    // The message box is modal and blocks trigger, so a timer started beforehand reads its text
    // and closes it from inside its event loop.
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->close();
        }
    });
    view.Menu()->actions().value(1)->trigger();
    EXPECT_EQ(told, QStringLiteral("页面设置尚未提供。"));
}

TEST_F(Viewer, ThePrintCommandPrintsTheShownReportsAsTheDialogChooses) {
    Show({3});
    QAction* print = view.Menu()->actions().value(0);
    EXPECT_EQ(print->text(), QStringLiteral("打印(&P)..."));
    // Stays hidden until both printer settings and reports to send are given.
    EXPECT_FALSE(print->isVisible()); // nothing to print from yet
    RecordingPrintBackend backend;
    backend.printers = {{QStringLiteral("office"),
                         DeviceMode{kAll, dmOrientPortrait, 9, 0, 0},
                         {600, 600},
                         {{9, 2100, 2970}}}};
    TPrinterSettings settings(backend);
    view.SetPrinterSettings(&settings);
    view.SetReportsToSend({{docs.Items(0)}, false, {}});
    EXPECT_TRUE(print->isVisible());
    // A window of its own prints from its toolbar instead.
    view.SetToolbarShown(true);
    EXPECT_FALSE(print->isVisible());
    EXPECT_TRUE(view.Toolbar()->isVisible());
    view.SetToolbarShown(false);

    // Arms a timer before the modal print form opens; when it fires it applies the choices and
    // accepts the form.
    const auto answer = [](std::function<void(TRptPrintForm&)> choose) {
        QTimer::singleShot(50, [choose] {
            if (auto* form = qobject_cast<TRptPrintForm*>(QApplication::activeModalWidget())) {
                choose(*form);
                form->accept();
            }
        });
    };
    answer([](TRptPrintForm& form) { form.Copies()->setValue(2); });
    print->trigger();
    ASSERT_EQ(backend.docs.size(), 1);
    // Two copies of 3 pages come to 6 pages in one recorded document.
    EXPECT_EQ(backend.docs[0].pages.size(), 6);

    // The current page is the one "当前页" prints.
    backend.docs.clear();
    view.ShowPage(0, 2);
    int current = 0;
    // The current-page option takes page 2, made current by ShowPage, and only that page is
    // printed.
    answer([&current](TRptPrintForm& form) {
        form.CurrentPage()->setChecked(true);
        current = form.Options().currentPage;
    });
    view.PrintReports();
    EXPECT_EQ(current, 2);
    ASSERT_EQ(backend.docs.size(), 1);
    EXPECT_EQ(backend.docs[0].pages.size(), 1);
}

TEST_F(Viewer, TheSendMenuSavesTheShownReportsWithNumbersAsTheMenuSays) {
    Show({2, 3}, true);
    QStringList captions;
    for (QAction* item : view.SendMenu()->actions()) {
        captions << item->text();
    }
    EXPECT_EQ(captions, (QStringList{"邮件收件人(&M)...", "", "保存为文件(&F)...", ""}));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sent.rpp"));
    Services services = CurrentServices();
    // The save dialog is replaced while chooser lives and returns the temporary file.
    services.chooseSaveFile = [&file](QWidget*, const QString&, const QString&, const QString&) {
        return file;
    };
    const ScopedServices chooser(services);
    // Nothing to send until the reports are given.
    view.SendMenu()->actions().value(2)->trigger();
    EXPECT_FALSE(QFile::exists(file));
    view.SetReportsToSend({{docs.Items(0), docs.Items(1)}, false, {}});
    // The view was shown with run-on, so this trigger turns it off.
    view.Menu()->actions().value(2)->trigger(); // numbers each report from 1
    view.SendMenu()->actions().value(2)->trigger();
    TRptDocs saved;
    ASSERT_TRUE(LoadReportSetFileContent(saved, ReadFileContent(file)));
    EXPECT_EQ(saved.Count(), 2);
    EXPECT_FALSE(saved.CoPages());
}

TEST_F(Viewer, AChangedDisplayDrawsEveryPageAnew) {
    Show({2});
    view.grab();
    ASSERT_GT(RenderedPages(), 0);
    // A DPI change makes every rendering stale: the count drops to 0, the current page stays, and
    // the next painting renders again.
    emit QGuiApplication::primaryScreen()->logicalDotsPerInchChanged(120);
    EXPECT_EQ(RenderedPages(), 0);
    EXPECT_EQ(view.PageStatus(), QStringLiteral("1/2"));
    view.grab();
    EXPECT_GT(RenderedPages(), 0);
}
