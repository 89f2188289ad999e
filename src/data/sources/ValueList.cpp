/*
 * Maps a value to its display text through a DataList node, either by keyed r entries or by
 * attributes named after the key.
 */
#include "data/sources/ValueList.h"

#include "common/Numbers.h"
#include "data/format/ValueText.h"
#include "xml/XmlNames.h"

namespace vevezo {

namespace {

int OutIndex(xml::Node list) {
    const auto text = xml::Attr(list, "OutIndex");
    // A missing or non-integer OutIndex counts as -1, which shows nothing.
    return text ? TryStrictInt(*text).value_or(-1) : -1;
}

QVariant EntryText(xml::Node entry) {
    const auto text = xml::Attr(entry, "v");
    return text ? QVariant(*text) : QVariant();
}

} // namespace

QVariant ApplyValueList(xml::Node list, const QVariant& value) {
    if (!list || !value.isValid()) {
        return value;
    }
    const QString key = ValueText(value);
    const auto listed = xml::Attr(list, "List");
    // The list counts as keyed only when List holds a nonzero integer; anything else uses the
    // attribute lookup.
    if (listed && TryStrictInt(*listed).value_or(0) != 0) {
        if (const xml::Node entry = xml::ChildWithAttrNoCase(list, "r", "k", key)) {
            return EntryText(entry);
        }
        const int out = OutIndex(list);
        if (out == -2) {
            return key;
        }
        if (out < 0) {
            return {};
        }
        // OutIndex 3 shows the v text of the entry whose i is "3".
        return EntryText(xml::ChildWithAttr(list, "r", "i", QString::number(out)));
    }
    // Value 5 looks for attribute k5, name-encoded and matched regardless of case.
    if (const auto text = xml::AttrNoCase(list, xml::EncodeName(QStringLiteral("k") + key))) {
        return *text;
    }
    return OutIndex(list) == -2 ? QVariant(key) : QVariant();
}

} // namespace vevezo
