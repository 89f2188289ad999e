/*
 * Finds a flood fill's pixels as horizontal runs with a scanline search. FloodRuns checks the
 * style and seed, makes sure the pixels are 32-bit, and hands the image to Flood. Flood keeps a
 * stack of seed points, one visited flag per pixel of the bounded area, and the runs found so far.
 * Each popped seed that is still open is widened to its whole run, marked and recorded, and each
 * open stretch above and below it pushes one new seed.
 */
#include "canvas/FloodFill.h"

#include <vector>

namespace vevezo {

namespace {

class Flood {
public:
    // The visited flags cover only the area, one per pixel. The colour's alpha is dropped here, as
    // each pixel's is when it is read.
    Flood(const QImage& image, QRgb colour, bool surface, const QRect& area)
        : image_(image), colour_(colour & 0xFFFFFF), surface_(surface), area_(area),
          visited_(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height())) {}

    // Seeds are taken last in, first out; a seed may already be covered by another run when it is
    // popped, so it is checked again.
    QList<QRect> From(QPoint seed) {
        pending_.push_back(seed);
        while (!pending_.empty()) {
            const QPoint point = pending_.back();
            pending_.pop_back();
            if (Open(point.x(), point.y())) {
                Run(point.x(), point.y());
            }
        }
        return runs_;
    }

private:
    // Gives a row-major offset within the area. It is valid only for points inside the area, which
    // Open checks before calling it.
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y - area_.top()) * static_cast<size_t>(area_.width()) +
               static_cast<size_t>(x - area_.left());
    }

    // A pixel of the area that the fill takes and has not taken yet.
    bool Open(int x, int y) const {
        if (!area_.contains(x, y) || visited_[Index(x, y)]) {
            return false;
        }
        // Reading the scan line as QRgb values needs a 32-bit format, which FloodRuns ensures.
        const QRgb pixel = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF;
        // A surface fill takes pixels equal to the colour, and a border fill takes pixels that
        // differ from it.
        return (pixel == colour_) == surface_;
    }

    // Takes the whole run through (x, y) and queues the open pixels above and below it.
    void Run(int x, int y) {
        int first = x;
        while (Open(first - 1, y)) {
            --first;
        }
        int last = x;
        while (Open(last + 1, y)) {
            ++last;
        }
        // The run is marked before its neighbours are scanned, so later seeds and runs never take
        // these pixels again.
        for (int i = first; i <= last; ++i) {
            visited_[Index(i, y)] = true;
        }
        runs_.append(QRect(first, y, last - first + 1, 1));
        for (const int row : {y - 1, y + 1}) {
            // One seed for each stretch of open pixels along the run.
            bool inStretch = false;
            for (int i = first; i <= last; ++i) {
                const bool open = Open(i, row);
                // Only the first open pixel of each stretch is queued. For example, a row that is
                // open, open, closed, open below the run gives two seeds.
                if (open && !inStretch) {
                    pending_.push_back(QPoint(i, row));
                }
                inStretch = open;
            }
        }
    }

    // Flood keeps a reference to the image, so the image must outlive it; in FloodRuns, `pixels`
    // lasts for the whole call.
    const QImage& image_;
    QRgb colour_;
    bool surface_;
    QRect area_;
    std::vector<bool> visited_;
    std::vector<QPoint> pending_;
    QList<QRect> runs_;
};

} // namespace

QList<QRect> FloodRuns(const QImage& image, QPoint seed, QRgb colour, int fillStyle,
                       const QRect& bounds) {
    const QRect area = bounds.intersected(image.rect());
    // A seed outside the image or the bounds, or an unknown style, gives no runs.
    if ((fillStyle != fsSurface && fillStyle != fsBorder) || !area.contains(seed)) {
        return {};
    }
    const bool direct =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    // Other formats are converted to ARGB32, so each pixel can be read as a QRgb.
    const QImage pixels = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    return Flood(pixels, colour, fillStyle == fsSurface, area).From(seed);
}

} // namespace vevezo
