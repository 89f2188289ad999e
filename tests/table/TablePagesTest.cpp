/*
 * Runs whole report designs through TRptDocs and TRptEMFMaker and checks how a main table is split
 * into pages: the texts each page draws and what GetPageInfo answers for the current page. One
 * design is a static table with no data source whose rows flow over pages. The other binds the
 * table to an opened xmldb packet source made the main one, and its records fill the pages.
 */
#include "TestSupport.h"
#include "canvas/RecordingDevice.h"
#include "data/sources/RptDSOs.h"
#include "pages/PageTexts.h"
#include "pages/RptEMFMakers.h"
#include "providers/RptDocs.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A main table without data source: ten rows "R0" … "R9" of 20 pixels in a control of 82, so
// that rows 0-3 fit on a page (1 + 4 x 20 + 1).
QString SplitDesign() {
    QString rows;
    for (int i = 0; i < 10; ++i) {
        rows += QStringLiteral("<TR><TD Col=\"0\">R%1</TD></TR>").arg(i);
    }
    return QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"1000\">"
                          "<table ID=\"T\" AbsoluteLeft=\"5\" AbsoluteTop=\"5\" "
                          "AbsoluteHeight=\"82\" Border=\"2\" IsMain=\"-1\"><ColGroup "
                          "Count=\"1\" Col1=\"80\"/>%1</table></BVReport>")
        .arg(rows);
}

} // namespace

TEST(TablePages, AStaticMainTableFlowsOverPagesThatKnowTheirRows) {
    TRptDocs docs;
    TRptDoc* provider = docs.Add();
    provider->SetXML(SplitDesign());
    // The design names no source, so none is expected to be made here.
    provider->CreateDataSources();
    TRptEMFMaker maker;
    maker.SetProvider(provider);
    TEMFPages& pages = maker.Pages();
    // Ten rows at four a page make pages of 4, 4 and 2.
    ASSERT_EQ(pages.Count(), 3);
    const struct {
        QStringList texts;
        int first;
        int last;
    } expected[] = {
        {{"R0", "R1", "R2", "R3"}, 0, 3},
        {{"R4", "R5", "R6", "R7"}, 4, 7},
        {{"R8", "R9"}, 8, 9},
    };
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TextsOf(pages, k), expected[k].texts) << k;
        // SetCurrentPage counts pages from 1, while TextsOf takes the 0-based index k.
        pages.SetCurrentPage(k + 1);
        EXPECT_EQ(pages.GetPageInfo(4), 0) << k; // rows of a static table, not records
        EXPECT_EQ(pages.GetPageInfo(5), 0) << k;
        // Codes 6 and 7 give the page's first and last row, counted from 0 as the texts R0 … R9
        // show.
        EXPECT_EQ(pages.GetPageInfo(6), expected[k].first) << k;
        EXPECT_EQ(pages.GetPageInfo(7), expected[k].last) << k;
    }
}

TEST(TablePages, PagesOfRecordsAnswerTheirFirstAndLastRecord) {
    // 25 records of 20 in a control of 102 (5 a page), the table bound to the main source.
    QString rows;
    for (int i = 1; i <= 25; ++i) {
        rows += QStringLiteral("<Row id=\"%1\"/>").arg(i);
    }
    TRptDocs docs;
    TRptDoc* provider = docs.Add();
    provider->SetXML(QStringLiteral(
        "<BVReport PaperWidth=\"1000\" PaperHeight=\"1000\"><table ID=\"T\" AbsoluteHeight=\"102\" "
        "Border=\"2\" DataSource=\"Orders\" IsMain=\"-1\"><ColGroup Count=\"1\" Col1=\"80\"/><TR "
        "RowType=\"1\"><TD Col=\"0\" DataType=\"1\" DataField=\"Orders.id\"/></TR></table>"
        "</BVReport>"));
    provider->CreateDataSources();
    // The Orders source is added after CreateDataSources, then filled, opened and made main before
    // the maker is asked for pages.
    TRptDSO* orders = provider->DataSources()->Add();
    orders->SetSource(QStringLiteral("<BVDataPacket Name=\"Orders\"><MetaData><Fields><Field "
                                     "Name=\"id\" Type=\"3\"/></Fields></MetaData><RowData>%1"
                                     "</RowData></BVDataPacket>")
                          .arg(rows));
    orders->SetDataType(EnumRptDSType::rptDSxmldb);
    orders->Open();
    orders->SetIsMain(true);
    TRptEMFMaker maker;
    maker.SetProvider(provider);
    TEMFPages& pages = maker.Pages();
    // 25 records at five a page make five pages.
    ASSERT_EQ(pages.Count(), 5);
    // Page 3, counted from 1, holds records 11 to 15; TextsOf reads the same page at index 2.
    pages.SetCurrentPage(3);
    EXPECT_EQ(pages.GetPageInfo(4), 1); // a page of records
    EXPECT_EQ(pages.GetPageInfo(5), 0); // without nested ones
    EXPECT_EQ(pages.GetPageInfo(6), 11);
    EXPECT_EQ(pages.GetPageInfo(7), 15);
    EXPECT_EQ(TextsOf(pages, 2), (QStringList{"11", "12", "13", "14", "15"}));
}
