/*
 * Gives positional item objects the _NewEnum member and implements the enumerator that member
 * returns. Each enumerator shares ownership of its items object and keeps its own position, so
 * Clone yields an independent cursor at the same place.
 */
#include "script/ScriptEnumerator.h"

#include "common/Messages.h"
#include "script/ScriptError.h"
#include "script/ScripterRegistry.h"

namespace vevezo {

std::optional<int> EnumerableScriptObject::Lookup(const QString& name) {
    if (name.compare(u"_NewEnum", Qt::CaseInsensitive) == 0) {
        return kMemberNewEnum;
    }
    return ScriptObject::Lookup(name);
}

QVariant EnumerableScriptObject::Invoke(int member, InvokeKind kind, const QVariantList& args) {
    if (member == kMemberNewEnum) {
        return QVariant::fromValue(NewEnum());
    }
    return ScriptObject::Invoke(member, kind, args);
}

ScriptObjectPtr EnumerableScriptObject::NewEnum() {
    // Raises the object-gone script error before any enumerator is made over a dead object.
    Object(QStringLiteral("_NewEnum"));
    auto self = std::static_pointer_cast<EnumerableScriptObject>(shared_from_this());
    return ScriptObjectFor(new ScriptEnumerator(self), true);
}

ScriptEnumerator::ScriptEnumerator(std::shared_ptr<EnumerableScriptObject> items, int position)
    : items_(std::move(items)), position_(position) {}

QVariantList ScriptEnumerator::Next(int count) {
    if (count > 1) {
        throw ScriptError(QString::fromUtf8(msg::ScriptEnumOneAtATime));
    }
    QVariantList out;
    // A count of zero or less answers an empty list without moving.
    if (count == 1 && position_ < items_->Count()) {
        out.append(items_->Item(position_++));
    }
    return out;
}

bool ScriptEnumerator::Skip(int count) {
    const int total = items_->Count();
    // A negative count, or one that passes the end, leaves the position at the end and answers
    // false. E.g. with 5 items at position 3, Skip(2) reaches 5 and answers true, while Skip(3)
    // answers false.
    if (count >= 0 && qint64(position_) + count <= total) {
        position_ += count;
        return true;
    }
    position_ = total;
    return false;
}

void ScriptEnumerator::Reset() {
    position_ = 0;
}

QVariant ScriptEnumerator::Clone() const {
    return QVariant::fromValue(ScriptObjectFor(new ScriptEnumerator(items_, position_), true));
}

bool ScriptEnumerator::AtEnd() const {
    return position_ >= items_->Count();
}

} // namespace vevezo
