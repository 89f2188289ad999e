#include "xml/XmlNames.h"

#include "TestSupport.h"
#include "xml/XmlDocument.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(XmlNames, NamesThatAreNoXmlNamesAreEncodedReversibly) {
    const struct {
        const char* name;
        const char* encoded;
    } cases[] = {
        {"amount", "amount"},
        {"金额", "金额"},
        {"_x", "_x"},
        {"a-b.c", "a-b.c"},
        {"Line total", "Line_x0020_total"},
        {"count(*)", "count_x0028__x002A__x0029_"},
        {"1st", "_x0031_st"},
        {"a<b", "a_x003C_b"},
        {"a:b", "a_x003A_b"},
        {"-x", "_x002D_x"},
        {"a_x0020_b", "a_x005F_x0020_b"}, // a name that looks encoded stays itself
        {"😀", "_x0001F600_"},             // beyond the basic plane
        {"\xe3\x90\x80", "_x3400_"},      // an ideograph later than Unicode 2.0
        {"a\xe4\xb6\xae", "a_x4DAE_"},
        {"\xc2\xb7"
         "a",
         "_x00B7_a"}, // a name character, but not a first one
        {"a\xc2\xb7", "a\xc2\xb7"},
        {"\xf3\xb0\x80\x80", "_x000F0000_"}, // U+F0000: beyond the name characters
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString encoded = xml::EncodeName(name);
        EXPECT_EQ(encoded, QString::fromUtf8(c.encoded)) << c.name;
        EXPECT_EQ(xml::DecodeName(encoded), name) << c.name;
        if (!name.isEmpty()) {
            // The encoded name makes well-formed XML as element and as attribute name.
            xml::Document doc;
            EXPECT_TRUE(doc.LoadXML(QStringLiteral("<%1 %1=\"v\"/>").arg(encoded))) << c.name;
            EXPECT_EQ(xml::NodeName(doc.Root()), encoded) << c.name;
        }
    }
    EXPECT_EQ(xml::DecodeName(QStringLiteral("a_x0020")), QStringLiteral("a_x0020"));
    EXPECT_EQ(xml::DecodeName(QStringLiteral("_xZZZZ_")), QStringLiteral("_xZZZZ_"));
}
