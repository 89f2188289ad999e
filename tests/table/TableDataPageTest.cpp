/*
 * Checks how a bound main table draws one planned page of records. Each test builds a table with
 * OrdersTable and passes Render a TPageInfo describing the page, plus a lookup whose answers show
 * which record and nested record each cell asked for. It then reads back either the recorded text
 * items or pixels of a rendered image. The cases cover merging of equal values, the extent of a
 * merged cell, continued nested bands, row placement at two scales and a cell spanning measured
 * auto-height rows.
 */
#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"
#include "table/TableFixture.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

constexpr TColor kYellow = RGBColor(255, 255, 0);

// Pages of a data-driven table drawn with a lookup that answers "D<record>" for data cells,
// "N<record>-<nested>" for nested ones and the values of `merged` for merging cells.
struct TableDataPage : ::testing::Test {
    TRptDesigner page;
    // Values answered for the merging field, by record: record r gets merged[r - 1].
    QStringList merged;

    // Chooses the answer by the binding's data field only, ignoring the element and its type, so
    // every other field answers D plus the record number.
    ValueLookup Lookup() {
        return [this](const QObject*, MotherType, const ValueBinding& b,
                      RecordPosition at) -> QVariant {
            if (b.dataField == QLatin1String("Orders.name")) {
                return merged.value(at.row - 1);
            }
            if (b.dataField == QLatin1String("Orders.Items.qty")) {
                return QStringLiteral("N%1-%2").arg(at.row).arg(at.subRow);
            }
            return QStringLiteral("D%1").arg(at.row);
        };
    }
    // Renders onto a 2000 x 4000 recording device at 96 dpi and returns the drawn texts in drawing
    // order, so a merged cell shows as one text.
    QStringList Texts(TRptTable* table, const TPageInfo& info, double scale = 1) {
        RecordingDevice device(QSize(2000, 4000), 96);
        QPainter painter(&device);
        Canvas canvas(painter);
        table->Render(canvas, {1, &page, Lookup(), scale, scale, 0, 0, &info});
        painter.end();
        QStringList texts;
        for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
            texts << op.text;
        }
        return texts;
    }
    // A plain data page of records first to last with no nested bands, enough for tables without
    // sub-data rows.
    static TPageInfo Flat(int first, int last) {
        TPageInfo info;
        info.isDataPage = true;
        info.rows = {first, last};
        return info;
    }
};

} // namespace

TEST_F(TableDataPage, EqualValuesMergeWithinAPageOnlyAndOnlyInASingleRepeatedRow) {
    // Records 1 to 4 answer A, A, B, A; the table has one repeated row whose cell merges equal
    // neighbours.
    merged = {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
    const QString mergingRow =
        TableRow(EnumGridRowType::rtLoopData, 20, "Orders.name", "MergeRow=\"-1\"");
    TRptTable* table = OrdersTable(page, 300, mergingRow);
    // Records 1 to 3 give A, A, B: the first two merge into one cell that draws A once.
    EXPECT_EQ(Texts(table, Flat(1, 3)), (QStringList{"A", "B"}));
    // A, A at the end of one page and A at the top of the next are two cells.
    EXPECT_EQ(Texts(table, Flat(1, 2)), QStringList{"A"});
    // Records 3 and 4 differ, so each draws its own text.
    EXPECT_EQ(Texts(table, Flat(3, 4)), (QStringList{"B", "A"}));
    EXPECT_EQ(Texts(table, Flat(4, 4)), QStringList{"A"});

    // Two repeated rows merge nothing.
    TRptTable* twoRows = OrdersTable(page, 300, mergingRow + mergingRow);
    // Each record draws both of its rows' A separately: 2 records x 2 rows = 4 texts.
    EXPECT_EQ(Texts(twoRows, Flat(1, 2)), (QStringList{"A", "A", "A", "A"}));
}

TEST_F(TableDataPage, AMergedCellCoversItsRunOfRecords) {
    merged = {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")};
    TRptTable* table = OrdersTable(page, 300,
                                   TableRow(EnumGridRowType::rtLoopData, 20, "Orders.name",
                                            "MergeRow=\"-1\" BgColor=\"#00FFFF\""));
    ImageCanvas image(QSize(200, 200));
    const TPageInfo info = Flat(1, 3);
    table->Render(*image, {1, &page, Lookup(), 1, 1, 0, 0, &info});
    // One cell over records 1 and 2 (y 1 to 41): no side line between them at y = 21.
    EXPECT_EQ(image.At(50, 21), Rgb(kYellow));
    // y 41 is where the merged cell ends, so that pixel is not the background.
    EXPECT_NE(image.At(50, 41), Rgb(kYellow));
}

TEST_F(TableDataPage, AContinuedRecordDoesNotRepeatItsDataRows) {
    TRptTable* table =
        OrdersTable(page, 300,
                    TableRow(EnumGridRowType::rtLoopData, 40, "Orders.id") +
                        TableRow(EnumGridRowType::rtLoopSubData, 20, "Orders.Items.qty") +
                        TableRow(EnumGridRowType::rtLoopSubAgg, 20, "Orders.id"));
    TPageInfo info;
    info.isDataPage = true;
    info.hasSubData = true;
    info.continued = true;
    // Record 1 resumes with nested records 14 and 15 and its one sub-total row; record 2 has
    // neither nested records nor a sub-total, only its data row.
    info.bands = {{1, 14, 15, 1, 1, {}, false}, {2, 0, 0, 0, 0, {}, false}};
    // Record 1's data row belongs to an earlier page, so this page starts with its nested rows;
    // the sub-total row, bound to Orders.id, answers D1.
    EXPECT_EQ(Texts(table, info), (QStringList{"N1-14", "N1-15", "D1", "D2"}));
    info.continued = false;
    // Not continued: record 1's data row D1 comes first.
    EXPECT_EQ(Texts(table, info), (QStringList{"D1", "N1-14", "N1-15", "D1", "D2"}));
}

TEST_F(TableDataPage, RowsFollowEachOtherAtTheirScaledHeights) {
    TRptTable* table =
        OrdersTable(page, 300,
                    TableRow(EnumGridRowType::rtNormal, 30, nullptr, "BgColor=\"#0000FF\"") +
                        TableRow(EnumGridRowType::rtLoopData, 20, "Orders.id",
                                 "BgColor=\"#00FFFF\" NoBorders=\"15\""));
    for (const double scale : {1.0, 2.0}) {
        ImageCanvas image(QSize(400, 400));
        const TPageInfo info = Flat(1, 3);
        table->Render(*image, {1, &page, Lookup(), scale, scale, 0, 0, &info});
        // Design y to pixels, the frame's one pixel scaled with the rest: design 85 at scale 2
        // gives (1 + 85) x 2 = 172.
        const auto y = [&](int design) { return static_cast<int>((1 + design) * scale); };
        EXPECT_EQ(image.At(100, y(15)), Rgb(clRed)) << scale;        // the header
        EXPECT_EQ(image.At(100, y(30 + 55)), Rgb(kYellow)) << scale; // record 3 starts at 70
        // The header's 30 and three records of 20 end at 90, so 92 lies below them.
        EXPECT_EQ(image.At(100, y(30 + 62)), kWhite) << scale;       // nothing below the rows
    }
}

TEST_F(TableDataPage, ACellSpanningGrowingRowsTakesTheirMeasuredHeights) {
    // Two data rows that grow with their content; the first row's cell spans both.
    TRptTable* table = OrdersTable(
        page, 300,
        QStringLiteral("<TR Height=\"20\" RowType=\"1\" AutoHeight=\"-1\"><TD Col=\"0\" "
                       "RowSpan=\"2\" BgColor=\"#00FFFF\" NoBorders=\"15\"/></TR>"
                       "<TR Height=\"20\" RowType=\"1\" AutoHeight=\"-1\"/>"));
    TPageInfo info = Flat(1, 1);
    info.dataAutoHeight = true;
    // The one record's two rows were measured at 30 and 50, so the spanning cell covers 80 pixels
    // below the frame's y 1.
    info.recordHeights = {{30, 50}};
    ImageCanvas image(QSize(200, 200));
    table->Render(*image, {1, &page, Lookup(), 1, 1, 0, 0, &info});
    // y 1 + 78 lies inside 1 to 81; y 1 + 82 is past the cell.
    EXPECT_EQ(image.At(50, 1 + 78), Rgb(kYellow));
    EXPECT_EQ(image.At(50, 1 + 82), kWhite);
}
