#pragma once

#include "printing/PrinterSettings.h"
#include "printing/QtPrintBackend.h"

namespace vevezo {

// The machine's printers, one for the process.
QtPrintBackend& SystemPrintBackend();
// The printer settings over them, one for the process.
TPrinterSettings& PrinterSettings();

} // namespace vevezo
