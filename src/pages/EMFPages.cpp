/*
 * Keeps a report's pages and draws them. PaintPage runs the design's elements straight onto a
 * canvas for one page's record. RenderPage records that drawing into a page-sized metafile, and
 * DrawPage replays the recording, rendering it on first use. While a page is drawn, DrawingScope
 * makes this list the design's page-information handler with that page current, so elements asking
 * for page number, count or row range get GetPageInfo's answers. Scales come from the maker's
 * resolution against its base resolution and are cached.
 */
#include "pages/EMFPages.h"

#include "common/Color.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "data/sources/RptDSOs.h"
#include "document/RptDesigner.h"
#include "pages/RptEMFMaker.h"

namespace vevezo {

namespace {

// Restores the page's state however drawing ends.
class DrawingScope {
public:
    // The current page counts from 1, so callers pass index + 1; the previous current page is
    // saved so it can be put back.
    DrawingScope(TRptDesigner& page, TEMFPages& pages, int current)
        : page_(page), pages_(pages), saved_(pages.CurrentPage()) {
        page_.SetPageInfoHandler(&pages_);
        pages_.SetCurrentPage(current);
    }
    // Runs even when an element's Render throws, so the design never keeps this list as its
    // handler after drawing.
    ~DrawingScope() {
        page_.SetPageInfoHandler(nullptr);
        pages_.SetCurrentPage(saved_);
    }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    TRptDesigner& page_;
    TEMFPages& pages_;
    int saved_;
};

} // namespace

TEMFPage* TEMFPages::Items(int index) const {
    return index >= 0 && index < Count() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

void TEMFPages::Clear() {
    pages_.clear();
}

void TEMFPages::ForgetRenderings() {
    for (const auto& page : pages_) {
        page->rendered_ = false;
        page->metafile_.reset();
    }
}

double TEMFPages::ScaleX() {
    // 0 means not yet computed; e.g. a resolution of 300 against a base of 96 gives 3.125, and
    // equal resolutions give exactly 1.
    if (scaleX_ == 0) {
        scaleX_ = maker_.ResolutionX() == maker_.BaseResolution()
                      ? 1.0
                      : static_cast<double>(maker_.ResolutionX()) / maker_.BaseResolution();
    }
    return scaleX_;
}

double TEMFPages::ScaleY() {
    if (scaleY_ == 0) {
        scaleY_ = maker_.ResolutionY() == maker_.BaseResolution()
                      ? 1.0
                      : static_cast<double>(maker_.ResolutionY()) / maker_.BaseResolution();
    }
    return scaleY_;
}

void TEMFPages::PaintPage(int index, Canvas& canvas, int offsetX, int offsetY) {
    TEMFPage* target = Items(index);
    TRptDesigner* page = maker_.MakerPage();
    if (!target || !page) {
        return;
    }
    double sx = ScaleX();
    double sy = ScaleY();
    // Screen canvases also take the page's DPI rate for their device; printers use the resolution
    // scale alone.
    if (!canvas.IsPrinter()) {
        const double rate = page->DpiRate(canvas.Device());
        if (rate != 1.0) {
            sx *= rate;
            sy *= rate;
        }
    }
    DrawingScope scope(*page, *this, index + 1);
    ValueLookup lookup;
    // A source data lookup is set up only when the design's provider has sources; otherwise the
    // elements get an empty lookup.
    if (IRptDesignProvider* provider = page->Provider(); provider && provider->SourcesValues()) {
        lookup = page->SourceDataLookup();
        provider->OpenUnparsedSources(false);
    }
    const PageRendering rendering{target->Record(), page,    lookup,        sx, sy,
                                  offsetX,          offsetY, target->Data()};
    for (TRptElement* element : page->Elements()) {
        element->Render(canvas, rendering);
    }
}

void TEMFPages::DrawVersionNotice(Canvas& canvas) {
    const TRptDesigner* page = maker_.MakerPage();
    if (!page || page->FileVersion() <= page->Version()) {
        return;
    }
    const RptFont saved = canvas.Font().Value();
    RptFont notice = RptFont::PageFont();
    notice.face = QStringLiteral("MS Sans Serif");
    notice.SetSize(9);
    notice.color = clRed;
    notice.SetStyle(fsUnderline, true);
    canvas.Font().Assign(notice);
    // Placed one pixel in from the top-left corner at the page scale; at scale 1 that is (2, 2)
    // after rounding.
    canvas.TextOut(RoundToInt(ScaleX() + 1), RoundToInt(ScaleY() + 1),
                   QString::fromUtf8(msg::NewerVersionNotice));
    canvas.Font().Assign(saved);
}

void TEMFPages::RenderPage(int index, bool force) {
    TEMFPage* target = Items(index);
    if (!target || (target->rendered_ && !force)) {
        return;
    }
    // Stays false until End, so a drawing cut short is redone on the next DrawPage.
    target->rendered_ = false;
    target->metafile_ = std::make_unique<MetafilePage>(QSize(target->width_, target->height_));
    Canvas& canvas = target->metafile_->Begin();
    PaintPage(index, canvas, 0, 0);
    DrawVersionNotice(canvas);
    target->metafile_->End();
    target->rendered_ = true;
}

void TEMFPages::DrawPage(int index, Canvas& canvas, const PixelRect& target) {
    TEMFPage* page = Items(index);
    if (!page) {
        return;
    }
    if (!page->rendered_) {
        RenderPage(index);
    }
    page->metafile_->Play(canvas, target);
}

const MetafilePage* TEMFPages::PageMetafile(int index) const {
    const TEMFPage* page = Items(index);
    return page ? page->Metafile() : nullptr;
}

int TEMFPages::GetPageInfo(int code) {
    // currentPage_ counts from 1, so page 1 is item 0; with no such item, the main-data and row
    // answers are 0.
    const TEMFPage* current = Items(currentPage_ - 1);
    const PageData* data = current ? current->Data() : nullptr;
    switch (code) {
    case pageInfoNumber:
        // Only a positive offset shifts the number: page 2 with offset 5 answers 7.
        return currentPage_ + (numberOffset_ > 0 ? numberOffset_ : 0);
    case pageInfoCount:
        return totalOverride_ > 0 ? totalOverride_ : Count();
    case pageInfoMainSource: {
        const TRptDesigner* page = maker_.MakerPage();
        IRptDesignProvider* provider = page ? page->Provider() : nullptr;
        const auto* sources =
            provider ? dynamic_cast<const TRptDSOs*>(provider->SourcesValues()) : nullptr;
        // -1 when there is no provider or its sources are not a TRptDSOs collection.
        return sources ? sources->MainIndex() : -1;
    }
    case pageInfoMainData:
        return data && data->MainData() ? 1 : 0;
    case pageInfoLayered:
        return data && data->MainData() && data->Layered() ? 1 : 0;
    case pageInfoFirstRow:
        return data ? data->FirstRow() : 0;
    case pageInfoLastRow:
        return data ? data->LastRow() : 0;
    default:
        return 0;
    }
}

} // namespace vevezo
