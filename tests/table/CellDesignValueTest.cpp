/*
 * Checks what CellDesignValue shows for a bound cell on the design page. With sources shown, it is
 * the field name framed by the cell's data type; with them hidden and a preview row set, it is the
 * value the FixedSources provider returns, falling back to the field name when that value is
 * empty.
 */
#include "TestSupport.h"
#include "document/FixedSources.h"
#include "document/RptDesigner.h"
#include "table/RptTable.h"
#include "table/TableCellText.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(CellDesignValue, BoundCellsShowTheirFieldFramedByKindOrThePreviewRecord) {
    TRptDesigner page;
    // The page reads the provider's (empty) design first.
    FixedSources sources;
    page.SetProvider(&sources);
    auto* table = new TRptTable(&page);
    page.AddElement(table, MotherType::mmGrid);
    table->SetDataSource(QStringLiteral("Orders"));
    table->SetGeometry(0, 0, 100, 40);
    table->CreateGrid(1, 1);
    TRptTD& cell = *table->Rows()[0]->Cells()[0];
    cell.text = QStringLiteral("固定");
    cell.dataField = QStringLiteral("Orders.Amount");
    // With no preview row chosen and sources not shown, the cell's own text is the result.
    EXPECT_EQ(CellDesignValue(cell, &page), QVariant(QStringLiteral("固定")));

    page.SetShowSource(true);
    const struct {
        int dataType;
        const char* shown;
    } kinds[] = {
        {1, "Orders.Amount"},        {2, "Caption(Orders.Amount)"},    {3, "Sum(Orders.Amount)"},
        {4, "Count(Orders.Amount)"}, {4095 + 3, "Sum(Orders.Amount)"}, // a value list of sums
    };
    for (const auto& kind : kinds) {
        cell.SetDataType(kind.dataType);
        EXPECT_EQ(CellDesignValue(cell, &page), QVariant(QString::fromUtf8(kind.shown)))
            << kind.dataType;
    }

    // Not showing sources, the preview record's value replaces the placeholder unless empty; a
    // picture stays a picture.
    page.SetShowSource(false);
    page.SetPreviewRow(4);
    cell.SetDataType(1);
    sources.answer = 12.5;
    EXPECT_EQ(CellDesignValue(cell, &page), QVariant(QStringLiteral("12.5")));
    // The provider is asked once, and its request text carries the preview row 4 among the
    // binding's parts.
    EXPECT_EQ(sources.requests, QStringList{QStringLiteral("1|Orders|Orders.Amount|0||4|0")});
    sources.answer = QByteArray("\x89PNG", 4);
    // Picture bytes come back unchanged as a QByteArray rather than converted to text.
    EXPECT_EQ(CellDesignValue(cell, &page), QVariant(QByteArray("\x89PNG", 4)));
    sources.answer = QVariant();
    // An empty answer falls back to the field name.
    EXPECT_EQ(CellDesignValue(cell, &page), QVariant(QStringLiteral("Orders.Amount")));
    // sources is destroyed before page, so the page is detached from it first.
    page.SetProvider(nullptr);
}
