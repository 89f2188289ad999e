#pragma once

#include "canvas/PixelRect.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vevezo {

class Canvas;
class TEMFPages;
class TRptEMFMakers;
class TEMFPage;

// The most slots a sheet has; a design asking for more (or for none) is held to 1 … 16.
inline constexpr int kMaxSheetSlots = 16;

// One slot's page on a sheet: its key "r.p" (report r, page p, both from 0) and the page.
struct SheetEntry {
    QString key;
    TEMFPages* list;
    int index;
    TEMFPage* page;
};

// Whether a sheet's slot is drawn (a print job draws the pages of its range only).
using SlotFilter = std::function<bool(const SheetEntry& entry)>;

// One output sheet holding several report pages: the same page repeated, or consecutive pages
// side by side (Orient 1) or one below the other (Orient 0), with a dotted seam between slots.
class TMergePage {
public:
    TMergePage(int orient, int count, bool line) : orient_(orient), count_(count), line_(line) {}

    // The sheet's size in design pixels: Count slots of its first page.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The slots' pages in slot order (a repeated page in every slot).
    const std::vector<SheetEntry>& Pages() const { return pages_; }
    int Orient() const { return orient_; }
    int Count() const { return count_; }
    // Whether seams are drawn between slots.
    bool Line() const { return line_; }

    // Paints the pages at their slots (those the filter passes, when one is given) onto a device
    // canvas whose origin is the sheet's top-left corner, with seams before every drawn slot
    // after the first. A sheet of one slot is drawn whole.
    void DrawOnDevice(Canvas& canvas, const SlotFilter& drawn = {}) const;
    // Draws the pages' recordings stretched into the slots of a rectangle.
    void DrawInRect(Canvas& canvas, const PixelRect& r) const;

private:
    friend class TMergePages;
    void Measure();

    int width_ = 0;
    int height_ = 0;
    std::vector<SheetEntry> pages_;
    int orient_;
    int count_;
    bool line_;
};

// The sheets of all reports of a set, in order.
class TMergePages {
public:
    int Count() const { return static_cast<int>(sheets_.size()); }
    TMergePage* Items(int index) const { return sheets_.at(static_cast<size_t>(index)).get(); }
    void Clear() { sheets_.clear(); }
    // Lays every page of the makers out on sheets by each report's tiling settings.
    void Build(TRptEMFMakers& makers);
    // The sheet holding page `page` of report `report`; -1 when none does.
    int SheetOf(int report, int page) const;

private:
    TMergePage* Add(int orient, int count, bool line);

    std::vector<std::unique_ptr<TMergePage>> sheets_;
};

} // namespace vevezo
