#include "common/Services.h"
#include "common/Units.h"
#include "data/PinnedSettings.h"
#include "library/LibraryStart.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <vevezo/Runtime.h>

// Tests run headless (windows on the offscreen platform) at the base resolution of 96 pixels per
// inch, with fixed locale settings.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vevezo::PrepareHeadlessRuntime();
    QApplication app(argc, argv);
    vevezo::SetScreenPixelsPerInch(96);
    vevezo::StartLibrary();
    // Formatting and data packets read the user's locale: pin it, so that no test depends on
    // the machine it runs on.
    vevezo::Services services = vevezo::CurrentServices();
    services.formats = PinnedSettings();
    const vevezo::ScopedServices pinned(services);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
