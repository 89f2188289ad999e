#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vevezo/Parameters.h>

namespace vevezo {

// Values for the named parameters of commands (":customer"), which the database driver binds: a
// value never becomes part of a command's text. Names match with letter case ignored. Handed to
// the commands of one source, it notes the names they asked for.
class QueryParameters {
public:
    QueryParameters() = default;

    // Sets a parameter, replacing the value of one of that name.
    void Set(const QString& name, const QString& value);
    // The parameters in the order first set, each as (name, value).
    const QList<std::pair<QString, QString>>& Values() const { return values_; }
    // The value of a parameter, or nothing when none of that name is set.
    std::optional<QString> Value(const QString& name) const;

    // The value of a parameter a command names, noting the name as asked for.
    std::optional<QString> Ask(const QString& name);
    // The names asked for, each once, as first asked.
    const QStringList& Asked() const { return asked_; }

private:
    QList<std::pair<QString, QString>> values_;
    QStringList asked_;
};

} // namespace vevezo
