/*
 * Tracks lower-cased component names with a use count per name, so several components may share a
 * name and a name is free only once none carries it. MakeName keeps, per prefix, a starting number
 * that lets it skip numbers already in use.
 */
#include "document/ComponentNames.h"

namespace vevezo {

void ComponentNames::Add(const QObject* component, const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    const QString key = name.toLower();
    nameOf_.insert_or_assign(component, key);
    ++users_[key];
}

void ComponentNames::Remove(const QObject* component) {
    const auto found = nameOf_.find(component);
    if (found == nameOf_.end()) {
        return;
    }
    const QString key = found->second;
    nameOf_.erase(found);
    if (--users_[key] == 0) {
        users_.erase(key);
    }
    // A freed "prefix<n>" makes n available again.
    qsizetype digits = key.size();
    // Only ASCII digits count, so "Label12" splits into prefix "label" and number 12.
    while (digits > 0 && key[digits - 1].isDigit() && key[digits - 1].unicode() < 128) {
        --digits;
    }
    // Names without a trailing number, or whose number starts with 0, leave the hint alone, since
    // MakeName never makes them.
    if (digits == key.size() || key[digits] == u'0') {
        return;
    }
    bool ok = false;
    const int number = QStringView(key).mid(digits).toInt(&ok);
    const auto hint = lowestFree_.find(key.left(digits));
    // The hint is lowered only for a prefix MakeName has already used.
    if (ok && hint != lowestFree_.end() && number < hint->second) {
        hint->second = number;
    }
}

bool ComponentNames::Contains(const QString& name) const {
    return users_.count(name.toLower()) > 0;
}

QString ComponentNames::MakeName(const QString& prefix) {
    const QString key = prefix.toLower();
    const auto hint = lowestFree_.find(key);
    int number = hint == lowestFree_.end() ? 1 : hint->second;
    while (users_.count(key + QString::number(number)) > 0) {
        ++number;
    }
    lowestFree_.insert_or_assign(key, number);
    return prefix + QString::number(number);
}

} // namespace vevezo
