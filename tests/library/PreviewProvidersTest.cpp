/*
 * Tests that PreviewProviders opens a preview window for two reports and returns once that window
 * is closed. Before the call, a timer is armed that keeps polling the top-level widgets until the
 * report view appears. Its callback copies what the window shows into Seen and then closes it,
 * letting the call return. The expectations read Seen only afterwards, so every field they test
 * must be filled before close() runs.
 */
#include "TestSupport.h"
#include "library/ViewerWindow.h"
#include "pages/PacketReports.h"
#include "viewer/BVReportView.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A one-box page on 508 x 254 paper. AddPacketReport makes one page of it per record.
const QString kPage = QStringLiteral(
    "<BVReport PaperWidth=\"508\" PaperHeight=\"254\"><div ID=\"A\" Left=\"0\" Top=\"0\" "
    "Width=\"96\" Height=\"48\" Border=\"0\"/></BVReport>");

// What the preview window showed, seen once it is up, before it is closed.
struct Seen {
    QString caption;
    bool maximized = false;
    bool toolbar = false;
    // This starts true, so a window that is never found fails the check that the print item is
    // hidden, instead of passing it by default.
    bool printItem = true;
    QString status;
    QStringList reports;
};

void CloseWhenShown(Seen& seen) {
    // If no visible report view exists yet, the callback re-arms itself. The window is therefore
    // polled every 20 ms. The captured reference requires that seen outlive the whole call.
    QTimer::singleShot(20, [&seen] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* view = qobject_cast<TBVReportView*>(window);
            if (view && view->isVisible()) {
                seen.caption = view->windowTitle();
                seen.maximized = view->isMaximized();
                seen.toolbar = view->Toolbar()->isVisible();
                seen.printItem = view->Menu()->actions().value(0)->isVisible();
                // The status is read after moving to a page, so it describes that page and not the
                // one shown on opening.
                view->ShowPage(1, 1);
                seen.status = view->PageStatus();
                for (int i = 0; i < view->ReportSelector()->count(); ++i) {
                    seen.reports << view->ReportSelector()->itemText(i);
                }
                view->close();
                return;
            }
        }
        CloseWhenShown(seen);
    });
}

} // namespace

TEST(PreviewProviders, ShowsTheReportsInAMaximisedWindowUntilItIsClosed) {
    TRptDocs docs;
    TRptEMFMakers unused;
    // Two and three records give two and three pages. Five in all, which is the total in the
    // expected status 1/3[3/5]: the first of the second report's three pages is page 2 + 1 = 3
    // overall.
    AddPacketReport(docs, unused, 2, kPage);
    AddPacketReport(docs, unused, 3, kPage);
    docs.Items(0)->SetName(QStringLiteral("甲"));
    docs.Items(1)->SetName(QStringLiteral("乙"));
    Seen seen;
    CloseWhenShown(seen);
    PreviewProviders({{docs.Items(0), docs.Items(1)}, true, {}});
    EXPECT_EQ(seen.caption, QStringLiteral("晨岚报表浏览器"));
    EXPECT_TRUE(seen.maximized);
    EXPECT_TRUE(seen.toolbar);
    EXPECT_FALSE(seen.printItem); // the toolbar prints
    EXPECT_EQ(seen.reports, (QStringList{"甲", "乙"}));
    // Numbers run on across the reports shown.
    EXPECT_EQ(seen.status, QStringLiteral("1/3[3/5]"));
}
