#pragma once

#include <vevezo/ReportSet.h>

namespace vevezo {

class TBVReportView;

// Shows a set's made pages in a viewer.
void ShowPagesIn(const ReportSet& set, TBVReportView& view);
// Shows them in a window of their own, as ReportSet::View describes.
Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options);

} // namespace vevezo
