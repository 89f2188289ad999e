#include "library/ViewerWindow.h"

#include "common/Messages.h"
#include "pages/RptEMFMaker.h"
#include "viewer/ReportView.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vevezo {

void ShowPagesIn(const ReportSet& set, TBVReportView& view) {
    QList<TRptEMFMaker*> makers;
    IRptPageMakers& all = set.PageMakers();
    for (int i = 0; i < all.Count(); ++i) {
        makers << static_cast<TRptEMFMaker*>(all.Items(i));
    }
    view.ShowReports(makers, set.ReportNames(), all.RunOn());
}

Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options) {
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
    ShowPagesIn(set, view);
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
