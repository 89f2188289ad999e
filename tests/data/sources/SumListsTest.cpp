/*
 * Checks the aggregate producers over a recordset and over an XML data packet. A producer takes
 * its data through SetData and keeps one item per aggregate and column asked for. It computes an
 * item by walking the data once, and later calls return the cached value until new data or Reset
 * starts the values over. A false last argument to GetValue returns the item's value as it stands,
 * without walking.
 */
#include "TestSupport.h"
#include "data/SqliteFixture.h"
#include "data/records/Connection.h"
#include "data/sources/SumListsProducer.h"

#include <gtest/gtest.h>

using namespace vevezo;

using RecordSetSums = SqliteFixture;

TEST_F(RecordSetSums, OneWalkPerNewAggregateAndPositionKept) {
    Connection connection(Sqlite());
    RecordsetPtr items = connection.Execute(QStringLiteral("SELECT * FROM items ORDER BY id"));
    // The walk must restore this position: after the sum, the current record's first column is
    // still 102.
    items->Move(2); // the third record
    TRSSumListsProducer sums;
    sums.SetData(items);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggSum), 14);
    EXPECT_EQ(items->Value(0).toInt(), 102);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggCount), 6);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggSum),
                     14); // unchanged, cached
    // Two items now exist, one per aggregate over qty. Names match exactly, so QTY finds none.
    EXPECT_EQ(sums.Items().Items().size(), 2u);
    EXPECT_TRUE(sums.Items().Find(EnumRptAggType::rptAggSum, QStringLiteral("qty"))->computed);
    EXPECT_EQ(sums.Items().Find(EnumRptAggType::rptAggSum, QStringLiteral("QTY")),
              nullptr); // exact names

    // Changing data that the producer already walked is seen only after a reset.
    items->MoveFirst();
    // Editing the first record is not seen by the cached sum of 14. Only after Reset does the next
    // walk include the edit, giving 109.
    items->SetValue(3, 100);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggSum), 14);
    sums.Reset(true);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggSum, false), 0);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggSum), 109);
}

TEST_F(RecordSetSums, ChaptersUnknownColumnsNullsAndNewData) {
    Connection connection(Sqlite());
    RecordsetPtr orders = connection.Execute(QStringLiteral(
        "SHAPE {SELECT * FROM orders} APPEND ({SELECT * FROM items} RELATE id TO order_id) AS "
        "Items"));
    TRSSumListsProducer sums;
    // Without data, every aggregate is 0 and no item is made.
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum),
                     0); // no data yet
    EXPECT_TRUE(sums.Items().Items().empty());
    sums.SetData(orders);
    // A chapter column and an unknown column both give 0 and leave no item behind.
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("Items"), EnumRptAggType::rptAggSum), 0);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("nothing"), EnumRptAggType::rptAggCount), 0);
    EXPECT_TRUE(sums.Items().Items().empty());
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum), 500.75);

    RecordsetPtr kinds = connection.Execute(QStringLiteral("SELECT * FROM kinds"));
    sums.SetData(kinds); // new data: every cached value starts over
    // The amount item stays in the list, but its value is back to 0 and it is not computed until
    // asked again.
    EXPECT_DOUBLE_EQ(sums.Items().Items().front().Value(), 0);
    EXPECT_FALSE(sums.Items().Items().front().computed);
    const struct {
        const char* column;
        double sum;
    } cases[] = {{"i", 7}, {"n", 12.34}, {"m", 5.5}, {"v", 0}, {"f", -1}, {"r", 1.5}};
    // Each column of kinds sums to its own value, including 0 and a negative sum.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(sums.GetValue(QString::fromLatin1(c.column), EnumRptAggType::rptAggSum),
                         c.sum)
            << c.column;
    }
}

TEST(PacketSums, AttributesFoundWithoutLetterCase) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral(
        "<BVDataPacket><RowData><Row AMOUNT=\"10.5\" qty=\"2\"/><Row amount=\"x\" qty=\"3\"/>"
        "<Row qty=\"1\"/><Row/><Row Amount=\"4\"/></RowData></BVDataPacket>")));
    TXmlDBSumListsProducer sums;
    sums.SetData(doc.Root());
    // Attributes match without letter case, so 10.5 + 4 = 14.5, and the non-numeric x adds
    // nothing.
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum), 14.5);
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("price"), EnumRptAggType::rptAggSum), 0);
    // Of the five rows only the empty one is skipped. The row with Amount and no qty still counts,
    // which gives 4.
    EXPECT_DOUBLE_EQ(sums.GetValue(QStringLiteral("qty"), EnumRptAggType::rptAggCount),
                     4); // rows with attributes

    TXmlDBSumListsProducer copy;
    // Assign shares the same packet root and copies the three items: the amount sum, the price sum
    // and the qty count.
    copy.Assign(sums);
    EXPECT_EQ(copy.Data(), doc.Root());
    // The items come over, but taking new data starts their values over.
    EXPECT_EQ(copy.Items().Items().size(), 3u);
    EXPECT_DOUBLE_EQ(copy.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum, false), 0);
    EXPECT_DOUBLE_EQ(copy.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum), 14.5);

    xml::Document empty;
    ASSERT_TRUE(empty.LoadXML(QStringLiteral("<BVDataPacket/>")));
    TXmlDBSumListsProducer none;
    // A packet with no RowData sums to 0, and its item stays uncomputed.
    none.SetData(empty.Root());
    EXPECT_DOUBLE_EQ(none.GetValue(QStringLiteral("amount"), EnumRptAggType::rptAggSum), 0);
    EXPECT_FALSE(none.Items().Items().front().computed);
}
