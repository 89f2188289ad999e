#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace vevezo {

// The most bytes a file is read: as much as a compressed set may inflate to.
inline constexpr qsizetype kMaxFileSize = qsizetype(512) * 1024 * 1024;

// The whole file as bytes. A file (or device) that cannot be opened or read, or that holds more
// than `limit` bytes, throws Error.
QByteArray ReadFileContent(const QString& fileName, qsizetype limit = kMaxFileSize);

// Writes a QByteArray as it is and any other value as its text in the 8-bit code page. The
// content goes to a temporary file that replaces the old one only once everything is written,
// so a failed save never destroys the file it was meant to replace (a device or pipe is written
// to directly). A file that cannot be created throws Error "不能写入文件 "F"：" with the system's
// reason; a write that fails afterwards throws Error with "未能保存到文件。".
void WriteFileContent(const QString& fileName, const QVariant& content);

} // namespace vevezo
