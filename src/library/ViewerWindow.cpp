#include "library/ViewerWindow.h"

#include "common/Messages.h"
#include "pages/MergePages.h"
#include "pages/RptEMFMakers.h"
#include "viewer/ReportView.h"

#include <QApplication>
#include <QEventLoop>

namespace vevezo {

void ShowPagesIn(const ReportSet& set, TBVReportView& view, TMergePages& sheets) {
    auto& all = static_cast<TRptEMFMakers&>(set.PageMakers());
    QList<TRptEMFMaker*> makers;
    for (int i = 0; i < all.Count(); ++i) {
        makers << all.Items(i);
    }
    sheets.Clear();
    if (all.AnyTiled()) {
        sheets.Build(all);
    }
    view.ShowReports(makers, set.ReportNames(), all.RunOn(), &sheets);
    view.SetPrintable(&all);
}

Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options) {
    // Windows need a widgets application; a host with another one is told rather than ended.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return Result::Failure(QString::fromUtf8(msg::ViewerNeedsWidgets));
    }
    TMergePages sheets;
    TBVReportView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.setWindowTitle(options.caption.isEmpty() ? QString::fromUtf8(msg::ViewerCaption)
                                                  : options.caption);
    view.setWindowModality(Qt::ApplicationModal);
    view.resize(options.width, options.height);
    if (options.maximized) {
        view.showMaximized();
    } else {
        view.show();
    }
    ShowPagesIn(set, view, sheets);
    if (!view.Position().HasPages()) {
        return Result::Failure(QString::fromUtf8(msg::NoPages));
    }
    if (!options.screenshot.isEmpty()) {
        // Laid out once the window has taken its size; the pages in view are drawn by the grab.
        QCoreApplication::processEvents();
        if (!view.grab().save(options.screenshot, "PNG")) {
            return Result::Failure(QString::fromUtf8(msg::CannotWrite).arg(options.screenshot));
        }
        return Result();
    }
    // Shown modally: the call returns when the window is closed.
    QEventLoop loop;
    QObject::connect(&view, &TBVReportView::Closed, &loop, &QEventLoop::quit);
    loop.exec();
    return Result();
}

} // namespace vevezo
