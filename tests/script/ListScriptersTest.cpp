/*
 * Tests the script wrappers that ScriptObjectFor builds around StringList, ObjectList and
 * Collection. The default member can be indexed by position or name, and members are reached by
 * name in any letter case. Enumeration runs through the enumerator object that _NewEnum returns,
 * which offers Next, Skip, Reset and Clone. The wrappers act on the wrapped list, so each test
 * changes the list through the wrapper and checks the list directly, or the other way round. The
 * last test swaps the factory registered for Collection and then puts a CollectionScripter factory
 * back, because later tests rely on it.
 */
#include "script/ListScripters.h"

#include "common/Messages.h"
#include "common/VariantType.h"
#include "script/Collection.h"
#include "script/ObjectList.h"
#include "script/ScriptError.h"
#include "script/ScripterRegistry.h"
#include "script/StringList.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Asks the enumerator for one item at a time until Next gives an empty list. Each one-item result
// is appended flat, so the list holds the items themselves.
QVariantList Walk(const ScriptObjectPtr& object) {
    const ScriptObjectPtr walker =
        object->Invoke(kMemberNewEnum, InvokeKind::Get, {}).value<ScriptObjectPtr>();
    QVariantList items;
    for (;;) {
        const QVariantList next = walker->Call(QStringLiteral("Next"), {1}).toList();
        if (next.isEmpty()) {
            return items;
        }
        items.append(next);
    }
}

// An item class the collection can make.
class Column : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
public:
    // The Q_INVOKABLE constructor lets a Collection that knows only Column's meta-object build new
    // items through Add.
    Q_INVOKABLE Column() = default;
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value; }

private:
    int width_ = 0;
};

} // namespace

// The default member reads a line when given an integer or a whole double such as 2.0. Given a
// string, it finds a name in any letter case and returns its value. Given nothing, it returns the
// whole text with CRLF after each line. Index 7 is past the end and throws ScriptError.
TEST(StringsScripter, DefaultMemberReadsTextLinesAndValues) {
    StringList list;
    list.SetText(QStringLiteral("a\r\nKey=值\r\nc\r\n"));
    const ScriptObjectPtr object = ScriptObjectFor(&list);
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {2}), QVariant(QStringLiteral("c")));
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {2.0}),
              QVariant(QStringLiteral("c")));
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {QStringLiteral("key")}),
              QVariant(QStringLiteral("值")));
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {}),
              QVariant(QStringLiteral("a\r\nKey=值\r\nc\r\n")));
    EXPECT_THROW(object->Invoke(kMemberDefault, InvokeKind::Get, {7}), ScriptError);

    // Position 0 replaces that line, a known name replaces its value, and an unknown name appends
    // 'New=n'. A null index replaces the whole text, so 'x\ny' leaves two lines.
    object->Invoke(kMemberDefault, InvokeKind::Put, {0, QStringLiteral("A")});
    object->Invoke(kMemberDefault, InvokeKind::Put, {QStringLiteral("Key"), QStringLiteral("v")});
    object->Invoke(kMemberDefault, InvokeKind::Put, {QStringLiteral("New"), QStringLiteral("n")});
    EXPECT_EQ(list.Text(), QStringLiteral("A\r\nKey=v\r\nc\r\nNew=n\r\n"));
    object->Invoke(kMemberDefault, InvokeKind::Put, {QVariant(), QStringLiteral("x\ny")});
    EXPECT_EQ(list.Count(), 2);
}

// AddStr is write-only: putting it adds a line and reading it throws. NamesAsText is read-only.
TEST(StringsScripter, PublishedMembersWorkThroughTheWrapper) {
    StringList list;
    const ScriptObjectPtr object = ScriptObjectFor(&list);
    object->Put(QStringLiteral("AddStr"), QStringLiteral("b c"));
    object->Call(QStringLiteral("add"), {QStringLiteral("a\"q")});
    EXPECT_EQ(object->Get(QStringLiteral("count")), QVariant(2));
    // CommaText quotes items that hold a space or a quote and doubles the inner quotes.
    EXPECT_EQ(object->Get(QStringLiteral("CommaText")),
              QVariant(QStringLiteral("\"b c\",\"a\"\"q\"")));
    object->Call(QStringLiteral("Sort"));
    EXPECT_EQ(object->Call(QStringLiteral("Strings"), {0}), QVariant(QStringLiteral("a\"q")));
    // After Sort the list is 'a"q','b c', and IndexOf ignores letter case, so 'B C' is found at 1.
    EXPECT_EQ(object->Call(QStringLiteral("IndexOf"), {QStringLiteral("B C")}), QVariant(1));
    EXPECT_THROW(object->Get(QStringLiteral("AddStr")), ScriptError);
    EXPECT_THROW(object->Put(QStringLiteral("NamesAsText"), QStringLiteral("x")), ScriptError);

    // Parsing trims spaces around unquoted items, keeps a comma inside quotes and undoes doubled
    // quotes. A trailing comma adds an empty fourth item.
    object->Put(QStringLiteral("CommaText"), QStringLiteral(" one, \"two, 2\" ,\"th\"\"ree\","));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(1), QStringLiteral("two, 2"));
    EXPECT_EQ(list.Strings(2), QStringLiteral("th\"ree"));
    EXPECT_EQ(list.Strings(3), QString());
    list.SetDelimiter(QStringLiteral(";"));
    // With ';' as the delimiter, NamesAsText and ValuesAsText split each name=value line.
    // QuoteDelimitedText quotes every line and joins the lines with ';'.
    list.SetDelimitedText(QStringLiteral("x=1;y=2"));
    EXPECT_EQ(object->Get(QStringLiteral("NamesAsText")), QVariant(QStringLiteral("x\r\ny\r\n")));
    EXPECT_EQ(object->Get(QStringLiteral("ValuesAsText")), QVariant(QStringLiteral("1\r\n2\r\n")));
    EXPECT_EQ(object->Get(QStringLiteral("QuoteDelimitedText")),
              QVariant(QStringLiteral("\"x=1\";\"y=2\"")));
}

TEST(StringsScripter, EnumeratesLinesOrTheirObjects) {
    StringList list;
    QObject first;
    QObject second;
    list.AddObject(QStringLiteral("one"), &first);
    list.AddObject(QStringLiteral("two"), &second);
    const ScriptObjectPtr object = ScriptObjectFor(&list);
    EXPECT_EQ(Walk(object), (QVariantList{QStringLiteral("one"), QStringLiteral("two")}));
    // Setting bEnumObject switches enumeration from line texts to the attached objects, each
    // wrapped around the same QObject.
    object->Put(QStringLiteral("bEnumObject"), true);
    const QVariantList objects = Walk(object);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].value<ScriptObjectPtr>()->Object(), &first);
    EXPECT_EQ(objects[1].value<ScriptObjectPtr>()->Object(), &second);
}

TEST(ScriptEnumerator, NextSkipResetAndClone) {
    StringList list;
    list.SetCommaText(QStringLiteral("a,b,c"));
    const ScriptObjectPtr object = ScriptObjectFor(&list);
    const ScriptObjectPtr walker =
        object->Invoke(kMemberNewEnum, InvokeKind::Get, {}).value<ScriptObjectPtr>();
    // Member lookup ignores letter case, so '_newenum' resolves to the enumeration member.
    EXPECT_EQ(object->Lookup(QStringLiteral("_newenum")), kMemberNewEnum);
    // Only one item at a time.
    EXPECT_EQ(
        [&] {
            try {
                walker->Call(QStringLiteral("Next"), {2});
            } catch (const ScriptError& error) {
                return error.text();
            }
            return QString();
        }(),
        QString::fromUtf8(msg::ScriptEnumOneAtATime));
    // Skip(1) moves past 'a' and returns true.
    EXPECT_EQ(walker->Call(QStringLiteral("Skip"), {1}), QVariant(true));
    const ScriptObjectPtr copy = walker->Call(QStringLiteral("Clone")).value<ScriptObjectPtr>();
    EXPECT_EQ(walker->Call(QStringLiteral("Next"), {1}),
              QVariant(QVariantList{QStringLiteral("b")}));
    // The clone stays where the enumerator was when it was made.
    EXPECT_EQ(copy->Call(QStringLiteral("Next"), {1}), QVariant(QVariantList{QStringLiteral("b")}));
    // Skipping beyond the end returns false and leaves nothing for Next, while Reset starts again
    // at 'a'.
    EXPECT_EQ(walker->Call(QStringLiteral("Skip"), {5}), QVariant(false));
    EXPECT_EQ(walker->Call(QStringLiteral("Next"), {1}), QVariant(QVariantList{}));
    walker->Call(QStringLiteral("Reset"));
    EXPECT_EQ(walker->Call(QStringLiteral("Next"), {1}),
              QVariant(QVariantList{QStringLiteral("a")}));
}

TEST(ListScripter, DefaultMemberAndEnumeration) {
    ObjectList list;
    QObject a;
    QObject b;
    list.Add(&a);
    list.Add(&b);
    const ScriptObjectPtr object = ScriptObjectFor(&list);
    // Reading past the end gives null instead of throwing. Putting stores the wrapped object at
    // position 0, so the list becomes b,b, Exchange keeps it that way, and IndexOf(a) is -1.
    EXPECT_EQ(
        object->Invoke(kMemberDefault, InvokeKind::Get, {1}).value<ScriptObjectPtr>()->Object(),
        &b);
    EXPECT_TRUE(IsNull(object->Invoke(kMemberDefault, InvokeKind::Get, {9})));
    object->Invoke(kMemberDefault, InvokeKind::Put, {0, QVariant::fromValue(ScriptObjectFor(&b))});
    EXPECT_EQ(list.Items(0), &b);
    object->Call(QStringLiteral("Exchange"), {0, 1});
    EXPECT_EQ(object->Call(QStringLiteral("IndexOf"), {QVariant::fromValue(ScriptObjectFor(&a))}),
              QVariant(-1));
    EXPECT_EQ(Walk(object).size(), 2);
    EXPECT_EQ(object->Get(QStringLiteral("COUNT")), QVariant(2));
}

TEST(CollectionScripter, ItemsByPositionNameAndSelf) {
    Collection columns(&Column::staticMetaObject);
    const ScriptObjectPtr object = ScriptObjectFor(&columns);
    // Add builds an item of the collection's item class and returns it wrapped. Member names such
    // as 'width' ignore letter case.
    const ScriptObjectPtr first = object->Call(QStringLiteral("Add")).value<ScriptObjectPtr>();
    first->Put(QStringLiteral("width"), 40);
    first->Put(QStringLiteral("objectName"), QStringLiteral("Price"));
    object->Call(QStringLiteral("add"));
    EXPECT_EQ(object->Get(QStringLiteral("Count")), QVariant(2));
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {0})
                  .value<ScriptObjectPtr>()
                  ->Get(QStringLiteral("Width")),
              QVariant(40));
    EXPECT_EQ(object->Invoke(kMemberDefault, InvokeKind::Get, {QStringLiteral("price")})
                  .value<ScriptObjectPtr>()
                  ->Object(),
              columns.Items(0));
    // Out-of-range positions, -1 and unknown names all give null instead of throwing, and item
    // names match in any letter case, as 'price' shows.
    EXPECT_TRUE(IsNull(object->Invoke(kMemberDefault, InvokeKind::Get, {2})));
    EXPECT_TRUE(IsNull(object->Invoke(kMemberDefault, InvokeKind::Get, {-1})));
    EXPECT_TRUE(IsNull(object->Invoke(kMemberDefault, InvokeKind::Get, {QStringLiteral("x")})));
    // self wraps the collection itself. FindItemID(1) is expected to return the second item here.
    EXPECT_EQ(object->Get(QStringLiteral("self")).value<ScriptObjectPtr>()->Object(), &columns);
    EXPECT_EQ(object->Call(QStringLiteral("GetItemClassName")),
              QVariant(QString::fromLatin1(Column::staticMetaObject.className())));
    EXPECT_EQ(object->Call(QStringLiteral("FindItemID"), {1}).value<ScriptObjectPtr>()->Object(),
              columns.Items(1));
    object->Call(QStringLiteral("Delete"), {0});
    EXPECT_EQ(Walk(object).size(), 1);
    object->Call(QStringLiteral("Clear"));
    EXPECT_EQ(columns.Count(), 0);
}

TEST(ScripterRegistry, RegisteredWrappersComeFirstWhenPlacedBefore) {
    struct Marked : ScriptObject {
        using ScriptObject::ScriptObject;
    };
    // Placing the new factory Before the Collection entry makes ScriptObjectFor choose it, and
    // Replace later puts a CollectionScripter factory back in that place.
    RegisterScripterClass(
        &Collection::staticMetaObject,
        [](QObject* object, bool owned) { return std::make_shared<Marked>(object, owned); },
        ScripterPlacement::Before, &Collection::staticMetaObject);
    Collection columns(&Column::staticMetaObject);
    EXPECT_NE(dynamic_cast<Marked*>(ScriptObjectFor(&columns).get()), nullptr);
    // Put the collection wrapper back in front for the other tests.
    RegisterScripterClass(
        &Collection::staticMetaObject,
        [](QObject* object, bool owned) {
            return std::make_shared<CollectionScripter>(static_cast<Collection*>(object), owned);
        },
        ScripterPlacement::Replace, &Collection::staticMetaObject);
    EXPECT_NE(dynamic_cast<CollectionScripter*>(ScriptObjectFor(&columns).get()), nullptr);
}

#include "ListScriptersTest.moc"
