#include "table/RowMeasure.h"

#include "TestSupport.h"
#include "canvas/ImageCanvas.h"
#include "table/TableFixture.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(RowMeasure, RowsGrowWithTheLinesTheirCellsShow) {
    TRptDesigner page;
    // Two cells: one bound, one with fixed text that may merge.
    TRptTable* table = OrdersTable(
        page, 300,
        QStringLiteral("<TR Height=\"20\" RowType=\"1\" AutoHeight=\"-1\"><TD Col=\"0\" "
                       "DataType=\"1\" DataField=\"Orders.note\"/></TR>"));
    QString answer;
    const ValueLookup lookup = [&](const QObject*, MotherType, const ValueBinding&,
                                   RecordPosition) {
        return answer.isNull() ? QVariant() : QVariant(answer);
    };
    ImageCanvas image(QSize(1, 1));
    RowMeasure measure(*table, *image, lookup);
    const TRptTR& row = *table->Rows()[0];
    const TRptTD& cell = *row.Cells()[0];

    // Empty or no value: the row's design height.
    EXPECT_EQ(measure.Row(row, {1, 0}), 20);
    answer = QStringLiteral("");
    EXPECT_EQ(measure.Cell(cell, {1, 0}), 20);

    // One line fits the design height; ten lines need ten times a line and the padding.
    answer = QStringLiteral("行");
    EXPECT_EQ(measure.Row(row, {1, 0}), 20);
    const int one = measure.Cell(cell, {1, 0}) - 2;
    answer = QStringLiteral("行\n").repeated(9) + QStringLiteral("行");
    const int ten = measure.Cell(cell, {1, 0});
    EXPECT_NEAR(ten - 2, 10 * one, 10);
    EXPECT_EQ(measure.Row(row, {1, 0}), ten);
    const GroupHeights heights = measure.Group({table->Rows()[0].get()}, {1, 0});
    EXPECT_EQ(heights.rows, std::vector<int>{ten});
    EXPECT_EQ(heights.sum, ten);

    // A merging cell does not grow its row; without a lookup nothing is measured.
    table->Rows()[0]->Cells()[0]->SetMergeRow(true);
    EXPECT_EQ(measure.Row(row, {1, 0}), 20);
    table->Rows()[0]->Cells()[0]->SetMergeRow(false);
    RowMeasure blind(*table, *image, {});
    EXPECT_EQ(blind.Row(row, {1, 0}), 20);
}
