#pragma once

#include <QGuiApplication>
#include <vevezo/Runtime.h>

// Makes the application object once for the whole run: fonts, used to measure and draw text,
// need it.
inline void EnsureFuzzApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        vevezo::PrepareHeadlessRuntime();
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}
