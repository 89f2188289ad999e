#pragma once

#include "pages/MergePages.h"
#include "pages/RptEMFMakers.h"

#include <QList>
#include <QString>
#include <functional>

namespace vevezo {

// Called after each page with the number done and the number to do; answering false stops the
// rendering, which removes the files it began and throws Cancelled.
using RenderProgress = std::function<bool(int done, int total)>;

// A page of an opened report set: which maker and which of its pages; or, when a report tiles
// its pages, a sheet of the set's sheets (`maker` then has the sheet's first page).
struct SetPage {
    TRptEMFMaker* maker;
    int index;
    std::shared_ptr<TMergePages> sheets = nullptr;
};

// Every page of the makers, in order, or every sheet when a report tiles its pages; `ranges`
// ("1-3,5", empty for all) picks by the 1-based numbers of the whole set. Throws Error for a
// malformed range.
QList<SetPage> PagesOf(TRptEMFMakers& makers, const QString& ranges = {});

// Writes the pages as one PDF, each painted straight at the writer's resolution (text stays
// text, fonts are embedded), on paper of the report's size. Throws Error when it cannot write.
void RenderToPdf(const QList<SetPage>& pages, const QString& fileName, int dpi,
                 const RenderProgress& progress = {});
// Writes each page as a PNG at the resolution: the file name itself for one page, else the name
// with "-1", "-2", ... before the extension. Answers the files written.
QStringList RenderToPng(const QList<SetPage>& pages, const QString& fileName, int dpi,
                        const RenderProgress& progress = {});
// Writes each page as an SVG, named like the PNG pages.
QStringList RenderToSvg(const QList<SetPage>& pages, const QString& fileName,
                        const RenderProgress& progress = {});

} // namespace vevezo
