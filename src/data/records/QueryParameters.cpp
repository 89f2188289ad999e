#include "data/records/QueryParameters.h"

#include <algorithm>

namespace vevezo {

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

} // namespace

bool IsParameterName(const QString& name) {
    if (name.isEmpty() || !IsAsciiLetter(name.front())) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9'); });
}

void QueryParameters::Set(const QString& name, const QString& value) {
    for (auto& [given, old] : values_) {
        if (given.compare(name, Qt::CaseInsensitive) == 0) {
            old = value;
            return;
        }
    }
    values_.append({name, value});
}

std::optional<QString> QueryParameters::Value(const QString& name) const {
    for (const auto& [given, value] : values_) {
        if (given.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<QString> QueryParameters::Ask(const QString& name) {
    if (!asked_.contains(name, Qt::CaseInsensitive)) {
        asked_ << name;
    }
    return Value(name);
}

} // namespace vevezo
