/*
 * Maps the column type numbers of AdoTypes.h to the names used in shaping commands and back, and
 * gives each type its default field attribute bits. Both name functions search one table in order.
 * Types missing from the table, such as adChapter, are named adVariant.
 */
#include "data/records/AdoTypes.h"

#include <array>

namespace vevezo {

namespace {

// One row of the name table, where sized marks the types written with a size in parentheses.
struct TypeName {
    int type;
    const char* name;
    bool sized;
};

// adBSTR counts as a character type for IsCharType but is not sized here.
constexpr std::array<TypeName, 28> kTypeNames = {{
    {adSmallInt, "adSmallInt", false},
    {adInteger, "adInteger", false},
    {adSingle, "adSingle", false},
    {adDouble, "adDouble", false},
    {adCurrency, "adCurrency", false},
    {adDate, "adDate", false},
    {adBSTR, "adBSTR", false},
    {adBoolean, "adBoolean", false},
    {adDecimal, "adDecimal", false},
    {adTinyInt, "adTinyInt", false},
    {adUnsignedTinyInt, "adUnsignedTinyInt", false},
    {adUnsignedSmallInt, "adUnsignedSmallInt", false},
    {adUnsignedInt, "adUnsignedInt", false},
    {adBigInt, "adBigInt", false},
    {adUnsignedBigInt, "adUnsignedBigInt", false},
    {adBinary, "adBinary", false},
    {adChar, "adChar", true},
    {adWChar, "adWChar", true},
    {adNumeric, "adNumeric", false},
    {adDBDate, "adDBDate", false},
    {adDBTime, "adDBTime", false},
    {adDBTimeStamp, "adDBTimeStamp", false},
    {adVarChar, "adVarChar", true},
    {adLongVarChar, "adLongVarChar", true},
    {adVarWChar, "adVarWChar", true},
    {adLongVarWChar, "adLongVarWChar", true},
    {adVarBinary, "adVarBinary", false},
    {adLongVarBinary, "adLongVarBinary", false},
}};

} // namespace

int DefaultAttributes(int type) {
    // Every type starts updatable and nullable, 0x64. adInteger adds adFldFixed for 0x74,
    // adLongVarChar adds adFldLong for 0xE4, and adVarChar keeps 0x64.
    int attributes = adFldUpdatable | adFldIsNullable | adFldMayBeNull;
    if (type == adLongVarChar || type == adLongVarWChar || type == adLongVarBinary) {
        attributes |= adFldLong;
    } else if (!IsCharType(type) && type != adVarBinary && type != adChapter) {
        attributes |= adFldFixed;
    }
    return attributes;
}

QString AdoTypeName(int type, int definedSize) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type) {
            const QString name = QLatin1String(entry.name);
            // For example adWChar with size 40 gives "adWChar(40)", while adInteger ignores the
            // size.
            return entry.sized ? QStringLiteral("%1(%2)").arg(name).arg(definedSize) : name;
        }
    }
    return QStringLiteral("adVariant");
}

std::optional<int> AdoTypeFromName(const QString& name) {
    for (const TypeName& entry : kTypeNames) {
        // Only bare names match, so "adVarChar(20)" gives nothing.
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return entry.type;
        }
    }
    // adVariant is not in the table, so it is matched separately.
    if (name.compare(QLatin1String("adVariant"), Qt::CaseInsensitive) == 0) {
        return adVariant;
    }
    return std::nullopt;
}

} // namespace vevezo
