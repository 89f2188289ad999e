// Arbitrary bytes opened as a host opens a file, through the public surface: a report set in any
// form or a single design. Opening and making pages never crash, hang or throw, and every report
// whose pages are made has at least one page.
#include "library/ProcessApplication.h"

#include <cstdint>
#include <cstdlib>
#include <vevezo/ReportSet.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Tables that grow with their text measure it with fonts.
    vevezo::EnsureApplication();
    vevezo::ReportSet set;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!set.OpenBytes(bytes, QStringLiteral("input")) || !set.MakePages()) {
        return 0;
    }
    const vevezo::IRptPageMakers& makers = set.PageMakers();
    for (int i = 0; i < makers.Count(); ++i) {
        if (makers.Items(i)->PageCount() < 1) {
            std::abort();
        }
    }
    return 0;
}
