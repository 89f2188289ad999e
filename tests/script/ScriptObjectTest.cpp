/*
 * Tests ScriptObject directly, without a script engine. ScriptObjectFor wraps a QObject, and Get,
 * Put, Call, Lookup and Invoke resolve its members by name ignoring case, convert values and throw
 * ScriptError, whose text TextOf captures. The cases cover published members only, reserved-word
 * names, the wrapping of object-valued properties, the numbering of named children, behaviour
 * after the wrapped object is deleted, and ownership.
 */
#include "script/ScriptObject.h"

#include "common/Messages.h"
#include "script/ScriptError.h"
#include "script/ScriptSample.h"
#include "script/ScripterRegistry.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Returns the ScriptError's text, or an empty string when the action finishes without throwing, so
// an expected message also fails when no error is raised.
QString TextOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ScriptError& error) {
        return error.text();
    }
    return {};
}

} // namespace

TEST(ScriptObject, FindsPropertiesMethodsAndEnumerationKeysIgnoringCase) {
    ScriptSample sample;
    const ScriptObjectPtr object = ScriptObjectFor(&sample);
    EXPECT_EQ(object->Get(QStringLiteral("size")), QVariant(12));
    object->Put(QStringLiteral("SIZE"), 30);
    EXPECT_EQ(sample.Size(), 30);
    // A text that reads as a number converts to the property's type.
    object->Put(QStringLiteral("Size"), QStringLiteral("7"));
    EXPECT_EQ(sample.Size(), 7);
    EXPECT_EQ(object->Get(QStringLiteral("caption")), QVariant(QStringLiteral("样例")));
    // The Add overload is chosen by the number of arguments: two give 5, three give 9.
    EXPECT_EQ(object->Call(QStringLiteral("ADD"), {2, 3}), QVariant(5));
    EXPECT_EQ(object->Call(QStringLiteral("add"), {2, 3, 4}), QVariant(9));
    // An enumeration key found ignoring case yields its value, 1.
    EXPECT_EQ(object->Get(QStringLiteral("CORIGHTTOLEFT")), QVariant(1));
    ASSERT_TRUE(object->Lookup(QStringLiteral("Add")));
    // Lookup gives a member number, and IsMethod tells a method from a property by that number.
    EXPECT_TRUE(object->IsMethod(*object->Lookup(QStringLiteral("Add"))));
    EXPECT_FALSE(object->IsMethod(*object->Lookup(QStringLiteral("Size"))));
}

TEST(ScriptObject, ReservedWordsReachMembersWithATrailingUnderscore) {
    ScriptSample sample;
    const ScriptObjectPtr object = ScriptObjectFor(&sample);
    EXPECT_EQ(object->Call(QStringLiteral("End")), QVariant(QStringLiteral("ended")));
    // Both "End" and the declared name "end_" reach the same method.
    EXPECT_EQ(object->Call(QStringLiteral("end_")), QVariant(QStringLiteral("ended")));
}

TEST(ScriptObject, RefusesWhatIsNotPublished) {
    ScriptSample sample;
    const ScriptObjectPtr object = ScriptObjectFor(&sample);
    // Members QObject itself declares are not found, so Lookup returns empty for them.
    EXPECT_FALSE(object->Lookup(QStringLiteral("deleteLater")));
    EXPECT_FALSE(object->Lookup(QStringLiteral("destroyed")));
    EXPECT_EQ(TextOf([&] { object->Get(QStringLiteral("Missing")); }),
              QString::fromUtf8(msg::ScriptNoSuchMember).arg(QStringLiteral("Missing")));
    // Caption has no WRITE accessor, so a Put is refused as read-only.
    EXPECT_EQ(TextOf([&] { object->Put(QStringLiteral("Caption"), 1); }),
              QString::fromUtf8(msg::ScriptReadOnly).arg(QStringLiteral("Caption")));
    // One argument matches neither overload, and "x" or "many" cannot convert to int, so each of
    // these gives the bad-arguments message.
    EXPECT_EQ(TextOf([&] { object->Call(QStringLiteral("Add"), {1}); }),
              QString::fromUtf8(msg::ScriptBadArguments).arg(QStringLiteral("Add")));
    EXPECT_EQ(TextOf([&] {
                  object->Call(QStringLiteral("Add"), {QStringLiteral("x"), 1});
              }),
              QString::fromUtf8(msg::ScriptBadArguments).arg(QStringLiteral("Add")));
    EXPECT_EQ(TextOf([&] { object->Put(QStringLiteral("Size"), QStringLiteral("many")); }),
              QString::fromUtf8(msg::ScriptBadArguments).arg(QStringLiteral("Size")));
}

TEST(ScriptObject, ObjectValuesComeBackWrapped) {
    ScriptSample sample;
    const ScriptObjectPtr object = ScriptObjectFor(&sample);
    const QVariant inner = object->Get(QStringLiteral("inner"));
    // An object-valued property comes back as a ScriptObjectPtr, not as a raw QObject pointer, and
    // wraps the same inner object.
    ASSERT_EQ(inner.metaType(), QMetaType::fromType<ScriptObjectPtr>());
    EXPECT_EQ(inner.value<ScriptObjectPtr>()->Object(), sample.Inner());
    EXPECT_EQ(inner.value<ScriptObjectPtr>()->Get(QStringLiteral("objectName")),
              QVariant(QStringLiteral("Inner")));
}

TEST(ScriptObject, NamedChildrenGetNumbersFromAThousand) {
    ScriptSample sample;
    auto* child = new QObject(&sample);
    child->setObjectName(QStringLiteral("Footer"));
    const ScriptObjectPtr object = ScriptObjectFor(&sample);
    const std::optional<int> member = object->Lookup(QStringLiteral("FOOTER"));
    ASSERT_TRUE(member);
    // The first named child found takes the number kMemberChildren.
    EXPECT_EQ(*member, kMemberChildren);
    // A name found once keeps its number.
    EXPECT_EQ(object->Lookup(QStringLiteral("footer")), member);
    const QVariant got = object->Invoke(*member, InvokeKind::Get, {});
    EXPECT_EQ(got.value<ScriptObjectPtr>()->Object(), child);
    // A number past those handed out is refused with a ScriptError.
    EXPECT_THROW(object->Invoke(kMemberChildren + 5, InvokeKind::Get, {}), ScriptError);
}

TEST(ScriptObject, AWrapperOutlivingItsObjectRaisesAScriptError) {
    // The sample is on the heap so that it can be deleted while its wrappers still exist.
    auto* sample = new ScriptSample;
    const ScriptObjectPtr object = ScriptObjectFor(sample);
    const ScriptObjectPtr inner = object->Get(QStringLiteral("Inner")).value<ScriptObjectPtr>();
    sample->DropInner();
    EXPECT_FALSE(inner->Alive());
    EXPECT_EQ(TextOf([&] { inner->Get(QStringLiteral("objectName")); }),
              QString::fromUtf8(msg::ScriptObjectGone).arg(QStringLiteral("objectName")));
    delete sample;
    // After the sample is deleted, its own wrapper fails the same way, naming the member asked
    // for.
    EXPECT_EQ(TextOf([&] { object->Get(QStringLiteral("Size")); }),
              QString::fromUtf8(msg::ScriptObjectGone).arg(QStringLiteral("Size")));
    EXPECT_THROW(object->Call(QStringLiteral("Add"), {1, 2}), ScriptError);
}

TEST(ScriptObject, AnOwningWrapperDeletesItsObject) {
    QPointer<QObject> owned = new QObject;
    // With the flag set, dropping the last reference deletes the object, which the QPointer then
    // shows as null; without the flag, the object survives and the test deletes it.
    ScriptObjectFor(owned.data(), true).reset();
    EXPECT_TRUE(owned.isNull());
    QPointer<QObject> kept = new QObject;
    ScriptObjectFor(kept.data()).reset();
    EXPECT_FALSE(kept.isNull());
    delete kept.data();
}
