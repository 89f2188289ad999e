// Sheets of several report pages: how reports' pages are laid out on them, their size, and how
// they are drawn on a device or into a rectangle.
#include "pages/MergePages.h"

#include "canvas/Canvas.h"
#include "common/Numbers.h"
#include "pages/RptEMFMakers.h"

#include <algorithm>

namespace vevezo {

namespace {

// The colour of the seams between slotCount.
constexpr TColor kSeamColor = RGBColor(160, 160, 164);

// A design length on the device at a page list's scale; unchanged at scale 1.
int OnDevice(int value, double scale) {
    return scale == 1.0 ? value : RoundToInt(value * scale);
}

// Draws one seam with the canvas's pen width, dotted and grey, and puts the pen back.
void Seam(Canvas& canvas, int x1, int y1, int x2, int y2) {
    const TColor color = canvas.Pen().Color();
    const int style = canvas.Pen().Style();
    canvas.Pen().SetColor(kSeamColor);
    canvas.Pen().SetStyle(psDot);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.Pen().SetColor(color);
    canvas.Pen().SetStyle(style);
}

// The tiling settings of one report, as a sheet takes them.
struct Tiling {
    int paper = 0;
    int orientation = 0;
    int width = 0;
    int height = 0;
    int mode = pmmNone;
    int orient = 0;
    int count = 0;
    int line = 0;

    bool operator==(const Tiling&) const = default;
};

Tiling TilingOf(const TRptDesigner& page) {
    return {page.PaperConst(),
            page.Orientation(),
            page.PaperWidth(),
            page.PaperHeight(),
            page.PageMergeMode(),
            page.PageMergeOrient(),
            std::clamp(page.PageMergeCount(), 1, kMaxSheetSlots),
            page.PageMergeLine()};
}

TMergePage* SheetWith(TMergePages& sheets, const Tiling& tiling) {
    TMergePage* sheet = sheets.Add();
    sheet->Orient = tiling.orient;
    sheet->Count = tiling.count;
    sheet->Line = tiling.line != 0;
    return sheet;
}

SheetEntry EntryOf(TRptEMFMaker& maker, int report, int index) {
    return {QStringLiteral("%1.%2").arg(report).arg(index), &maker.Pages(), index,
            maker.Pages().Items(index)};
}

} // namespace

void TMergePage::Measure() {
    if (Pages.empty()) {
        return;
    }
    const TEMFPage& first = *Pages.front().page;
    const int slotCount = std::clamp(Count, 1, kMaxSheetSlots);
    Width = Orient == 1 ? slotCount * first.Width : first.Width;
    Height = Orient == 1 ? first.Height : slotCount * first.Height;
}

void TMergePage::DrawOnDevice(Canvas& canvas) const {
    if (Pages.empty()) {
        return;
    }
    if (std::max(Count, 1) == 1 && Pages.size() == 1) {
        Pages.front().list->PaintPage(Pages.front().index, canvas, 0, 0);
        return;
    }
    for (size_t i = 0; i < Pages.size(); ++i) {
        const SheetEntry& entry = Pages[i];
        if (!entry.page->PrintMark) {
            continue;
        }
        const int w = entry.page->Width;
        const int h = entry.page->Height;
        const int slot = static_cast<int>(i);
        const int x = Orient == 1 ? slot * w : 0;
        const int y = Orient == 1 ? 0 : slot * h;
        entry.list->PaintPage(entry.index, canvas, x, y);
        if (slot >= 1 && Line) {
            const double sx = entry.list->ScaleX();
            const double sy = entry.list->ScaleY();
            if (Orient == 1) {
                Seam(canvas, OnDevice(x, sx), OnDevice(1, sy), OnDevice(x, sx),
                     OnDevice(h - 1, sy));
            } else {
                Seam(canvas, OnDevice(1, sx), OnDevice(y, sy), OnDevice(w - 1, sx),
                     OnDevice(y, sy));
            }
        }
    }
}

void TMergePage::DrawInRect(Canvas& canvas, const PixelRect& r) const {
    if (Pages.empty()) {
        return;
    }
    const int slotCount = std::max(Count, 1);
    if (slotCount == 1 && Pages.size() == 1) {
        Pages.front().list->DrawPage(Pages.front().index, canvas, r);
        return;
    }
    for (size_t i = 0; i < Pages.size(); ++i) {
        const SheetEntry& entry = Pages[i];
        if (!entry.page->PrintMark) {
            continue;
        }
        const int slot = static_cast<int>(i);
        PixelRect target = r;
        if (Orient == 1) {
            const int s = RoundToInt(static_cast<double>(r.right - r.left) / slotCount);
            target.left = r.left + slot * s;
            target.right = r.left + (slot + 1) * s;
        } else {
            const int s = RoundToInt(static_cast<double>(r.bottom - r.top) / slotCount);
            target.top = r.top + slot * s;
            target.bottom = r.top + (slot + 1) * s;
        }
        entry.list->DrawPage(entry.index, canvas, target);
        if (slot >= 1 && Line) {
            if (Orient == 1) {
                Seam(canvas, target.left, r.top + 1, target.left, r.bottom - 1);
            } else {
                Seam(canvas, r.left + 1, target.top, r.right - 1, target.top);
            }
        }
    }
}

TMergePage* TMergePages::Add() {
    sheets_.push_back(std::make_unique<TMergePage>());
    return sheets_.back().get();
}

void TMergePages::Build(TRptEMFMakers& makers) {
    Clear();
    TMergePage* open = nullptr;
    Tiling previous;
    const auto close = [&open] {
        if (open) {
            open->Measure();
            open = nullptr;
        }
    };
    for (int i = 0; i < makers.Count(); ++i) {
        TRptEMFMaker& maker = *makers.Items(i);
        const TRptDesigner* page = maker.Page();
        const Tiling tiling = page ? TilingOf(*page) : Tiling();
        const int pages = maker.Pages().Count();
        if (tiling.mode == pmmCopy) {
            close();
            for (int j = 0; j < pages; ++j) {
                TMergePage* sheet = SheetWith(*this, tiling);
                sheet->Pages.assign(static_cast<size_t>(sheet->Count), EntryOf(maker, i, j));
                sheet->Measure();
            }
        } else if (tiling.mode == pmmCombine) {
            if (!open || !(previous == tiling)) {
                close();
                open = SheetWith(*this, tiling);
            }
            for (int j = 0; j < pages; ++j) {
                if (static_cast<int>(open->Pages.size()) >= open->Count) {
                    close();
                    open = SheetWith(*this, tiling);
                }
                open->Pages.push_back(EntryOf(maker, i, j));
            }
        } else {
            close();
            for (int j = 0; j < pages; ++j) {
                TMergePage* sheet = Add();
                sheet->Pages.push_back(EntryOf(maker, i, j));
                sheet->Measure();
            }
        }
        if (page) {
            previous = tiling;
        }
    }
    close();
}

int TMergePages::SheetOf(int report, int page) const {
    const QString key = QStringLiteral("%1.%2").arg(report).arg(page);
    for (int s = 0; s < Count(); ++s) {
        const auto& entries = sheets_[static_cast<size_t>(s)]->Pages;
        if (std::any_of(entries.begin(), entries.end(),
                        [&key](const SheetEntry& entry) { return entry.key == key; })) {
            return s;
        }
    }
    return -1;
}

} // namespace vevezo
