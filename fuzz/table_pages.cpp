// Arbitrary bytes opened as a report set whose pages are planned and drawn: tables flowing over
// their records (planned in pages, bands and closing pages, then each page drawn with merged
// cells, spans and growing rows) never crash or hang, and every page draws.
#include "canvas/Canvas.h"
#include "library/ProcessApplication.h"
#include "pages/RptEMFMaker.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vevezo/ReportSet.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vevezo::EnsureApplication();
    vevezo::ReportSet set;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!set.OpenBytes(bytes, QStringLiteral("input")) || !set.MakePages()) {
        return 0;
    }
    // The first pages of every report, drawn small: the drawing runs whatever the page shows.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int m = 0; m < set.PageMakers().Count(); ++m) {
        auto* maker = static_cast<vevezo::TRptEMFMaker*>(set.PageMakers().Items(m));
        for (int page = 0; page < std::min(maker->Pages().Count(), 3); ++page) {
            QPainter painter(&image);
            vevezo::Canvas canvas(painter);
            maker->Pages().PaintPage(page, canvas, 0, 0);
        }
    }
    return 0;
}
