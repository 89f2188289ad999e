// Sheets of several report pages: how reports' pages are laid out on them, their size, and how
// they are drawn on a device or into a rectangle.
#include "pages/MergePages.h"

#include "canvas/Canvas.h"
#include "common/Numbers.h"
#include "pages/RptEMFMakers.h"

#include <algorithm>

namespace vevezo {

namespace {

// The colour of the seams between slots.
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
    PrinterOrientation orientation = PrinterOrientation::poPortrait;
    int width = 0;
    int height = 0;
    TPageMergeMode mode = TPageMergeMode::pmmNone;
    int orient = 0;
    int count = 0;
    int line = 0;

    // Every field is compared, so combined reports that differ in paper, size or tiling start a
    // new sheet.
    bool operator==(const Tiling&) const = default;
};

// A count outside 1..kMaxSheetSlots is clamped; e.g. 0 becomes 1.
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

SheetEntry EntryOf(TRptEMFMaker& maker, int report, int index) {
    // The key joins the report and page index; e.g. report 2, page 0 gives "2.0". SheetOf searches
    // by the same form.
    return {QStringLiteral("%1.%2").arg(report).arg(index), &maker.Pages(), index,
            maker.Pages().Items(index)};
}

} // namespace

// Sized from the first entry's page times the slot count, not the number of entries held. Orient 1
// lays slots side by side: two slots of 800 by 1100 make 1600 by 1100, otherwise 800 by 2200.
void TMergePage::Measure() {
    if (pages_.empty()) {
        return;
    }
    const TEMFPage& first = *pages_.front().page;
    const int slotCount = std::clamp(count_, 1, kMaxSheetSlots);
    width_ = orient_ == 1 ? slotCount * first.Width() : first.Width();
    height_ = orient_ == 1 ? first.Height() : slotCount * first.Height();
}

void TMergePage::DrawOnDevice(Canvas& canvas, const SlotFilter& drawn) const {
    if (pages_.empty()) {
        return;
    }
    // A sheet of one page in one slot is painted as the page itself, with no seams and no filter.
    if (std::max(count_, 1) == 1 && pages_.size() == 1) {
        pages_.front().list->PaintPage(pages_.front().index, canvas, 0, 0);
        return;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        const SheetEntry& entry = pages_[i];
        // A filtered-out entry leaves its slot blank; later entries keep their positions.
        if (drawn && !drawn(entry)) {
            continue;
        }
        const int w = entry.page->Width();
        const int h = entry.page->Height();
        const int slot = static_cast<int>(i);
        // Offsets are in design pixels, taken from each entry's own size. Seams are scaled to the
        // device with that entry's scale and sit one design pixel in from the page's edges.
        const int x = orient_ == 1 ? slot * w : 0;
        const int y = orient_ == 1 ? 0 : slot * h;
        entry.list->PaintPage(entry.index, canvas, x, y);
        if (slot >= 1 && line_) {
            const double sx = entry.list->ScaleX();
            const double sy = entry.list->ScaleY();
            if (orient_ == 1) {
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
    if (pages_.empty()) {
        return;
    }
    const int slotCount = std::max(count_, 1);
    if (slotCount == 1 && pages_.size() == 1) {
        pages_.front().list->DrawPage(pages_.front().index, canvas, r);
        return;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        const SheetEntry& entry = pages_[i];
        const int slot = static_cast<int>(i);
        PixelRect target = r;
        if (orient_ == 1) {
            // The rectangle is split into equal rounded slots: a width of 1000 in 3 slots gives
            // 333, so the slots start at 0, 333 and 666.
            const int s = RoundToInt(static_cast<double>(r.right - r.left) / slotCount);
            target.left = r.left + slot * s;
            target.right = r.left + (slot + 1) * s;
        } else {
            const int s = RoundToInt(static_cast<double>(r.bottom - r.top) / slotCount);
            target.top = r.top + slot * s;
            target.bottom = r.top + (slot + 1) * s;
        }
        entry.list->DrawPage(entry.index, canvas, target);
        // Seams sit on the leading edge of each slot after the first.
        if (slot >= 1 && line_) {
            if (orient_ == 1) {
                Seam(canvas, target.left, r.top + 1, target.left, r.bottom - 1);
            } else {
                Seam(canvas, r.left + 1, target.top, r.right - 1, target.top);
            }
        }
    }
}

TMergePage* TMergePages::Add(int orient, int count, bool line) {
    // The sheet is owned by sheets_; callers only get a raw pointer.
    sheets_.push_back(std::make_unique<TMergePage>(orient, count, line));
    return sheets_.back().get();
}

void TMergePages::Build(TRptEMFMakers& makers) {
    // Built anew on each call from every maker's pages, in report order.
    Clear();
    TMergePage* open = nullptr;
    Tiling previous;
    const auto sheetWith = [this](const Tiling& tiling) {
        return Add(tiling.orient, tiling.count, tiling.line != 0);
    };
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
        // Copy mode: each page gets a sheet of its own with every slot holding that page; e.g. a
        // count of 4 shows each page in four slots.
        if (tiling.mode == TPageMergeMode::pmmCopy) {
            close();
            for (int j = 0; j < pages; ++j) {
                TMergePage* sheet = sheetWith(tiling);
                sheet->pages_.assign(static_cast<size_t>(sheet->count_), EntryOf(maker, i, j));
                sheet->Measure();
            }
        } else if (tiling.mode == TPageMergeMode::pmmCombine) {
            // Combine mode: consecutive reports with equal tiling fill the same open sheet, and a
            // full sheet starts another. With a count of 2, a 3-page report gives sheets [0.0,
            // 0.1] and [0.2], and a following report with the same tiling puts 1.0 beside 0.2.
            if (!open || !(previous == tiling)) {
                close();
                open = sheetWith(tiling);
            }
            for (int j = 0; j < pages; ++j) {
                if (static_cast<int>(open->pages_.size()) >= open->count_) {
                    close();
                    open = sheetWith(tiling);
                }
                open->pages_.push_back(EntryOf(maker, i, j));
            }
        } else {
            // Any other mode, including a maker without a page, closes the open sheet and gives
            // each page a sheet of its own with one slot.
            close();
            for (int j = 0; j < pages; ++j) {
                TMergePage* sheet = Add(0, 1, true);
                sheet->pages_.push_back(EntryOf(maker, i, j));
                sheet->Measure();
            }
        }
        // A maker without a page leaves previous as it was; its branch has already closed the open
        // sheet.
        if (page) {
            previous = tiling;
        }
    }
    // Measures the last combined sheet, which no later report closed.
    close();
}

// The first sheet holding the report's page, found by its key; -1 when no sheet holds it.
int TMergePages::SheetOf(int report, int page) const {
    const QString key = QStringLiteral("%1.%2").arg(report).arg(page);
    for (int s = 0; s < Count(); ++s) {
        const auto& entries = sheets_[static_cast<size_t>(s)]->pages_;
        if (std::any_of(entries.begin(), entries.end(),
                        [&key](const SheetEntry& entry) { return entry.key == key; })) {
            return s;
        }
    }
    return -1;
}

} // namespace vevezo
