#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vevezo {

// File names as the system stores them: bytes in the encoding of the locale the environment
// names (LC_ALL, LC_CTYPE, LANG), such as GB18030. Qt reads and writes every file name as UTF-8
// whatever the locale, so names in another encoding reach the system only through these.
// Where the locale is UTF-8, C or unknown, names are UTF-8, as Qt has them.

// The bytes that name the file on the system.
QByteArray LocalFileName(const QString& name);

// The name that bytes from the system (a command-line argument) stand for.
QString FileNameFromLocal(QByteArrayView bytes);

// A name under which Qt reaches the same file as `name` does on the system: `name` itself where
// the two agree, otherwise the path of `descriptor`, a descriptor open on the file.
QString QtFileName(const QString& name, int descriptor);

} // namespace vevezo
