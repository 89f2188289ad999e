/*
 * Keeps the current printer's state as read from a PrintBackend: names, settings block,
 * resolution, paper and the driver's paper codes. Nothing is read until AttachPrinter, which
 * GetPrinter calls on first use; SelectPrinter and SetPaper then call Refresh, which does nothing
 * before attaching.
 */
#include "printing/PrinterSettings.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "printing/PaperCodes.h"

namespace vevezo {

namespace {

// The resolution taken when a printer does not tell its own.
constexpr int kDefaultPrinterDpi = 300;

QString Millimetres(int tenths) {
    // 2970 tenths give "297.0".
    return QString::number(tenths / 10.0, 'f', 1);
}

} // namespace

bool TPrinterSettings::GetPrinter() {
    if (!attached_) {
        AttachPrinter();
    }
    return !backend_.Printers().isEmpty();
}

const QStringList& TPrinterSettings::GetPrinters() {
    // Filled at most once here; AttachPrinter also clears and refills it.
    if (printers_.isEmpty() && GetPrinter()) {
        printers_ = backend_.Printers();
    }
    return printers_;
}

QString TPrinterSettings::GetPrinterInfo(int which) const {
    switch (which) {
    case 0:
        return names_.device;
    case 1:
        return names_.driver;
    case 2:
        return names_.port;
    default:
        return {};
    }
}

void TPrinterSettings::AttachPrinter() {
    printers_.clear();
    attached_ = true;
    // Index 0 stays when no printer is installed; otherwise the backend's current printer is
    // taken.
    printerIndex_ = 0;
    const QStringList installed = backend_.Printers();
    if (!installed.isEmpty()) {
        printers_ = installed;
        printerIndex_ = backend_.CurrentIndex();
        Refresh();
    }
}

void TPrinterSettings::SelectPrinter(int index) {
    printerIndex_ = index;
    // A negative index only drops the settings block; the backend's current printer and the cached
    // paper stay as they were.
    if (index < 0) {
        deviceMode_.reset();
        return;
    }
    attached_ = true;
    backend_.SetCurrentIndex(index);
    Refresh();
}

bool TPrinterSettings::CheckDeviceMode(bool tryOthers) {
    if (tryOthers && !deviceMode_) {
        if (!attached_) {
            AttachPrinter();
        }
        const QStringList installed = backend_.Printers();
        // Stops at the first printer whose Refresh reads a settings block.
        for (int i = 0; i < installed.size() && !deviceMode_; ++i) {
            if (i != backend_.CurrentIndex()) {
                SelectPrinter(i);
            }
        }
    }
    return deviceMode_.has_value();
}

void TPrinterSettings::Refresh() {
    if (!attached_) {
        return;
    }
    names_ = backend_.Names();
    deviceMode_ = backend_.ReadDeviceMode();
    // A second read is tried when the first gives no block.
    if (!deviceMode_) {
        deviceMode_ = backend_.ReadDeviceMode();
    }
    // Without a block, only the names are new; resolution, paper and paper codes keep their
    // earlier values.
    if (!deviceMode_) {
        return;
    }
    const QSize dpi = backend_.Resolution();
    // A printer that answers an empty resolution counts as 300 dpi both ways.
    pixelsPerInchX_ = dpi.isEmpty() ? kDefaultPrinterDpi : dpi.width();
    pixelsPerInchY_ = dpi.isEmpty() ? kDefaultPrinterDpi : dpi.height();
    if (HasField(dmPaperSizeField)) {
        paperCode_ = deviceMode_->paperSize;
    }
    const QSize physical = backend_.PhysicalPage();
    paperWidth_ = physical.isEmpty() ? 0 : physical.width();
    paperLength_ = physical.isEmpty() ? 0 : physical.height();
    paperCodes_.clear();
    for (const DriverPaper& paper : backend_.Papers()) {
        // At most kMaxPaperCodes codes are kept; further papers are left out.
        if (static_cast<int>(paperCodes_.size()) == kMaxPaperCodes) {
            break;
        }
        paperCodes_.push_back(paper.code);
    }
}

bool TPrinterSettings::HasField(int mask) const {
    // Every bit of mask must be declared: dmPaperSizeField | dmOrientationField needs both fields;
    // a negative mask is never held.
    return deviceMode_ && mask >= 0 && (deviceMode_->fields & mask) == mask;
}

bool TPrinterSettings::SamePaper(int code, int width, bool landscape, int length) const {
    // Width and length count only for the user size code; two papers with the same named code
    // match whatever their sizes.
    return code == paperCode_ &&
           (code != kUserPaperCode || (width == paperWidth_ && length == paperLength_)) &&
           landscape == landscape_;
}

bool TPrinterSettings::SetPaper(int code, int width, bool landscape, int length) {
    // Answers false with nothing written when the paper is already on, the printer was never
    // attached, or no block can be read.
    if (SamePaper(code, width, landscape, length) || !attached_) {
        return false;
    }
    std::optional<DeviceMode> mode = backend_.ReadDeviceMode();
    if (!mode) {
        return false;
    }
    if (code == kUserPaperCode) {
        mode->fields |= dmPaperLengthField | dmPaperWidthField;
        mode->paperLength = length;
        mode->paperWidth = width;
    }
    // A field the driver does not declare keeps the driver's own value.
    if (mode->fields & dmPaperSizeField) {
        mode->paperSize = code;
    }
    if (mode->fields & dmOrientationField) {
        mode->orientation = landscape ? dmOrientLandscape : dmOrientPortrait;
    }
    if (!backend_.WriteDeviceMode(*mode)) {
        throw Error(QString::fromUtf8(msg::PaperRefused)
                        .arg(names_.device, Millimetres(width), Millimetres(length)));
    }
    // Only a paper the printer took is remembered; reading the printer back then puts what it
    // really has in place of the sizes asked for.
    paperCode_ = code;
    paperWidth_ = width;
    landscape_ = landscape;
    paperLength_ = length;
    Refresh();
    return true;
}

FoundPaper TPrinterSettings::FindPaper(int width, int length) {
    const std::vector<DriverPaper> papers = backend_.Papers();
    // Scans the same first kMaxPaperCodes papers Refresh keeps; each is checked portrait, then
    // landscape, and the first hit wins, so asking for 2970 × 2100 finds a 2100 × 2970 paper with
    // landscape true.
    for (size_t i = 0; i < papers.size() && i < static_cast<size_t>(kMaxPaperCodes); ++i) {
        const DriverPaper& paper = papers[i];
        if (width == paper.width && length == paper.length) {
            return {true, false, paper.code};
        }
        if (width == paper.length && length == paper.width) {
            return {true, true, paper.code};
        }
    }
    return {};
}

} // namespace vevezo
