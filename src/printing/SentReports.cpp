/*
 * Turns a SentReports list into page makers, one per report, in order.
 */
#include "printing/SentReports.h"

#include "pages/RptEMFMakers.h"
#include "providers/RptDocs.h"

namespace vevezo {

void MakeSentPages(TRptEMFMakers& makers, const SentReports& reports) {
    for (qsizetype i = 0; i < reports.providers.size(); ++i) {
        TRptEMFMaker* maker = makers.Add();
        // Only the first report can take the frame: its page gets the provider, then the frame's
        // design, and makes its pages at once.
        if (i == 0 && !reports.frameSource.isEmpty()) {
            maker->MakerPage()->SetProvider(reports.providers[i]);
            maker->MakerPage()->LoadDesign(reports.frameSource);
            maker->MakePages(true);
        } else {
            maker->SetProvider(reports.providers[i]);
        }
    }
    makers.SetRunOn(reports.runOn);
}

} // namespace vevezo
