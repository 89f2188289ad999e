// The plain C entry that prints a report-set file without a host.
#include "common/Messages.h"
#include "library/ProcessApplication.h"
#include "printing/QtPrintBackend.h"
#include "printing/SystemPrinters.h"

#include <QFileInfo>
#include <cstdio>
#include <vevezo.h>
#include <vevezo/ReportSet.h>
#include <vevezo/Runtime.h>

namespace {

void Tell(const QString& text) {
    std::fprintf(stderr, "%s\n", vevezo::LocalText(text).constData());
}

} // namespace

extern "C" int BVPrintReportFile(void* /*window*/, void* /*instance*/, const char* commandLine,
                                 int /*show*/) {
    using namespace vevezo;
    const QString name = StartFileEntry(commandLine);
    if (name.isEmpty()) {
        return -1;
    }
    ReportSet set;
    if (!set.OpenFile(name)) {
        Tell(QString::fromUtf8(msg::PrintFileNotOpened).arg(name));
        return 0;
    }
    TPrinterSettings& settings = PrinterSettings();
    if (!settings.CheckDeviceMode(true)) {
        Tell(QString::fromUtf8(msg::NoPrinterFound));
        return 0;
    }
    PrintRequest request;
    const QFileInfo file(name);
    request.pdfFile = file.path() + u'/' + file.completeBaseName() + QStringLiteral(".pdf");
    if (const Result printed = set.Print(request); !printed) {
        Tell(printed.message);
    }
    return 0;
}
