#pragma once

#include <QList>
#include <QStringList>
#include <vevezo/ReportSet.h>

namespace vevezo {

class TRptEMFMaker;

// Shows made pages in a viewer window, as ReportSet::View describes.
Result ShowViewerWindow(const QList<TRptEMFMaker*>& makers, const QStringList& names,
                        bool runOnNumbers, const ViewOptions& options);

} // namespace vevezo
