#include "printing/SystemPrinters.h"

namespace vevezo {

// Made on first use and kept to the end of the process: printers outlive every report, and
// their Qt objects must not be torn down after the application object.
QtPrintBackend& SystemPrintBackend() {
    static auto* backend = new QtPrintBackend();
    return *backend;
}

TPrinterSettings& PrinterSettings() {
    static auto* settings = new TPrinterSettings(SystemPrintBackend());
    return *settings;
}

} // namespace vevezo
