#include "library/ProcessApplication.h"

#include <QGuiApplication>
#include <mutex>
#include <vevezo/Runtime.h>

namespace vevezo {

void EnsureApplication() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (QCoreApplication::instance()) {
            return;
        }
        PrepareHeadlessRuntime();
        static int argc = 1;
        static char name[] = "vevezo";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        (void)application;
    });
}

} // namespace vevezo
