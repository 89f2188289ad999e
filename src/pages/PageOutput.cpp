/*
 * Turns an opened report set into output files. PagesOf flattens the makers, or their tiled
 * sheets, into SetPage entries and keeps those a page range picks. The three renderers then paint
 * each chosen entry through PaintAt onto a PDF writer, a raster image or an SVG generator. Size
 * limits are checked over all pages before the first one is painted, so an oversized page throws
 * before any file is staged. Files are staged and committed only after the page loop completes; a
 * stop from the progress callback throws Cancelled before that commit.
 */
#include "pages/PageOutput.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/StagedFiles.h"
#include "common/Units.h"
#include "pages/PageFiles.h"
#include "pages/PageRanges.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <vector>

namespace vevezo {

namespace {

// The most pixels a page is rasterised to: 100 million, some 400 MB of image.
constexpr qint64 kMaxRasterPixels = 100'000'000;

// Paper size of a page in millimetres: its report's (A4 when the design has none), or a sheet's.
QSizeF PaperMillimetres(const SetPage& page) {
    // For a sheet, index names a sheet of the shared TMergePages, and its design-pixel size
    // converts through the maker's BaseResolution: a 1588-pixel-wide sheet at 96 is 1588 × 25.4 /
    // 96 ≈ 420.2 mm.
    if (page.sheets) {
        const TMergePage& sheet = *page.sheets->Items(page.index);
        const double perPixel = 25.4 / page.maker->BaseResolution();
        return QSizeF(sheet.Width() * perPixel, sheet.Height() * perPixel);
    }
    // Design paper sizes are tenths of a millimetre, so the fallback 2100 × 2970 is 210 × 297 mm;
    // each side falls back on its own when it is zero or negative.
    const TRptDesigner* design = page.maker->MakerPage();
    const int width = design->PaperWidth() > 0 ? design->PaperWidth() : 2100;
    const int height = design->PaperHeight() > 0 ? design->PaperHeight() : 2970;
    return QSizeF(width / 10.0, height / 10.0);
}

// Millimetres to device pixels, rounded: 210 mm at 300 dpi is 210 / 25.4 × 300 ≈ 2480.3, giving
// 2480.
QSize PaperPixels(const SetPage& page, int dpi) {
    const QSizeF mm = PaperMillimetres(page);
    return QSize(RoundToInt(mm.width() / 25.4 * dpi), RoundToInt(mm.height() / 25.4 * dpi));
}

// Paints one page or sheet at a resolution onto a painter, as a printer is painted.
void PaintAt(const SetPage& page, QPainter& painter, int dpi) {
    Canvas canvas(painter);
    canvas.SetIsPrinter(true);
    if (page.sheets) {
        const TMergePage& sheet = *page.sheets->Items(page.index);
        QList<TRptEMFMaker*> makers;
        for (const SheetEntry& entry : sheet.Pages()) {
            makers << &entry.list->Maker();
        }
        // Every maker with a page on the sheet is held at dpi while this object lives, which
        // covers the drawing below; its destructor sets back the values it read.
        const DeviceResolution resolution(makers, dpi, dpi);
        sheet.DrawOnDevice(canvas);
        return;
    }
    const DeviceResolution resolution({page.maker}, dpi, dpi);
    // A single page is painted at the canvas origin by its own maker's page list.
    page.maker->Pages().PaintPage(page.index, canvas, 0, 0);
    // A rendered page is the page as it is shown, notice included.
    page.maker->Pages().DrawVersionNotice(canvas);
}

// Puts the staged pages in place and removes the pages of an earlier rendering to the same name
// that they do not replace.
QStringList CommitPages(StagedFiles& output, const QString& fileName, int count) {
    // Commit runs first, so earlier pages are removed only after the new ones are in place; count
    // tells RemoveEarlierPages whether the new names are numbered and where they end.
    QStringList written = output.Commit();
    RemoveEarlierPages(fileName, count);
    return written;
}

// Refuses, before anything is written, a page larger than a PDF page can be.
void CheckPdfSizes(const QList<SetPage>& pages) {
    for (const SetPage& page : pages) {
        const QSizeF mm = PaperMillimetres(page);
        // Each side is checked on its own, and the first page beyond the limit throws before any
        // writer is opened.
        if (mm.width() > kMaxPdfSideMillimetres || mm.height() > kMaxPdfSideMillimetres) {
            throw Error(PdfPageTooLarge(mm));
        }
    }
}

// Tells the progress; true when it asks to stop.
bool Stopped(const RenderProgress& progress, qsizetype done, qsizetype total) {
    // With no callback the rendering never stops; done and total are narrowed to int for the
    // callback.
    return progress && !progress(static_cast<int>(done), static_cast<int>(total));
}

// The raster size of every page, refusing a page beyond the pixel limit before any is drawn.
std::vector<QSize> RasterSizes(const QList<SetPage>& pages, int dpi) {
    std::vector<QSize> sizes;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QSize size = PaperPixels(pages[i], dpi);
        // The product is taken in 64 bits because two int sides can overflow int: 20000 × 20000 is
        // 400 million, above the limit. The message gets the 1-based page number, dpi, width,
        // height and limit.
        if (qint64(size.width()) * size.height() > kMaxRasterPixels) {
            throw Error(QString::fromUtf8(msg::RasterTooLarge)
                            .arg(i + 1)
                            .arg(dpi)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(kMaxRasterPixels));
        }
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

QList<SetPage> PagesOf(TRptEMFMakers& makers, const QString& ranges) {
    QList<SetPage> all;
    // Each sheet with a page becomes one entry that refers to its first page's maker and shares
    // the TMergePages, which the shared pointer keeps alive while any entry refers to it. Empty
    // sheets are skipped, so range numbers count only sheets that have pages.
    if (makers.AnyTiled()) {
        auto sheets = std::make_shared<TMergePages>();
        sheets->Build(makers);
        for (int s = 0; s < sheets->Count(); ++s) {
            const TMergePage& sheet = *sheets->Items(s);
            if (!sheet.Pages().empty()) {
                all.append({&sheet.Pages().front().list->Maker(), s, sheets});
            }
        }
    } else {
        // Pages are numbered across makers in order: with makers of 3 and 2 pages, number 4 is the
        // second maker's page 0.
        for (int m = 0; m < makers.Count(); ++m) {
            for (int i = 0; i < makers.Items(m)->Pages().Count(); ++i) {
                all.append({makers.Items(m), i});
            }
        }
    }
    // ParsePlain throws for a malformed text; Numbers clips to 1 … all.size(), so numbers past the
    // end pick nothing and an empty text picks every entry.
    const PageRanges picked = PageRanges::ParsePlain(ranges);
    QList<SetPage> chosen;
    for (const int number : picked.Numbers(static_cast<int>(all.size()))) {
        chosen.append(all[number - 1]);
    }
    return chosen;
}

void RenderToPdf(const QList<SetPage>& pages, const QString& fileName, int dpi,
                 const RenderProgress& progress) {
    // An empty list writes no file.
    if (pages.isEmpty()) {
        return;
    }
    CheckPdfSizes(pages);
    StagedFiles output;
    {
        // The writer and painter live in this block, so both are destroyed before Commit.
        QPdfWriter writer(output.Stage(fileName));
        writer.setResolution(dpi);
        writer.setCreator(QStringLiteral("vevezo"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(pages.first().maker->Caption());
        // The first page's size is set before the painter begins; each later page sets its size
        // before newPage, so one PDF can mix paper sizes.
        writer.setPageSize(QPageSize(PaperMillimetres(pages.first()), QPageSize::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw Error(QString::fromUtf8(msg::CannotWrite).arg(fileName));
        }
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(QPageSize(PaperMillimetres(pages[i]), QPageSize::Millimeter));
                writer.newPage();
            }
            PaintAt(pages[i], painter, dpi);
            if (Stopped(progress, i + 1, pages.size())) {
                // The painter is ended before throwing, and the staged file is not committed.
                painter.end();
                throw Cancelled();
            }
        }
        painter.end();
    }
    output.Commit();
}

QStringList RenderToPng(const QList<SetPage>& pages, const QString& fileName, int dpi,
                        const RenderProgress& progress) {
    // All sizes are computed first, so a page over the limit throws before any image is made or
    // file staged.
    const std::vector<QSize> sizes = RasterSizes(pages, dpi);
    StagedFiles output;
    for (int i = 0; i < pages.size(); ++i) {
        // RGB32 has no alpha, hence the white fill below; a null image means the pixels could not
        // be allocated.
        QImage image(sizes[static_cast<size_t>(i)], QImage::Format_RGB32);
        if (image.isNull()) {
            throw Error(QString::fromUtf8(msg::OutOfMemory));
        }
        // PNG keeps resolution in dots per metre: 300 dpi / 0.0254 ≈ 11811.
        image.setDotsPerMeterX(RoundToInt(dpi / 0.0254));
        image.setDotsPerMeterY(RoundToInt(dpi / 0.0254));
        image.fill(Qt::white);
        {
            // The painter is scoped so it has ended before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            PaintAt(pages[i], painter, dpi);
        }
        const QString name = NumberedName(fileName, i + 1, static_cast<int>(pages.size()));
        // The "Software" text carries the mark that a later RemoveEarlierPages looks for.
        image.setText(QStringLiteral("Software"), QString::fromUtf8(kPageFileMark));
        if (!image.save(output.Stage(name), "PNG")) {
            throw Error(QString::fromUtf8(msg::CannotWrite).arg(name));
        }
        output.Written(name);
        if (Stopped(progress, i + 1, pages.size())) {
            throw Cancelled();
        }
    }
    return CommitPages(output, fileName, static_cast<int>(pages.size()));
}

QStringList RenderToSvg(const QList<SetPage>& pages, const QString& fileName,
                        const RenderProgress& progress) {
    StagedFiles output;
    for (int i = 0; i < pages.size(); ++i) {
        TRptEMFMaker& maker = *pages[i].maker;
        // Each SVG is drawn at its own maker's BaseResolution, so its size is in design pixels and
        // the view box maps one unit to one pixel.
        const int dpi = maker.BaseResolution();
        const QString name = NumberedName(fileName, i + 1, static_cast<int>(pages.size()));
        const QSize size = PaperPixels(pages[i], dpi);
        QSvgGenerator svg;
        svg.setFileName(output.Stage(name));
        svg.setResolution(dpi);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // The generator writes the title as it stands: its markup characters are escaped here.
        svg.setTitle(maker.Caption().toHtmlEscaped());
        svg.setDescription(QString::fromUtf8(kPageFileMark));
        QPainter painter;
        if (!painter.begin(&svg)) {
            throw Error(QString::fromUtf8(msg::CannotWrite).arg(name));
        }
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        PaintAt(pages[i], painter, dpi);
        painter.end();
        output.Written(name);
        if (Stopped(progress, i + 1, pages.size())) {
            throw Cancelled();
        }
    }
    return CommitPages(output, fileName, static_cast<int>(pages.size()));
}

} // namespace vevezo
