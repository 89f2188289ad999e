#pragma once

#include "printing/PrintBackend.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace vevezo {

// The most paper codes kept of a driver: enough for finding a paper by its size.
inline constexpr int kMaxPaperCodes = 1024;

// A paper found among a driver's papers by its size, either way round.
struct FoundPaper {
    bool found = false;
    bool landscape = false;
    int code = 0;
};

// The library's one way to the printers: which one is current, what its settings block says of
// paper and orientation, which papers its driver offers, and how a report's paper is put on it
// before pages are sent. Sizes are tenths of a millimetre; code 256 is a size of the user's.
class TPrinterSettings {
public:
    explicit TPrinterSettings(PrintBackend& backend) : backend_(backend) {}

    // The printers and their documents.
    PrintBackend& Backend() const { return backend_; }

    // Attaches to the machine's printers on first use; false when there are none.
    bool GetPrinter();
    // The installed printers' names, read once.
    const QStringList& GetPrinters();
    // 0 the device, 1 the driver, 2 the port of the current printer; empty otherwise.
    QString GetPrinterInfo(int which) const;
    void AttachPrinter();
    // Makes a printer current (-1: none, leaving no settings block).
    void SelectPrinter(int index);
    // Whether the current printer has a settings block; with `tryOthers`, when it has none the
    // other printers are tried in order and the first that has one becomes current.
    bool CheckDeviceMode(bool tryOthers);
    // Reads the current printer's resolution, paper, physical page and papers again.
    void Refresh();

    bool SamePaper(int code, int width, bool landscape, int length) const;
    // Puts a paper on the printer unless it has it already; answers whether the printer changed.
    // Throws Error, keeping what the printer had, when the printer does not take it.
    bool SetPaper(int code, int width, bool landscape, int length);
    // The driver's paper of exactly this size, portrait or landscape; never rounded.
    FoundPaper FindPaper(int width, int length);

    int PrinterIndex() const { return printerIndex_; }
    bool HasDeviceMode() const { return deviceMode_.has_value(); }
    bool Landscape() const { return landscape_; }
    int PaperCode() const { return paperCode_; }
    int PaperWidth() const { return paperWidth_; }
    int PaperLength() const { return paperLength_; }
    int PixelsPerInchX() const { return pixelsPerInchX_; }
    int PixelsPerInchY() const { return pixelsPerInchY_; }
    const std::vector<int>& PaperCodes() const { return paperCodes_; }

private:
    bool HasField(int mask) const;

    PrintBackend& backend_;
    bool attached_ = false;
    PrinterIdentity names_;
    std::optional<DeviceMode> deviceMode_;
    QStringList printers_;
    int printerIndex_ = -1;
    bool landscape_ = false;
    int paperCode_ = 0;
    int paperWidth_ = 0;
    int paperLength_ = 0;
    int pixelsPerInchX_ = 0;
    int pixelsPerInchY_ = 0;
    std::vector<int> paperCodes_;
};

} // namespace vevezo
