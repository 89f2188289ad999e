#include "library/ViewerWindow.h"

#include "common/Messages.h"
#include "pages/MergePages.h"
#include "pages/RptEMFMakers.h"
#include "providers/ReportSetFiles.h"
#include "viewer/BVReportView.h"

#include <QApplication>
#include <QEventLoop>
#include <QImageWriter>

namespace vevezo {

namespace {

// Shows the makers' pages, on sheets built into `sheets` when a report tiles its pages.
void ShowMakers(TRptEMFMakers& all, const QStringList& names, TBVReportView& view,
                TMergePages& sheets) {
    QList<TRptEMFMaker*> makers;
    for (int i = 0; i < all.Count(); ++i) {
        makers << all.Items(i);
    }
    sheets.Clear();
    if (all.AnyTiled()) {
        sheets.Build(all);
    }
    view.ShowReports(makers, names, all.RunOn(), &sheets);
}

// A window of its own with the toolbar, which prints; the menu does not.
void ShowAsWindow(TBVReportView& view, const QString& caption, const ViewOptions& options) {
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.setWindowTitle(caption.isEmpty() ? QString::fromUtf8(msg::ViewerCaption) : caption);
    view.setWindowModality(Qt::ApplicationModal);
    view.SetToolbarShown(true);
    view.resize(options.width, options.height);
    if (options.maximized) {
        view.showMaximized();
    } else {
        view.show();
    }
}

// Returns when the window is closed.
void WaitForClose(TBVReportView& view) {
    QEventLoop loop;
    QObject::connect(&view, &TBVReportView::Closed, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void ShowPagesIn(const ReportSet& set, TBVReportView& view, TMergePages& sheets) {
    ShowMakers(static_cast<TRptEMFMakers&>(set.PageMakers()), set.ReportNames(), view, sheets);
    view.SetReportsToSend(
        {ListLiveProviders(static_cast<const TRptDocs&>(set.Providers())), false, {}});
}

Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options) {
    // Windows need a widgets application; a host with another one is told rather than ended.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return Result::Failure(QString::fromUtf8(msg::ViewerNeedsWidgets));
    }
    TMergePages sheets;
    TBVReportView view;
    ShowAsWindow(view, options.caption, options);
    ShowPagesIn(set, view, sheets);
    if (!view.Position().HasPages()) {
        return Result::Failure(QString::fromUtf8(msg::NoPages));
    }
    if (!options.screenshot.isEmpty()) {
        // Laid out once the window has taken its size; the pages in view are drawn by the grab.
        QCoreApplication::processEvents();
        QImageWriter writer(options.screenshot, "png");
        if (!writer.write(view.grab().toImage())) {
            return Result::Failure(QString::fromUtf8(msg::CannotWriteBecause)
                                       .arg(options.screenshot, writer.errorString()));
        }
        return Result();
    }
    WaitForClose(view);
    return Result();
}

void PreviewProviders(const SentReports& reports) {
    TRptEMFMakers makers;
    MakeSentPages(makers, reports);
    QStringList names;
    for (const TRptDoc* provider : reports.providers) {
        names << provider->Name();
    }
    TMergePages sheets;
    TBVReportView view;
    ViewOptions options;
    options.maximized = true;
    ShowAsWindow(view, {}, options);
    ShowMakers(makers, names, view, sheets);
    view.SetReportsToSend(reports);
    WaitForClose(view);
}

} // namespace vevezo
