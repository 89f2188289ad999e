#include "data/sources/SystemSource.h"

#include <QSettings>
#include <pwd.h>
#include <unistd.h>

namespace vevezo {

namespace {

constexpr const char* kSystemTexts[] = {
    "<System Caption=\"系统数据\">",
    "<Date Caption=\"当前日期\" DataType=\"7\" Format=\"yyyy'年'm'月'd'日'\"/><Page "
    "Caption=\"页号\" DataType=\"3\" Format=\"第 # 页\"/><Pages Caption=\"页数\" DataType=\"3\" "
    "Format=\"共 # 页\"/>",
    "<RegisteredOwner Caption=\"用户\"/><RegisteredOrganization Caption=\"单位\"/>",
    "</System>",
};

QString Setting(const char* key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vevezo"),
                       QStringLiteral("vevezo"));
    return settings.value(QLatin1String(key)).toString();
}

} // namespace

QString SystemSourceText() {
    static const QString text = [] {
        QString all;
        for (const char* part : kSystemTexts) {
            all += QString::fromUtf8(part);
        }
        return all;
    }();
    return text;
}

XmlData SystemSourceData() {
    // Read only, the same for every report: one document serves a set of any number of them.
    static const XmlData data = XmlData::Parse(SystemSourceText());
    return data;
}

QString RegisteredOwner() {
    const QString owner = Setting("RegisteredOwner");
    if (!owner.isEmpty()) {
        return owner;
    }
    // The account's full name is the first field of its comment entry.
    if (const passwd* account = getpwuid(getuid()); account && account->pw_gecos) {
        return QString::fromLocal8Bit(account->pw_gecos).section(QLatin1Char(','), 0, 0);
    }
    return {};
}

QString RegisteredOrganization() {
    return Setting("RegisteredOrganization");
}

} // namespace vevezo
