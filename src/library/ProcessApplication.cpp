/*
 * Ensures the process has one Qt application for hosts that call the plain C entries without one,
 * and gives those entries a common start that turns their command line into a file name.
 */
#include "library/ProcessApplication.h"

#include "common/LocalFileNames.h"
#include "library/LibraryStart.h"
#include "xml/FileNames.h"

#include <QApplication>
#include <mutex>
#include <vevezo/Runtime.h>

namespace vevezo {

void EnsureApplication() {
    static std::once_flag started;
    // call_once makes only the first call act, even across threads; if an application already
    // exists, none is made and later calls do nothing.
    std::call_once(started, [] {
        if (QCoreApplication::instance()) {
            return;
        }
        PrepareHeadlessRuntime();
        // argc and argv are static because QApplication keeps referring to them for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "vevezo";
        static char* argv[] = {name, nullptr};
        static QApplication* application = new QApplication(argc, argv);
        (void)application;
    });
}

QString StartFileEntry(const char* commandLine) {
    StartLibrary();
    EnsureApplication();
    return StripQuotes(commandLine ? FileNameFromLocal(QByteArray(commandLine)) : QString());
}

} // namespace vevezo
