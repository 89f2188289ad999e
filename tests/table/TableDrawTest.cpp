/*
 * Checks how a TRptTable paints itself through Render. The fixture builds a fresh table from grid
 * markup with Content and adjusts cells through Cell. It renders either onto an ImageCanvas, to
 * read pixels, or onto a RecordingDevice, to read text items. Each test covers one drawing rule:
 * side colours and skipped sides, a wide dashed side, backgrounds, the table frame, unscaled
 * padding, bound-cell requests and fonts, a page of a static split, and cell scripts.
 */
#include "TestSupport.h"
#include "canvas/CanvasTypes.h"
#include "canvas/ImageCanvas.h"
#include "canvas/RecordingDevice.h"
#include "document/FixedSources.h"
#include "document/RptDesigner.h"
#include "document/ScriptedAnswer.h"
#include "table/RptTable.h"
#include "table/TablePaging.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Compared against pixels of canvases filled with Qt::cyan.
constexpr QRgb kCyan = 0x00FFFF;
constexpr TColor kYellow = RGBColor(255, 255, 0);

// One cell 40 x 20 at (10, 5) of a table without margins: on a page it lies at (11, 6) to
// (51, 26), the page frame putting it one pixel further right and down.
struct TableDraw : ::testing::Test {
    TRptDesigner page;
    // The table most recently made by Content; nothing removes earlier ones from the page.
    TRptTable* table = nullptr;

    // Every test starts from one 40-wide column with one row of one cell, which it may replace by
    // calling Content again.
    void SetUp() override {
        Content(QStringLiteral("<ColGroup Count=\"1\" Col1=\"40\"/><TR><TD Col=\"0\"/></TR>"));
    }
    // A new table of the content, as wide as its columns.
    void Content(const QString& grid, const QString& attributes = QStringLiteral("Border=\"1\"")) {
        // Each call makes a new table on the page; the attributes default to Border="1", which the
        // fixture treats as a table without margins.
        table = new TRptTable(&page);
        page.AddElement(table, MotherType::mmGrid);
        table->SetXSLContent(QStringLiteral("<Table AbsoluteLeft=\"10\" AbsoluteTop=\"5\" %1>%2"
                                            "</Table>")
                                 .arg(attributes, grid));
    }
    TRptTD& Cell(int row = 0, int index = 0) { return *table->Rows().at(row)->Cells().at(index); }
    PageRendering Rendering(double scale = 1, const PageData* data = nullptr,
                            const ValueLookup& lookup = {}) {
        // Both scales get the same value; data, when given, is the page's paging data, and lookup
        // answers bound cells.
        return {3, &page, lookup, scale, scale, 0, 0, data};
    }
    // The text items of one rendering at a scale.
    QList<RecordedOp> Texts(double scale) {
        // Renders at a scale onto a 2000 x 2000 recording device at 96 dpi and returns its text
        // items with their positions and pens.
        RecordingDevice device(QSize(2000, 2000), 96);
        QPainter painter(&device);
        Canvas canvas(painter);
        table->Render(canvas, Rendering(scale));
        return device.OpsOf(RecordedOp::Text);
    }
};

} // namespace

TEST_F(TableDraw, SidesTakeTheDarkAndLightColoursAndSkipTheirBits) {
    struct Case {
        int noBorders;
        QRgb top, left, right, bottom;
    };
    const QRgb red = Rgb(clRed);
    const QRgb blue = Rgb(clBlue);
    // noBorders bits as these cases use them: 1 top, 2 left, 4 right, 8 bottom; top and left take
    // the dark colour, right and bottom the light one.
    const Case cases[] = {
        {0, red, red, blue, blue},
        {1 | 8, kWhite, red, blue, kWhite},
        {2 | 4, red, kWhite, kWhite, blue},
    };
    for (const Case& c : cases) {
        TRptTD& cell = Cell();
        cell.borderColorDark = clRed;
        cell.borderColorLight = clBlue;
        cell.noBorders = c.noBorders;
        ImageCanvas image(QSize(80, 40));
        table->Render(*image, Rendering());
        // Probes on each side's line: y 6 is the top, x 11 the left, x 51 the right, y 26 the
        // bottom; (30, 15) lies inside the cell.
        EXPECT_EQ(image.At(30, 6), c.top) << c.noBorders;
        EXPECT_EQ(image.At(11, 15), c.left) << c.noBorders;
        EXPECT_EQ(image.At(51, 15), c.right) << c.noBorders;
        EXPECT_EQ(image.At(30, 26), c.bottom) << c.noBorders;
        EXPECT_EQ(image.At(30, 15), kWhite) << c.noBorders;
    }
}

TEST_F(TableDraw, AWideDashedSideKeepsInsideByHalfItsWidth) {
    // NoBorders 14 = 2 | 4 | 8 leaves only the top, which the probes below find dashed and three
    // pixels thick.
    Content(QStringLiteral("<ColGroup Count=\"1\" Col1=\"200\"/><TR Height=\"30\"><TD Col=\"0\" "
                           "BorderStyle1=\"1\" BorderWidth1=\"3\" NoBorders=\"14\"/></TR>"));
    Cell().borderColorDark = clBlack;
    ImageCanvas image(QSize(240, 60));
    table->Render(*image, Rendering());
    // The side runs along row 6 + 3 div 2, three pixels thick, in dashes.
    EXPECT_GE(image.ChangesAlongRow(7, 20, 200), 6);
    // x 14 falls on a dash, black from borderColorDark; rows 5 and 9 lie just outside the three
    // rows 6 to 8.
    EXPECT_EQ(image.At(14, 7), 0u);
    EXPECT_EQ(image.At(14, 5), kWhite);
    EXPECT_EQ(image.At(14, 9), kWhite);
}

TEST_F(TableDraw, OnlyAColouredBackgroundIsPainted) {
    // All four sides are skipped and no bgColor is set, so rendering must leave the cyan canvas
    // untouched.
    Cell().noBorders = 15;
    ImageCanvas white(QSize(80, 40), Qt::cyan);
    table->Render(*white, Rendering());
    // With an empty rectangle, no pixel anywhere may differ from cyan.
    EXPECT_FALSE(white.ChangedOutside(QRect(), kCyan));

    Cell().bgColor = kYellow;
    ImageCanvas yellow(QSize(80, 40), Qt::cyan);
    table->Render(*yellow, Rendering());
    // (12, 7) and (50, 25) lie inside the cell's page rectangle (11, 6) to (51, 26); (10, 5) and
    // (52, 27) lie just outside it.
    EXPECT_EQ(yellow.At(12, 7), Rgb(kYellow));
    EXPECT_EQ(yellow.At(50, 25), Rgb(kYellow));
    EXPECT_EQ(yellow.At(10, 5), kCyan);
    EXPECT_EQ(yellow.At(52, 27), kCyan);
}

TEST_F(TableDraw, TheFrameRunsAroundTheRows) {
    Content(QStringLiteral("<ColGroup Count=\"1\" Col1=\"40\"/><TR><TD Col=\"0\" "
                           "NoBorders=\"15\"/></TR>"),
            QStringLiteral("Border=\"2\" BorderColor=\"#0000FF\" AbsoluteHeight=\"80\""));
    ImageCanvas image(QSize(100, 100), Qt::cyan);
    table->Render(*image, Rendering());
    // The frame's rectangle: the table's width less one, as deep as B + rows + S + B.
    const int right = 11 + table->Width() - 1;
    const int bottom = 6 + table->ContentHeight();
    // x 11 is the frame's left side, at a height inside the row.
    EXPECT_EQ(image.At(11, 15), Rgb(clRed));
    EXPECT_EQ(image.At(right, 15), Rgb(clRed));
    EXPECT_EQ(image.At(30, bottom), Rgb(clRed));
    // One pixel past the right and bottom sides the canvas stays cyan, so nothing is drawn beyond
    // the frame.
    EXPECT_EQ(image.At(right + 1, 15), kCyan);
    EXPECT_EQ(image.At(30, bottom + 1), kCyan);
}

TEST_F(TableDraw, PaddingIsNotScaled) {
    Cell().text = QStringLiteral("X");
    Cell().vAlign = tlTop;
    auto textLeft = [&](int padding, double scale) {
        Cell().cellPadding = padding;
        const QList<RecordedOp> texts = Texts(scale);
        EXPECT_EQ(texts.size(), 1);
        // An empty list has already failed the size check; returning 0 keeps the lambda from
        // calling front() on it.
        return texts.isEmpty() ? 0.0 : texts.front().position.x();
    };
    // At 96 dpi and at 600 / 96 = 6.25 times, 4 more pixels of padding move the text exactly 4
    // pixels.
    for (const double scale : {1.0, 600.0 / 96}) {
        EXPECT_DOUBLE_EQ(textLeft(7, scale) - textLeft(3, scale), 4) << scale;
    }
}

TEST_F(TableDraw, BoundCellsAskForThePageRecordAndShowTheAnswer) {
    Content(QStringLiteral("<ColGroup Count=\"2\" Col1=\"40\" Col2=\"40\"/><TR><TD Col=\"0\" "
                           "DataType=\"1\" DataField=\"Orders.Name\"/><TD Col=\"1\" DataType=\"1\" "
                           "DataSource=\"Lines\" DataField=\"Lines.Item\" FormatType=\"2\" "
                           "Format=\"0.0\"><Font Color=\"#0000FF\"/></TD></TR>"),
            QStringLiteral("Border=\"1\" DataSource=\"Orders\""));
    // Each lookup call is logged through RequestText, and both cells receive the same answer.
    QStringList requests;
    const ValueLookup lookup = [&](const QObject* element, MotherType type, const ValueBinding& b,
                                   RecordPosition at) {
        EXPECT_EQ(element, table);
        EXPECT_EQ(type, MotherType::mmGrid);
        requests << RequestText(b, at);
        return QVariant(QStringLiteral("值"));
    };
    RecordingDevice device(QSize(400, 400), 96);
    QPainter painter(&device);
    Canvas canvas(painter);
    table->Render(canvas, Rendering(1, nullptr, lookup));
    // Cells are asked in column order: the first takes the table's DataSource Orders and no
    // format, the second names its own source Lines and carries FormatType 2 and Format 0.0.
    EXPECT_EQ(requests, (QStringList{QStringLiteral("1|Orders|Orders.Name|0||3|0"),
                                     QStringLiteral("1|Lines|Lines.Item|2|0.0|3|0")}));
    const QList<RecordedOp> texts = device.OpsOf(RecordedOp::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("值"));
    // Each cell draws in the font it shows: the table's, or its own.
    EXPECT_EQ(texts[0].penColor, QColor(Qt::black));
    // The second cell's own Font element sets its pen; the first has only the table's font, which
    // draws black.
    EXPECT_EQ(texts[1].penColor, QColor(Qt::red));
}

TEST_F(TableDraw, APageOfAStaticSplitStartsItsRowsAtTheTop) {
    // Five rows of 20 in a main table 50 high: pages [0, 1], [2, 3], [4, 4].
    QString rows;
    for (int i = 0; i < 5; ++i) {
        // Only row 2 gets a colour, so the probes show where it lands on the second page.
        rows += QStringLiteral("<TR><TD Col=\"0\" NoBorders=\"15\" BgColor=\"%1\"/></TR>")
                    .arg(i == 2 ? QStringLiteral("#00FFFF") : QStringLiteral("#FFFFFF"));
    }
    Content(QStringLiteral("<ColGroup Count=\"1\" Col1=\"40\"/>") + rows,
            QStringLiteral("Border=\"1\" IsMain=\"-1\" AbsoluteHeight=\"50\""));
    // The main table keeps its control height of 50 though its five rows need 100.
    ASSERT_EQ(table->Height(), 50);
    TPageInfo second;
    // The second page shows rows 2 and 3.
    second.rows = {2, 3};
    ImageCanvas image(QSize(80, 200));
    table->Render(*image, Rendering(1, &second));
    const QRgb yellow = Rgb(kYellow);
    // Row 2 starts right under the frame at y 6 and covers 6 to 26; row 3 below it is white, and y
    // 56 is past both rows.
    EXPECT_EQ(image.At(30, 6 + 10), yellow);
    EXPECT_EQ(image.At(30, 6 + 30), kWhite);
    EXPECT_EQ(image.At(30, 6 + 50), kWhite);
}

TEST_F(TableDraw, ACellsScriptDecidesWhatTheCellShows) {
    // The cell has CellPadding 2, the script procedure Fmt and its own text own.
    Content(QStringLiteral("<ColGroup Count=\"1\" Col1=\"120\"/><TR><TD Col=\"0\" "
                           "CellPadding=\"2\" ScriptProc=\"Fmt\" ScriptCode=\"Sub Fmt\nEnd Sub\">"
                           "own</TD></TR>"));
    // Each case sets the answer the installed drawer gives to the script call; seen keeps the
    // request it was handed.
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    // breakDrawing alone drops the text, a value replaces the own text, no value keeps it, and
    // errors show as #Err# plus the message whatever else was set.
    const struct {
        bool breakDrawing;
        const char* errors;
        const char* value;
        QStringList shown;
    } cases[] = {
        {true, "", "A", {}},
        {false, "", "A", {QStringLiteral("A")}},
        {false, "", nullptr, {QStringLiteral("own")}},
        {false, "boom", "A", {QStringLiteral("#Err# boom")}},
        // A failure shows even when the script kept the drawing.
        {true, "boom", "A", {QStringLiteral("#Err# boom")}},
    };
    for (const auto& c : cases) {
        drawer.answer.breakDrawing = c.breakDrawing;
        drawer.answer.errors = QString::fromUtf8(c.errors);
        drawer.answer.value =
            c.value ? std::optional<QVariant>(QString::fromUtf8(c.value)) : std::nullopt;
        QStringList shown;
        for (const RecordedOp& op : Texts(1)) {
            shown << op.text;
        }
        EXPECT_EQ(shown, c.shown) << c.breakDrawing << c.errors;
    }
    ASSERT_TRUE(drawer.seen);
    const ScriptedDrawRequest& request = *drawer.seen;
    EXPECT_EQ(request.script.procedure, QStringLiteral("Fmt"));
    // The script receives the cell's own text as the value to work on.
    EXPECT_EQ(request.value, QVariant(QStringLiteral("own")));
    EXPECT_EQ(request.element, table);
    EXPECT_EQ(request.page, &page);
    // The cell on the page, (11, 6) to (131, 26), inside its padding + 1.
    EXPECT_EQ(request.rect, (PixelRect{14, 9, 128, 23}));
}
