#pragma once

#include "canvas/PixelRect.h"

#include <QString>
#include <memory>
#include <vector>

namespace vevezo {

class Canvas;
class TEMFPages;
class TRptEMFMakers;
struct TEMFPage;

// The most slots a sheet has; a design asking for more (or for none) is held to 1 … 16.
inline constexpr int kMaxSheetSlots = 16;

// One slot's page on a sheet: its key "r.p" (report r, page p, both from 0) and the page.
struct SheetEntry {
    QString key;
    TEMFPages* list;
    int index;
    TEMFPage* page;
};

// One output sheet holding several report pages: the same page repeated, or consecutive pages
// side by side (Orient 1) or one below the other (Orient 0), with a dotted seam between slots.
class TMergePage {
public:
    int Width = 0; // design pixels
    int Height = 0;
    std::vector<SheetEntry> Pages;
    int Orient = 0;
    int Count = 1;
    bool Line = true;

    // The sheet's size from its first page: Count slots of it.
    void Measure();
    // Paints the marked pages at their slots onto a device canvas whose origin is the sheet's
    // top-left corner, with seams before every drawn slot after the first.
    void DrawOnDevice(Canvas& canvas) const;
    // Draws the marked pages' recordings stretched into the slots of a rectangle.
    void DrawInRect(Canvas& canvas, const PixelRect& r) const;
};

// The sheets of all reports of a set, in order.
class TMergePages {
public:
    int Count() const { return static_cast<int>(sheets_.size()); }
    TMergePage* Items(int index) const { return sheets_.at(static_cast<size_t>(index)).get(); }
    void Clear() { sheets_.clear(); }
    TMergePage* Add();
    // Lays every page of the makers out on sheets by each report's tiling settings.
    void Build(TRptEMFMakers& makers);
    // The sheet holding page `page` of report `report`; -1 when none does.
    int SheetOf(int report, int page) const;

private:
    std::vector<std::unique_ptr<TMergePage>> sheets_;
};

} // namespace vevezo
