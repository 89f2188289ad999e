/*
 * Checks how TExpressParser resolves braced references against a TRptDSOs collection and computes
 * the text that remains. The fixture loads one xmldb source, Orders, with two rows, and the second
 * row has no Qty attribute. Evaluate builds a parser for one expression at a given row, with an
 * optional default source name, and returns its Value. That value is a number when the resolved
 * text computes and a string otherwise.
 */
#include "data/sources/ExpressParser.h"

#include "TestSupport.h"
#include "data/sources/RptDSOs.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

struct Expressions : ::testing::Test {
    TRptDSOs sources;

    void SetUp() override {
        TRptDSO* orders = sources.Add();
        orders->SetSource(QStringLiteral(
            "<BVDataPacket Name=\"Orders\"><MetaData><Fields>"
            "<Field Name=\"Price\" Caption=\"单价\" Type=\"5\"/><Field Name=\"Qty\" Type=\"3\"/>"
            "<Field Name=\"Name\" Type=\"202\"/><Field Name=\"Amount\" Type=\"5\"/>"
            "</Fields></MetaData><RowData><Row Price=\"2.5\" Qty=\"4\" Name=\"王\" Amount=\"10\"/>"
            "<Row Price=\"1\" Name=\"李\" Amount=\"2.5\"/></RowData></BVDataPacket>"));
        orders->SetDataType(EnumRptDSType::rptDSxmldb);
        orders->SetIsMain(true);
        // The source is opened only after its packet, type and main flag are set.
        orders->Open(); // as a page does with its provider's sources
    }

    // Rows count from 1. Row 1 is Price 2.5 and Qty 4, and row 2 is Price 1 with no Qty.
    QVariant Evaluate(const char* expression, int row = 1, const char* source = "") {
        return TExpressParser(QString::fromUtf8(expression), nullptr, {row, 1},
                              QString::fromUtf8(source), &sources)
            .Value();
    }
};

} // namespace

TEST_F(Expressions, ReferencesAreLookedUpAndComputed) {
    // Worked values: row 1 gives 2.5 * 4 = 10. SUM of Amount spans both rows, 10 + 2.5 = 12.5, and
    // adding Count gives 12.5 + 2 = 14.5. The unknown Weight leaves "1*", which does not compute
    // and stays text. A bare field name finds nothing even with a default source.
    const struct {
        const char* expression;
        int row;
        const char* source;
        QVariant value;
    } cases[] = {
        {"{Orders.Price}*{Orders.Qty}", 1, "", QVariant(10.0)},
        // A null quantity is the zero of its column, as a database's null is.
        {"{Orders.Price}*{Orders.Qty}", 2, "", QVariant(0.0)},
        {"{Orders.Price}*{Orders.Weight}", 2, "", QVariant(QStringLiteral("1*"))},
        {"{Orders.Name} 先生", 1, "", QVariant(QStringLiteral("王 先生"))},
        {"{SUM(Orders.Amount)}", 1, "", QVariant(12.5)},
        {"{sum(Orders.Amount)} + {Count(Orders.Amount)}", 1, "", QVariant(14.5)},
        {"{CAPTION([Orders].[Price])}", 1, "", QVariant(QStringLiteral("单价"))},
        {"{Orders.Price?0.00} 元", 1, "", QVariant(QStringLiteral("2.50 元"))},
        {"{Orders.Price?0.00}", 1, "", QVariant(2.5)}, // a formatted number still computes
        {"{orders.Price} * 2", 2, "Orders", QVariant(2.0)},
        {"{Price}", 1, "Orders", QVariant(QString())},
    };
    for (const auto& c : cases) {
        const QVariant value = Evaluate(c.expression, c.row, c.source);
        EXPECT_EQ(value, c.value) << c.expression << " row " << c.row;
        // The type is compared as well, so 10.0 must come back as a double and a caption as a
        // string.
        EXPECT_EQ(value.metaType(), c.value.metaType()) << c.expression;
    }
}

TEST_F(Expressions, AComputedNumberGivesWayToMessages) {
    // The unresolved reference is dropped, "5" computes, and the message is what shows.
    EXPECT_EQ(Evaluate("5{Orders.Weight}", 2),
              QVariant(QStringLiteral("变量\"Orders.Weight\"未能取到值。")));
}

TEST_F(Expressions, TheLookupEvaluatesKindSeven) {
    // Kind 7 evaluates an expression through the collection. With the format 0.0 passed, 2.5 * 4
    // comes back as the text 10.0, and the second call reads row 2 and gives Price as 1.0.
    EXPECT_EQ(sources.GetValue(7, QString(), QStringLiteral("{Orders.Price}*{Orders.Qty}"), 2,
                               QStringLiteral("0.0"), 1, 1, nullptr),
              QVariant(QStringLiteral("10.0")));
    EXPECT_EQ(sources.GetValue(7, QString(), QStringLiteral("{Orders.Price}"), 0, QString(), 2, 1,
                               nullptr),
              QVariant(1.0));
    EXPECT_EQ(TExpressParser(QStringLiteral("{Orders.Price}"), nullptr, {1, 1}, QString(), nullptr)
                  .Value(),
              QVariant(QString())); // without a lookup nothing resolves
}
