#include "library/ViewerWindow.h"

#include "common/Messages.h"
#include "viewer/ReportView.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vevezo {

Result ShowViewerWindow(const QList<TRptEMFMaker*>& makers, const QStringList& names,
                        bool runOnNumbers, const ViewOptions& options) {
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
    view.ShowReports(makers, names, runOnNumbers);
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
