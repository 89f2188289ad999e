#include "common/LocalFileNames.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <langinfo.h>
#include <locale.h>

namespace vevezo {

namespace {

// The encoding of the environment's locale, found without touching the process's locale (Qt
// switches that to UTF-8 when it starts); empty for UTF-8 and for what is not known.
QByteArray LocaleEncoding() {
    static const QByteArray encoding = [] {
        const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
        if (!locale) {
            return QByteArray();
        }
        QByteArray name = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        const bool utf8 = name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
                          name.compare("utf8", Qt::CaseInsensitive) == 0;
        // The C locale's ASCII: file names there are bytes, best read as UTF-8, as Qt does.
        const bool ascii = name == "ANSI_X3.4-1968" || name == "ASCII";
        if (utf8 || ascii || !QStringDecoder(name.constData()).isValid()) {
            return QByteArray();
        }
        return name;
    }();
    return encoding;
}

} // namespace

QByteArray LocalFileName(const QString& name) {
    const QByteArray encoding = LocaleEncoding();
    if (encoding.isEmpty()) {
        return QFile::encodeName(name);
    }
    QStringEncoder encoder(encoding.constData());
    return encoder.encode(name);
}

QString FileNameFromLocal(QByteArrayView bytes) {
    const QByteArray encoding = LocaleEncoding();
    if (encoding.isEmpty()) {
        return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(encoding.constData());
    return decoder.decode(bytes);
}

QString QtFileName(const QString& name, int descriptor) {
    if (LocalFileName(name) == QFile::encodeName(name)) {
        return name;
    }
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

} // namespace vevezo
