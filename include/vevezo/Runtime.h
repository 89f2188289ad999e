#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vevezo/Export.h>

namespace vevezo {

// Prepares a process that may run without a display: the offscreen platform when no window
// system is reachable, and the private runtime directory Qt expects.
VEVEZO_EXPORT void PrepareHeadlessRuntime();

// The arguments a program was started with, read in the encoding of the environment's locale
// (Qt reads them as UTF-8 whatever the locale), so that a file name given in GB18030 under a
// GB18030 locale names that file to every function here that takes a file name.
VEVEZO_EXPORT QStringList CommandLineArguments(int argc, char** argv);

// Text for the terminal, in the encoding of the environment's locale.
VEVEZO_EXPORT QByteArray LocalText(const QString& text);

} // namespace vevezo
