#pragma once

#include <QHashFunctions>
#include <QString>
#include <unordered_map>

class QObject;

namespace vevezo {

// The names of the components a page owns, letter case ignored, so that unique names are found
// and checked in amortised constant time however many elements a design holds.
class ComponentNames {
public:
    void Add(const QObject* component, const QString& name);
    void Remove(const QObject* component);
    bool Contains(const QString& name) const;
    // The prefix followed by the first number 1, 2, ... that gives a name not in use.
    QString MakeName(const QString& prefix);

private:
    struct Hash {
        size_t operator()(const QString& text) const { return qHash(text); }
    };
    // Standard maps, which grow from nothing: a page of one element costs a few hundred bytes, so
    // that a set of many small reports stays small.
    std::unordered_map<const QObject*, QString> nameOf_; // lower case
    std::unordered_map<QString, int, Hash> users_; // lower-case name -> components carrying it
    // Per lower-case prefix, a number below which every numbered name is in use.
    std::unordered_map<QString, int, Hash> lowestFree_;
};

} // namespace vevezo
