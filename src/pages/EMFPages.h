#pragma once

#include "canvas/MetafilePage.h"
#include "document/PageData.h"
#include "document/RptInterfaces.h"

#include <memory>
#include <vector>

namespace vevezo {

class TRptEMFMaker;

// One page of a report: the record (or slice of a flowing element) it shows, its size in design
// pixels and, once rendered, its recording (which its list makes and drops).
class TEMFPage {
public:
    // Record 0 is taken as the first.
    TEMFPage(int record, std::shared_ptr<PageData> data, int width, int height)
        : record_(record != 0 ? record : 1), data_(std::move(data)), width_(width),
          height_(height) {}

    int Record() const { return record_; }
    const PageData* Data() const { return data_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether the recording is complete.
    bool Rendered() const { return rendered_; }
    const MetafilePage* Metafile() const { return metafile_.get(); }

private:
    friend class TEMFPages;

    int record_;
    std::shared_ptr<PageData> data_;
    int width_;
    int height_;
    bool rendered_ = false;
    std::unique_ptr<MetafilePage> metafile_;
};

// The pages of one report, with their numbering and the page information they answer while one
// of them is drawn.
class TEMFPages : public IRptPageInfoEnumerator {
public:
    explicit TEMFPages(TRptEMFMaker& maker) : maker_(maker) {}

    int Count() const { return static_cast<int>(pages_.size()); }
    TRptEMFMaker& Maker() const { return maker_; }
    TEMFPage* Items(int index) const;
    void Clear();
    void Append(std::unique_ptr<TEMFPage> page) { pages_.push_back(std::move(page)); }

    // Records page i on first need (or again when forced); a design newer than this program
    // gets a notice in its top left corner.
    void RenderPage(int index, bool force = false);
    // The notice a page of a design newer than this program shows in its top left corner
    // (nothing for a design of this version or older).
    void DrawVersionNotice(Canvas& canvas);
    // Draws page i straight onto a canvas (a printer's, say), placed at the offsets.
    void PaintPage(int index, Canvas& canvas, int offsetX, int offsetY);
    // Draws page i's recording scaled into a rectangle, rendering it first when needed.
    void DrawPage(int index, Canvas& canvas, const PixelRect& target);
    const MetafilePage* PageMetafile(int index) const;

    // Device pixels per design pixel, cached until the resolution changes.
    double ScaleX();
    double ScaleY();
    void ClearScale() { scaleX_ = scaleY_ = 0; }
    // Drops every page's recording, so that each is rendered anew when next drawn.
    void ForgetRenderings();

    // Numbering across reports: the pages of the reports before this one, and the pages of all
    // (0: each report numbers its own).
    int NumberOffset() const { return numberOffset_; }
    int TotalOverride() const { return totalOverride_; }
    void SetNumbering(int offset, int total) {
        numberOffset_ = offset;
        totalOverride_ = total;
    }
    // The page (from 1) whose page information is answered; the page being drawn while one is.
    int CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int page) { currentPage_ = page; }

    // The PageInfoCode answers of the current page.
    int GetPageInfo(int code) override;

private:
    TRptEMFMaker& maker_;
    std::vector<std::unique_ptr<TEMFPage>> pages_;
    int numberOffset_ = 0;
    int totalOverride_ = 0;
    int currentPage_ = 1;
    double scaleX_ = 0;
    double scaleY_ = 0;
};

} // namespace vevezo
