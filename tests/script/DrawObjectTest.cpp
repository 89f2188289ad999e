/*
 * Runs short JScript snippets through ScriptDrawHook, where the script drives the drawing object
 * as Drawer on a 200×160 ImageCanvas, and checks pixels, returned values and error texts. Every
 * fixture request places the element at rect (20,30,140,150) with the value "HELLO 123", so most
 * checks look inside that box and expect the rest of the page to stay white. A script hands a
 * value back by assigning Drawer.Data, which the hook returns as result.value. QR codes are
 * checked by decoding page.Finish(). Small fakes of the provider interfaces record what the drawer
 * passes on to them.
 */
#include "script/DrawObject.h"

#include "canvas/ImageCanvas.h"
#include "common/Messages.h"
#include "document/RptInterfaces.h"
#include "providers/RptDocs.h"
#include "script/DeviceHandles.h"
#include "script/QRDecode.h"
#include "script/ScriptDrawHook.h"

#include <QMetaProperty>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A value lookup that answers with what it was asked, and remembers it.
struct EchoLookup : IRptSourcesValues {
    QVariant LookupValue(const ValueBinding& binding, RecordPosition at,
                         IRptPageInfoEnumerator* info) override {
        asked = binding;
        pageInfo = info;
        return QStringLiteral("%1@%2.%3").arg(binding.dataField).arg(at.row).arg(at.subRow);
    }
    ValueBinding asked;
    // Starts non-null so that reading nullptr afterwards proves LookupValue ran and was given no
    // page information.
    IRptPageInfoEnumerator* pageInfo = reinterpret_cast<IRptPageInfoEnumerator*>(1);
};

// Only SourcesValues does anything here: it hands out the embedded EchoLookup, and every other
// member is a no-op.
struct LookupProvider : IRptDesignProvider {
    QString XML() const override { return {}; }
    void SetXML(const QString&) override {}
    RptProviderState State() const override { return RptProviderState::rpsUnspecial; }
    void SetState(RptProviderState) override {}
    IRptSourcesValues* SourcesValues() override { return &lookup; }
    void OpenUnparsedSources(bool) override {}
    EchoLookup lookup;
};

struct FixedPageInfo : IRptPageInfoEnumerator {
    // Gives 12 for the page-count code and 0 for every other code, so a test can tell a forwarded
    // query from an unknown one.
    int GetPageInfo(int code) override { return code == pageInfoCount ? 12 : 0; }
};

// gtest builds a new fixture for each test, so each test starts with its own white page and a
// fresh hook.
struct DrawObjectFixture : ::testing::Test {
    ImageCanvas page{QSize(200, 160)};
    ScriptDrawHook hook;

    // Tests take this copy and change canvas, provider or pageInfo on it before running it.
    ScriptedDrawRequest Request(const QString& script) {
        ScriptedDrawRequest request;
        request.script = {langJScript, script, QString()};
        request.value = QStringLiteral("HELLO 123");
        request.rect = {20, 30, 140, 150};
        request.canvas = page.canvas.get();
        return request;
    }
    ScriptedDrawResult Run(const QString& script) { return hook.Run(Request(script)); }
    // The result of a script that runs without errors.
    ScriptedDrawResult RunClean(const QString& script) {
        const ScriptedDrawResult result = Run(script);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        return result;
    }
    // The value a script that runs without errors gives the element, as text.
    QString Answer(const ScriptedDrawRequest& request) {
        const ScriptedDrawResult result = hook.Run(request);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        EXPECT_TRUE(result.value.has_value());
        // value_or keeps a missing value from throwing and turns it into an empty string.
        return result.value.value_or(QVariant()).toString();
    }
    QString Answer(const QString& script) { return Answer(Request(script)); }
};

} // namespace

// propertyOffset skips the inherited QObject properties, so only DrawObject's own properties are
// listed, in declaration order. Adding, removing or reordering a Q_PROPERTY changes what scripts
// see and breaks this list.
TEST(DrawObject, PublishesItsPropertiesInOrder) {
    const QMetaObject& meta = DrawObject::staticMetaObject;
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        names << QString::fromLatin1(meta.property(i).name());
    }
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("Left,Top,Right,Bottom,PixelDiffX,PixelDiffY,Break,Provider,"
                             "DataType,DataField,DataSource,FormatType,FormatString,Data,"
                             "DataDirty,Handle,WndHandle,DsgnWndHandle,DeskWndHandle,"
                             "Orientation,PenPos,CopyMode,Brush,Font,Pen,QRCode"));
}

// Colours are written as 0xBBGGRR, so 0x0000FF fills red. The fill covers 20..139 by 30..149,
// which means Right and Bottom are excluded, and nothing outside the 120×120 element rect changes.
TEST_F(DrawObjectFixture, TheBrushColourFillsTheElementsRectangle) {
    const ScriptedDrawResult result =
        RunClean(QStringLiteral("Drawer.Brush.Color = 0x0000FF;\n"
                                "Drawer.FillRect(Drawer.Left, Drawer.Top, Drawer.Right, "
                                "Drawer.Bottom);"));
    // Break was never assigned, so breakDrawing reports its starting value, true. With Data
    // untouched, result.value stays empty.
    EXPECT_TRUE(result.breakDrawing);
    EXPECT_FALSE(result.value.has_value());
    EXPECT_EQ(page.At(20, 30), Rgb(clRed));
    EXPECT_EQ(page.At(139, 149), Rgb(clRed));
    EXPECT_FALSE(page.ChangedOutside(QRect(20, 30, 120, 120), kWhite));
}

// 0xFF0000 is blue here. (22,32) and (137,147) lie inside the bounding box but beyond the curve
// near its corners, so they stay white, while the centre (80,90) is filled.
TEST_F(DrawObjectFixture, AnEllipseFillsItsMiddleAndLeavesTheCorners) {
    const ScriptedDrawResult result =
        RunClean(QStringLiteral("Drawer.Brush.Color = 0xFF0000; Drawer.Pen.Color = 0xFF0000;\n"
                                "Drawer.Ellipse(Drawer.Left, Drawer.Top, Drawer.Right, "
                                "Drawer.Bottom);"));
    EXPECT_EQ(page.At(80, 90), Rgb(clBlue));
    EXPECT_EQ(page.At(22, 32), kWhite);
    EXPECT_EQ(page.At(137, 147), kWhite);
    EXPECT_FALSE(page.ChangedOutside(QRect(20, 30, 120, 120), kWhite));
}

TEST_F(DrawObjectFixture, ATextComputedFromDataIsDrawnWhereTheScriptPutsIt) {
    // Data starts as the element value, so t is '[HELLO 123]'. The script writes its verdicts on
    // the text metrics back into Data and clears Break.
    const ScriptedDrawResult result = RunClean(QStringLiteral(
        "var t = '[' + Drawer.Data + ']';\n"
        "Drawer.Font.Color = 0; Drawer.Font.Height = 20;\n"
        "Drawer.TextOut(Drawer.Left, Drawer.Top, t, 0);\n"
        "Drawer.Data = t + '|' + (Drawer.TextWidth(t) > Drawer.TextWidth('[]')) + '|' +\n"
        "    (Drawer.TextHeight(t) > 0);\n"
        "Drawer.Break = false;"));
    EXPECT_FALSE(result.breakDrawing);
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(result.value->toString(), QStringLiteral("[HELLO 123]|true|true"));
    // The text lies right of and below the point it was drawn at, on the first text line.
    int dark = 0;
    // Counts dark pixels in the band 30..54 below and right of the drawing point; more than 20 of
    // them show that the 20-pixel glyphs landed there.
    for (int y = 30; y < 55; ++y) {
        for (int x = 20; x < 140; ++x) {
            dark += qGray(page.At(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 20);
    EXPECT_FALSE(page.ChangedOutside(QRect(20, 30, 120, 30), kWhite));
}

TEST_F(DrawObjectFixture, DrawQRCodeEncodesTheElementsValueAndKeepsTheCodesText) {
    // An empty argument makes DrawQRCode encode the element's value instead of QRCode.Data, which
    // keeps 'kept'. The call returns true and paints only inside the element rect.
    EXPECT_EQ(Answer(QStringLiteral("Drawer.QRCode.Data = 'kept';\n"
                                    "var ok = Drawer.DrawQRCode('');\n"
                                    "Drawer.Data = ok + '|' + Drawer.QRCode.Data;")),
              QStringLiteral("true|kept"));
    const DecodedQR decoded = DecodeQR(page.Finish());
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, QByteArray("HELLO 123"));
    EXPECT_FALSE(page.ChangedOutside(QRect(20, 30, 120, 120), kWhite));
}

TEST_F(DrawObjectFixture, DrawQRCodeWithATextEncodesThatText) {
    // Only the tail is compared: the decoded bytes must end with the text's bytes.
    const ScriptedDrawResult result = RunClean(QStringLiteral("Drawer.DrawQRCode('二维码 text');"));
    const DecodedQR decoded = DecodeQR(page.Finish());
    ASSERT_TRUE(decoded.found);
    EXPECT_TRUE(decoded.bytes.endsWith(QByteArray("二维码 text")));
}

// The call GetRptSourceData(1, 'Orders.Total', 2, '0.00', 3, 4) reaches the lookup as dataType 1,
// formatType 2, format '0.00', row 3 and sub-row 4, with an empty data source and a null page-info
// pointer. GetPageInfo goes to the request's pageInfo instead: code 2 gives 12 and code 99 gives
// 0.
TEST_F(DrawObjectFixture, TheDataLookupAsksTheProvidersSourcesWithoutSourceOrPageInformation) {
    LookupProvider provider;
    FixedPageInfo info;
    ScriptedDrawRequest request =
        Request(QStringLiteral("Drawer.Data = Drawer.GetRptSourceData(1, 'Orders.Total', 2, "
                               "'0.00', 3, 4) + '|' + Drawer.GetPageInfo(2) + '|' + "
                               "Drawer.GetPageInfo(99);"));
    request.provider = &provider;
    request.pageInfo = &info;
    EXPECT_EQ(Answer(request), QStringLiteral("Orders.Total@3.4|12|0"));
    EXPECT_EQ(provider.lookup.asked.dataType, 1);
    EXPECT_EQ(provider.lookup.asked.dataSource, QString());
    EXPECT_EQ(provider.lookup.asked.formatType, 2);
    EXPECT_EQ(provider.lookup.asked.format, QStringLiteral("0.00"));
    EXPECT_EQ(provider.lookup.pageInfo, nullptr);
}

TEST_F(DrawObjectFixture, WithoutProviderOrHandlerTheLookupsAnswerNothing) {
    // With neither provider nor pageInfo set, the source lookup gives null or undefined,
    // GetPageInfo gives 0 and Provider reads as null, and none of these raises an error.
    EXPECT_EQ(Answer(QStringLiteral("var v = Drawer.GetRptSourceData(1, 'F', 0, '', 1, 1);\n"
                                    "Drawer.Data = (v == null || v === undefined) + '|' + "
                                    "Drawer.GetPageInfo(1) + '|' + (Drawer.Provider == null);")),
              QStringLiteral("true|0|true"));
}

TEST_F(DrawObjectFixture, FormatDataFormatsByThePatternAndKeepsTheValueWithoutOne) {
    // The pattern '0.00' rounds 3.14159 to 3.14, while an empty pattern returns the value
    // unchanged.
    EXPECT_EQ(Answer(QStringLiteral("Drawer.Data = Drawer.FormatData(3.14159, '0.00') + '|' + "
                                    "Drawer.FormatData('raw', '');")),
              QStringLiteral("3.14|raw"));
}

TEST_F(DrawObjectFixture, PenPosReadsBackAMoveAndIgnoresWhatIsNoPoint) {
    // MoveTo shows in PenPos as [10,20]. Writing a string is ignored and leaves 10,20. From [30,
    // 0, 40] the pen takes 30 and 40 and drops the middle 0.
    EXPECT_EQ(Answer(QStringLiteral(
                  "Drawer.MoveTo(10, 20);\nvar a = Drawer.PenPos;\n"
                  "Drawer.PenPos = 'nowhere';\nvar b = Drawer.PenPos;\n"
                  "Drawer.PenPos = [30, 0, 40];\nvar c = Drawer.PenPos;\n"
                  "Drawer.Data = a.join(',') + '|' + b.join(',') + '|' + c.join(',');")),
              QStringLiteral("10,20|10,20|30,40"));
}

TEST_F(DrawObjectFixture, APolylineDrawsItsSegmentsAndAScalarDrawsNothing) {
    // A bare number is no point list, so Polyline(5) paints nothing. An empty QRect makes
    // ChangedOutside check the whole page.
    const ScriptedDrawResult scalar = RunClean(QStringLiteral("Drawer.Polyline(5);"));
    EXPECT_FALSE(page.ChangedOutside(QRect(), kWhite));

    ImageCanvas other(QSize(200, 160));
    ScriptedDrawRequest request =
        Request(QStringLiteral("Drawer.Pen.Color = 0;\n"
                               "Drawer.Polyline([[30, 40], [100, 40], [100, 120]]);"));
    request.canvas = &*other;
    const ScriptedDrawResult lines = hook.Run(request);
    EXPECT_TRUE(lines.errors.isEmpty()) << lines.errors.toStdString();
    EXPECT_EQ(other.At(60, 40), 0u);
    EXPECT_EQ(other.At(100, 80), 0u);
    EXPECT_EQ(other.At(60, 80), kWhite);
}

TEST_F(DrawObjectFixture, CreateObjectMakesRegisteredClassesOnly) {
    // A registered name gives a working object whose Rows the test expects to be 23 for data '42'.
    // An unregistered name fails with an error that names the class.
    const ScriptedDrawResult made =
        RunClean(QStringLiteral("var q = Drawer.CreateObject('VEvEzo.QRCodeX');\n"
                                "q.Data = '42'; Drawer.Data = q.Rows;"));
    ASSERT_TRUE(made.value.has_value());
    EXPECT_EQ(made.value->toInt(), 23);

    const ScriptedDrawResult refused = Run(QStringLiteral("Drawer.CreateObject('Shell.Foo');"));
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("Shell.Foo")))
        << refused.errors.toStdString();
}

TEST_F(DrawObjectFixture, ForeignControlsAreRefused) {
    // CreateOleCtrl refuses the class id with ScriptNoForeignControls filled in with that id.
    // OleVerb on the drawer's own QRCode object returns kDrawInvalidArg as a value instead of
    // raising an error.
    const ScriptedDrawResult result =
        Run(QStringLiteral("Drawer.CreateOleCtrl('{8856F961-340A-11D0-A96B-00C04FD705A2}');"));
    EXPECT_TRUE(
        result.errors.contains(QString::fromUtf8(msg::ScriptNoForeignControls)
                                   .arg(QStringLiteral("{8856F961-340A-11D0-A96B-00C04FD705A2}"))))
        << result.errors.toStdString();
    const ScriptedDrawResult verb = Run(
        QStringLiteral("Drawer.Data = Drawer.OleVerb(Drawer.QRCode, 0, null, 0, 0, 0, 10, 10);"));
    ASSERT_TRUE(verb.value.has_value());
    EXPECT_EQ(verb.value->toInt(), kDrawInvalidArg);
}

TEST_F(DrawObjectFixture, TheHandleDrawsDuringTheDrawingAndIsRefusedAfterIt) {
    // Handle is nonzero and resolves only while its drawing runs. Inside the script, OleDraw with
    // it paints the code onto this page and returns kDrawOk. Once Run returns, CanvasOfHandle no
    // longer finds it.
    const ScriptedDrawResult first = RunClean(
        QStringLiteral("var q = Drawer.CreateObject('VEvEzo.QRCodeX'); q.Data = 'OLE';\n"
                       "Drawer.Data = Drawer.Handle + '|' + Drawer.OleDraw(q, Drawer.Handle,"
                       " Drawer.Left, Drawer.Top, Drawer.Right, Drawer.Bottom, 1);"));
    ASSERT_TRUE(first.value.has_value());
    const QStringList parts = first.value->toString().split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 2);
    const int handle = parts[0].toInt();
    EXPECT_NE(handle, 0);
    EXPECT_EQ(parts[1].toInt(), kDrawOk);
    EXPECT_EQ(CanvasOfHandle(handle), nullptr);
    const DecodedQR decoded = DecodeQR(page.Finish());
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, QByteArray("OLE"));

    ImageCanvas other(QSize(200, 160));
    // A second drawing gets a different handle. Passing the first drawing's handle makes OleDraw
    // return kDrawInvalidArg and leaves the new canvas blank.
    ScriptedDrawRequest request =
        Request(QStringLiteral("var q = Drawer.CreateObject('VEvEzo.QRCodeX'); q.Data = 'OLE';\n"
                               "Drawer.Data = (Drawer.Handle != %1) + '|' + Drawer.OleDraw(q, "
                               "%1, 20, 30, 140, 150, 1);")
                    .arg(handle));
    request.canvas = &*other;
    const ScriptedDrawResult later = hook.Run(request);
    EXPECT_TRUE(later.errors.isEmpty()) << later.errors.toStdString();
    ASSERT_TRUE(later.value.has_value());
    EXPECT_EQ(later.value->toString(), QStringLiteral("true|%1").arg(kDrawInvalidArg));
    EXPECT_FALSE(other.ChangedOutside(QRect(), kWhite));
}

TEST_F(DrawObjectFixture, PolygonAndPieFillWithTheBrushOnTheirSideOnly) {
    // The triangle (20,30),(140,30),(20,150) fills only on the upper-left side of its diagonal.
    // The pie is bounded by the box 150..190 by 30..70.
    RunClean(QStringLiteral("Drawer.Brush.Color = 0xFF0000; Drawer.Pen.Color = 0xFF0000;\n"
                            "Drawer.Polygon([[20, 30], [140, 30], [20, 150]]);\n"
                            "Drawer.Brush.Color = 0x0000FF; Drawer.Pen.Color = 0x0000FF;\n"
                            "Drawer.Pie(150, 30, 190, 70, 190, 50, 170, 30);"));
    EXPECT_EQ(page.At(30, 40), Rgb(clBlue));
    EXPECT_EQ(page.At(130, 140), kWhite);
    // The pie runs counter-clockwise from east to north: the upper right quarter.
    EXPECT_EQ(page.At(180, 40), Rgb(clRed));
    EXPECT_EQ(page.At(160, 60), kWhite);
}

TEST_F(DrawObjectFixture, FloodFillFillsTheSurfaceOfTheColour) {
    // The rectangle gets a black outline and a red inside. FloodFill from (5,5) over white
    // repaints all connected white pixels with the lime brush, up to the far corner. It stops at
    // the black outline, so the inside and the border keep their colours.
    RunClean(QStringLiteral("Drawer.Brush.Color = 0x0000FF; Drawer.Pen.Color = 0;\n"
                            "Drawer.Rectangle(20, 30, 140, 150);\n"
                            "Drawer.Brush.Color = 0x00FF00;\n"
                            "Drawer.FloodFill(5, 5, 0xFFFFFF, 0);"));
    EXPECT_EQ(page.At(5, 5), Rgb(clLime));
    EXPECT_EQ(page.At(199, 159), Rgb(clLime));
    EXPECT_EQ(page.At(80, 90), Rgb(clRed));
    EXPECT_EQ(page.At(20, 30), 0u);
}

TEST_F(DrawObjectFixture, TheCanvasSettingsReadBackAndBezierToMovesThePen) {
    // CopyMode reads back what was written, Orientation is 0 on this canvas, and PolyBezierTo
    // leaves the pen on its last point, (80,30).
    EXPECT_EQ(Answer(QStringLiteral("Drawer.CopyMode = 0x00CC0020; var m = Drawer.CopyMode;\n"
                                    "Drawer.MoveTo(20, 30);\n"
                                    "Drawer.PolyBezierTo([[40, 30], [60, 30], [80, 30]]);\n"
                                    "Drawer.Data = m + '|' + Drawer.Orientation + '|' + "
                                    "Drawer.PenPos.join(',');")),
              QStringLiteral("%1|0|80,30").arg(0x00CC0020));
}

TEST_F(DrawObjectFixture, WithoutACanvasTheDrawingCallsDrawNothingAndMeasureNothing) {
    ScriptedDrawRequest request =
        Request(QStringLiteral("Drawer.FillRect(0, 0, 10, 10); Drawer.Ellipse(0, 0, 10, 10);\n"
                               "Drawer.Data = Drawer.Handle + '|' + Drawer.TextWidth('abc') + "
                               "'|' + (Drawer.Pen == null) + '|' + Drawer.DrawQRCode('x');"));
    request.canvas = nullptr;
    EXPECT_EQ(Answer(request), QStringLiteral("0|0|true|false"));
}

TEST_F(DrawObjectFixture, TextOutFollowsItsFlagsForThatCallOnly) {
    // The drawer is built directly, not through the hook, so the canvas's text flags can be read
    // between calls.
    page->SetTextFlags(toClipped);
    ScriptedDrawRequest request = Request(QString());
    DrawObject drawer(request);
    drawer.Font()->setProperty("Color", 0);
    // The opaque and right-to-left flags apply to this call only, and the canvas gets its
    // toClipped flags back afterwards.
    drawer.TextOut(20, 30, QStringLiteral("WWW"), toOpaque | toRtlReading);
    EXPECT_EQ(page->TextFlags(), unsigned(toClipped));
    // Orientation follows the canvas's current text flags: left-to-right without toRtlReading and
    // right-to-left as soon as the flag is set.
    EXPECT_EQ(drawer.Orientation(), int(coLeftToRight));
    page->SetTextFlags(toRtlReading);
    EXPECT_EQ(drawer.Orientation(), int(coRightToLeft));
}

TEST_F(DrawObjectFixture, ArcChordAndRoundRectDrawOnTheCanvas) {
    // The brush 0x0000FF is red. The arc and the chord both run counter-clockwise from east to
    // west over their 40×40 boxes, and the rounded rectangle's corners have radius 40.
    RunClean(QStringLiteral("Drawer.Pen.Color = 0; Drawer.Brush.Color = 0x0000FF;\n"
                            "Drawer.Arc(20, 30, 60, 70, 60, 50, 20, 50);\n"
                            "Drawer.Chord(70, 30, 110, 70, 110, 50, 70, 50);\n"
                            "Drawer.RoundRect(20, 80, 120, 150, 40, 40);"));
    // The arc's upper half: its top is drawn, its inside and lower half are not.
    EXPECT_EQ(page.At(40, 30), 0u);
    EXPECT_EQ(page.At(40, 45), kWhite);
    EXPECT_EQ(page.At(40, 69), kWhite);
    // The chord's upper half is filled, its lower half is not.
    EXPECT_EQ(page.At(90, 40), Rgb(clRed));
    EXPECT_EQ(page.At(90, 60), kWhite);
    // The rounded rectangle leaves its corner and fills its middle.
    EXPECT_EQ(page.At(21, 81), kWhite);
    EXPECT_EQ(page.At(70, 115), Rgb(clRed));
    // (20,115) lies on the straight left edge, so it carries the black pen.
    EXPECT_EQ(page.At(20, 115), 0u);
}

TEST_F(DrawObjectFixture, TheProviderIsSeenReadOnly) {
    TRptDocs docs;
    TRptDoc& doc = *docs.Add();
    doc.SetName(QStringLiteral("销售"));
    doc.SetTag(7);
    // Reading Name, Tag and ID works, but assigning Name raises ScriptReadOnly for that property.
    // The document keeps its name, and the Data set before the failing line is still returned.
    ScriptedDrawRequest request = Request(
        QStringLiteral("Drawer.Data = Drawer.Provider.Name + '|' + Drawer.Provider.Tag + '|' + "
                       "(Drawer.Provider.ID > 0);\nDrawer.Provider.Name = 'changed';"));
    request.provider = &doc;
    const ScriptedDrawResult result = hook.Run(request);
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(result.value->toString(), QStringLiteral("销售|7|true"));
    EXPECT_TRUE(
        result.errors.contains(QString::fromUtf8(msg::ScriptReadOnly).arg(QStringLiteral("Name"))))
        << result.errors.toStdString();
    EXPECT_EQ(doc.Name(), QStringLiteral("销售"));
}

TEST_F(DrawObjectFixture, TheQRCodeDrawsOntoTheHandleOfItsDrawingOnly) {
    // %1 is replaced with the handle argument. The first run passes the running drawing's own
    // Handle. The second run passes the first run's number instead, so it targets a drawing that
    // has already finished.
    const QString script =
        QStringLiteral("var q = Drawer.QRCode; q.Data = 'DC';\n"
                       "Drawer.Data = Drawer.Handle + '|' + q.Draw(%1, 20, 30, 140, 150);");
    const QStringList first = Answer(script.arg(QStringLiteral("Drawer.Handle"))).split(u'|');
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[1], QStringLiteral("true"));
    const DecodedQR decoded = DecodeQR(page.Finish());
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, QByteArray("DC"));

    ImageCanvas other(QSize(200, 160));
    ScriptedDrawRequest request = Request(script.arg(first[0]));
    request.canvas = &*other;
    // With the stale handle, Draw returns false and the second canvas stays blank.
    EXPECT_EQ(Answer(request).section(u'|', 1), QStringLiteral("false"));
    EXPECT_FALSE(other.ChangedOutside(QRect(), kWhite));
}
