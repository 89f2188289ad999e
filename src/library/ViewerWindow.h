#pragma once

#include <vevezo/ReportSet.h>

namespace vevezo {

class TBVReportView;
class TMergePages;

// Shows a set's made pages in a viewer: on sheets, built into `sheets`, when a report tiles its
// pages.
void ShowPagesIn(const ReportSet& set, TBVReportView& view, TMergePages& sheets);
// Shows them in a window of their own, as ReportSet::View describes.
Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options);

} // namespace vevezo
