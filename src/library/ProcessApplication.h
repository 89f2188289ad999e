#pragma once

#include <QString>

namespace vevezo {

// Makes sure the process has a Qt application for drawing, fonts and windows: a host that calls
// the plain C entries may have none. The one started here (a widgets application) lives as long
// as the process.
void EnsureApplication();

// Readies the library and the application for a plain C entry taking a command line, and
// answers the file it names: in the locale's encoding, one pair of enclosing double quotes
// taken off; empty when it names none.
QString StartFileEntry(const char* commandLine);

} // namespace vevezo
