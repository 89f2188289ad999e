/*
 * Checks the QObject overloads of SetToText and SetFromText, which read or write a property by
 * name as a list of set bit indexes. SetHolder gives them a flags property, a plain int, a
 * read-only int and a string to cover accepted and refused kinds. The moc include at the end is
 * needed because SetHolder is declared in this source file.
 */
#include "data/format/SetPropertyText.h"

#include "TestSupport.h"
#include "common/Error.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// An object with the kinds of set-valued properties the document objects publish.
class SetHolder : public QObject {
    Q_OBJECT
public:
    // Each option is a single bit, so Bold through StrikeOut map to indexes 0 to 3 in the text.
    enum Option { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Q_PROPERTY(Options Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Bits MEMBER bits)
    Q_PROPERTY(int ReadOnlyBits READ ReadOnlyBits)
    Q_PROPERTY(QString Name MEMBER name)

    Options Style() const { return style; }
    void SetStyle(Options value) { style = value; }
    // 5 has bits 0 and 2 set, so reading gives 0,2, and writing must be refused.
    int ReadOnlyBits() const { return 5; }

    Options style;
    int bits = 0;
    QString name;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SetHolder::Options)

} // namespace

TEST(SetPropertyText, WritesTheBitsOfFlagsAndIntegerProperties) {
    SetHolder holder;
    holder.style = SetHolder::Bold | SetHolder::Underline;
    holder.bits = 0b1010;
    // Bold | Underline is 1 | 4, hence indexes 0 and 2; the bool argument adds the brackets.
    EXPECT_EQ(SetToText(&holder, "Style", false), QStringLiteral("0,2"));
    EXPECT_EQ(SetToText(&holder, "Bits", true), QStringLiteral("[1,3]"));
    EXPECT_EQ(SetToText(&holder, "ReadOnlyBits", false), QStringLiteral("0,2"));
}

TEST(SetPropertyText, AnyErrorGivesAnEmptyText) {
    SetHolder holder;
    holder.name = QStringLiteral("5");
    // A string property, an unknown name and a null object all give an empty text instead of
    // throwing.
    EXPECT_EQ(SetToText(&holder, "Name", true), QString());
    EXPECT_EQ(SetToText(&holder, "Missing", true), QString());
    EXPECT_EQ(SetToText(nullptr, "Bits", true), QString());
}

TEST(SetPropertyText, ReadsListsIntoTheProperty) {
    SetHolder holder;
    SetFromText(&holder, "Style", QStringLiteral("[1, 3]"));
    EXPECT_EQ(holder.style, SetHolder::Italic | SetHolder::StrikeOut);
    SetFromText(&holder, "Bits", QStringLiteral("0 31"));
    // Bit 31 lands in the sign bit of the int, so the result is compared as unsigned.
    EXPECT_EQ(static_cast<quint32>(holder.bits), 0x80000001u);
    EXPECT_THROW(SetFromText(&holder, "Bits", QStringLiteral("0,bold")), ConvertError);
    // A failed parse leaves the property at its earlier value.
    EXPECT_EQ(static_cast<quint32>(holder.bits), 0x80000001u);
    EXPECT_THROW(SetFromText(&holder, "ReadOnlyBits", QStringLiteral("1")), ConvertError);
    EXPECT_THROW(SetFromText(&holder, "Name", QStringLiteral("1")), ConvertError);
    EXPECT_THROW(SetFromText(&holder, "Missing", QStringLiteral("1")), ConvertError);
}

#include "SetPropertyTextTest.moc"
