/*
 * Builds a report's pages from its design. MakePages gives one page when no source applies, one
 * page per record of the main source, or the pages a main element plans while flowing over its
 * data. AddPage stores each page as a TEMFPage sized from the design's paper. The maker either
 * owns a design that MakerPage made on demand or uses one handed to UseDesign, and ownsPage_
 * records which, since only an owned design is deleted. A resolution change clears the page list's
 * scale, and DeviceResolution changes makers' resolutions for a scope.
 */
#include "pages/RptEMFMaker.h"

#include "canvas/Canvas.h"
#include "common/Units.h"
#include "data/sources/RptDSOs.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace vevezo {

TRptEMFMaker::TRptEMFMaker(QObject* parent)
    : IRptPageMaker(parent), resolutionX_(ScreenPixelsPerInch()),
      resolutionY_(ScreenPixelsPerInch()), baseResolution_(ScreenPixelsPerInch()), pages_(*this) {}

TRptEMFMaker::~TRptEMFMaker() {
    // Pages are cleared first, while the design they were made from still exists.
    pages_.Clear();
    if (ownsPage_) {
        delete page_.data();
    }
}

TRptDesigner* TRptEMFMaker::MakerPage() {
    // The design is made on first use, hidden, and owned by this maker until UseDesign replaces
    // it.
    if (!page_) {
        page_ = new TRptDesigner();
        page_->SetVisible(false);
        ownsPage_ = true;
    }
    return page_;
}

void TRptEMFMaker::UseDesign(TRptDesigner* page) {
    // Only a self-made design is deleted here; a design passed in is never deleted by this maker.
    if (ownsPage_) {
        delete page_.data();
        ownsPage_ = false;
    }
    page_ = page;
    if (page && !page->Elements().isEmpty()) {
        MakePages(true);
    }
}

void TRptEMFMaker::SetProvider(IRptDesignProvider* provider) {
    MakerPage()->SetProvider(provider);
    MakePages(true);
}

QString TRptEMFMaker::Caption() const {
    return page_ ? page_->Title() : QString();
}

void TRptEMFMaker::SetResolutionX(int dpi) {
    // Only a real change clears the scale, so setting the same dpi again leaves it untouched.
    if (dpi != resolutionX_) {
        resolutionX_ = dpi;
        pages_.ClearScale();
    }
}

void TRptEMFMaker::SetResolutionY(int dpi) {
    if (dpi != resolutionY_) {
        resolutionY_ = dpi;
        pages_.ClearScale();
    }
}

void TRptEMFMaker::AddPage(int record, std::shared_ptr<PageData> data) {
    // Paper sizes are tenths of a millimetre, so base resolution / 254 gives pixels per tenth:
    // 2100 at 96 is 2100 × 96 / 254 ≈ 793.7, rounded to 794. With no design both sides are 0.
    const long double scale = static_cast<long double>(baseResolution_) / 254.0L;
    const auto pixels = [&](int tenths) {
        return page_ ? static_cast<int>(std::nearbyint(tenths * scale)) : 0;
    };
    pages_.Append(std::make_unique<TEMFPage>(record, std::move(data),
                                             pixels(page_ ? page_->PaperWidth() : 0),
                                             pixels(page_ ? page_->PaperHeight() : 0)));
}

void TRptEMFMaker::PagesPerRecord(TRptDSO& source) {
    const qint64 records = source.CountRecords();
    if (records <= 0) {
        OnePage();
        return;
    }
    // Records are numbered from 1 as int, so at most INT_MAX of them become pages.
    const qint64 last = std::min<qint64>(records, INT_MAX);
    for (qint64 record = 1; record <= last; ++record) {
        AddPage(static_cast<int>(record));
    }
}

void TRptEMFMaker::FlowingPages(TRptDesigner& page, TRptElement& main, TRptDSOs& sources) {
    // A main element bound to a source flows over its data, when the source has records to
    // give; one without a source flows by itself.
    QVariant data;
    // Only database and XML-database sources can be flowed over; a missing source, another type,
    // or one still unparsed after Open gives a single page.
    if (const QString name = main.PagingSource(); !name.isEmpty()) {
        const int index = sources.IndexOf(name);
        TRptDSO* source = index >= 0 ? sources.Items(index) : nullptr;
        if (!source || (source->DataType() != EnumRptDSType::rptDSdb &&
                        source->DataType() != EnumRptDSType::rptDSxmldb)) {
            OnePage();
            return;
        }
        if (!source->Parsed()) {
            source->Open();
        }
        if (!source->Parsed()) {
            OnePage();
            return;
        }
        data = source->Data();
    }
    // Text is measured in design pixels.
    QImage surface(1, 1, QImage::Format_RGB32);
    // 96 pixels per inch gives 96 / 0.0254 ≈ 3780 dots per metre on the 1×1 surface.
    const int dotsPerMeter = qRound(ScreenPixelsPerInch() / 0.0254);
    surface.setDotsPerMeterX(dotsPerMeter);
    surface.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&surface);
    Canvas measure(painter);
    const PagePlanning planning{data,
                                &measure,
                                &page,
                                page.SourceDataLookup(),
                                pages_.ScaleX(),
                                pages_.ScaleY(),
                                [this](int record, std::shared_ptr<PageData> pageData) {
                                    AddPage(record, std::move(pageData));
                                },
                                planProgress_};
    // Planning that fails or yields no page discards any partial pages and leaves a single page.
    if (!main.PlanPages(planning) || pages_.Count() == 0) {
        pages_.Clear();
        OnePage();
    }
}

void TRptEMFMaker::MakePages(bool rebuild) {
    // Without rebuild an existing page list is kept; with rebuild it always starts empty.
    if (rebuild) {
        pages_.Clear();
    } else if (pages_.Count() > 0) {
        return;
    }
    TRptDesigner* page = page_;
    if (!page) {
        return;
    }
    IRptDesignProvider* provider = page->Provider();
    // A provider whose sources are not TRptDSOs counts as having no sources: one page.
    auto* sources = provider ? dynamic_cast<TRptDSOs*>(provider->SourcesValues()) : nullptr;
    if (!sources) {
        OnePage();
        return;
    }
    if (TRptElement* main = page->MainElement()) {
        FlowingPages(*page, *main, *sources);
        return;
    }
    // Without a main element the main source's records decide; no main source gives one page.
    const int main = sources->MainIndex();
    if (main < 0) {
        OnePage();
        return;
    }
    TRptDSO& source = *sources->Items(main);
    source.Open();
    if (!source.Parsed() || (source.DataType() != EnumRptDSType::rptDSdb &&
                             source.DataType() != EnumRptDSType::rptDSxmldb)) {
        OnePage();
        return;
    }
    PagesPerRecord(source);
}

DeviceResolution::DeviceResolution(const QList<TRptEMFMaker*>& makers, int dpiX, int dpiY) {
    for (TRptEMFMaker* maker : makers) {
        // Each maker's resolutions are read before they are changed, and the destructor sets them
        // back in the same order.
        saved_.push_back({maker, maker->ResolutionX(), maker->ResolutionY()});
        maker->SetResolutionX(dpiX);
        maker->SetResolutionY(dpiY);
    }
}

DeviceResolution::~DeviceResolution() {
    for (const Saved& saved : saved_) {
        saved.maker->SetResolutionX(saved.x);
        saved.maker->SetResolutionY(saved.y);
    }
}

} // namespace vevezo
