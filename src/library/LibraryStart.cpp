/*
 * Puts the process-wide services in force on the first call only: the function-local static
 * ScopedServices is built once, and it stays alive until the process ends.
 */
#include "library/LibraryStart.h"

#include "common/Services.h"
#include "printing/SendCommands.h"
#include "providers/MailComposer.h"
#include "script/ScriptDrawHook.h"

#include <QLocale>

namespace vevezo {

namespace {

// The mail composer and script hook are function-local statics, so the pointers given to Services
// stay valid for the whole process.
Services ProcessServices() {
    static XdgMailComposer desktopMail;
    static ScriptDrawHook elementScripts;
    Services services;
    services.formats = FormatSettings::FromLocale(QLocale::system());
    services.scriptedDrawer = &elementScripts;
    services.mailComposer = &desktopMail;
    services.chooseSaveFile = SaveFileDialog;
    return services;
}

} // namespace

void StartLibrary() {
    static const ScopedServices processServices(ProcessServices());
}

} // namespace vevezo
