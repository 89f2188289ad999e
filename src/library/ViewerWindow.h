#pragma once

#include "printing/SentReports.h"

#include <vevezo/ReportSet.h>

namespace vevezo {

class TBVReportView;
class TMergePages;

// Shows a set's made pages in a viewer, whose print and send commands hand the set's reports
// on: on sheets, built into `sheets`, when a report tiles its pages.
void ShowPagesIn(const ReportSet& set, TBVReportView& view, TMergePages& sheets);
// Shows them in a window of their own, as ReportSet::View describes.
Result ShowViewerWindow(const ReportSet& set, const ViewOptions& options);
// Shows reports in a maximised window of their own, with the viewer's caption, until it is
// closed; reports without pages are not shown.
void PreviewProviders(const SentReports& reports);

} // namespace vevezo
