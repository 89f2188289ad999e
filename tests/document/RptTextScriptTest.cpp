/*
 * Tests how a text element runs its script when rendered on a page or painted on the design
 * surface, using the scripted drawer that InstalledDrawer puts into the current services or that
 * WithoutDrawer removes. SelectElementScript decides which script runs: a procedure name with a
 * colon picks the page's script, and a name without one picks the element's own code. The drawer's
 * result decides what shows: with breakDrawing left at its default the element draws nothing
 * itself, and with it set false the element draws the returned value or its own text. Any errors
 * replace that output with "#Err# " and the message, which LastScriptErrors returns without the
 * prefix.
 */
#include "TestSupport.h"
#include "canvas/Canvas.h"
#include "canvas/RecordingDevice.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"
#include "document/ScriptedAnswer.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A 100 x 20 element at (10, 5) with a 1-wide border and its own text "own"; one recording device
// serves every paint in a test.
struct ScriptFixture : ::testing::Test {
    TRptDesigner page;
    TRptText* element = new TRptText(&page);
    RecordingDevice device;

    void SetUp() override {
        element->SetBounds(QRect(10, 5, 100, 20));
        element->SetText(QStringLiteral("own"));
        element->SetBorder(1);
    }

    // Renders at the same scale on both axes, for record 1 and with no lookup.
    QStringList RenderTexts(double scale = 1.0) {
        QPainter painter(&device);
        Canvas canvas(painter);
        element->RenderOnPage(canvas, 1, &page, {}, scale, scale, 0, 0);
        return Texts();
    }
    QStringList SurfaceTexts() {
        QPainter painter(&device);
        Canvas canvas(painter);
        element->PaintOnSurface(canvas);
        return Texts();
    }
    // Collects every text operation recorded on the shared device so far, so repeated paints in
    // one test would accumulate.
    QStringList Texts() const {
        QStringList texts;
        for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
            texts << op.text;
        }
        return texts;
    }
};

// Expected message when no drawer is in force and the script is VBScript; the JScript case expects
// the same text naming JScript.
const QString kVbMissing = QStringLiteral("请检查脚本引擎的安装状态，使用VBScript服务异常。");

} // namespace

// The page's language, text and the part after the colon become the script, and the element's own
// code passed alongside is ignored.
TEST(ElementScriptSelection, NumberAndColonSelectTheReportScript) {
    TRptDesigner page;
    page.SetScript(langJScript, QStringLiteral("function Total() {}"));
    const auto report = SelectElementScript(QStringLiteral("2:Total"), 0,
                                            QStringLiteral("Sub Total\nEnd Sub"), &page);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->language, langJScript);
    EXPECT_EQ(report->text, QStringLiteral("function Total() {}"));
    EXPECT_EQ(report->procedure, QStringLiteral("Total"));
    // Text before the colon that is not a number still selects the report's script.
    EXPECT_EQ(SelectElementScript(QStringLiteral("x:Fmt"), 0, {}, &page)->procedure,
              QStringLiteral("Fmt"));

    // Without a colon the element's own code runs, in the language given by the second argument, 0
    // here, which gives VBScript.
    const auto own = SelectElementScript(QStringLiteral("Total"), 0,
                                         QStringLiteral("Sub Total\nEnd Sub"), &page);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->language, langVBScript);
    EXPECT_EQ(own->text, QStringLiteral("Sub Total\nEnd Sub"));
    EXPECT_EQ(own->procedure, QStringLiteral("Total"));

    // No script in each case: empty own code, a page-script selection with no page, or a page
    // whose script text is empty.
    EXPECT_FALSE(SelectElementScript(QStringLiteral("Total"), 0, QString(), &page));
    EXPECT_FALSE(SelectElementScript(QStringLiteral("0:Total"), 0, QStringLiteral("x"), nullptr));
    page.SetScript(langVBScript, QString());
    EXPECT_FALSE(SelectElementScript(QStringLiteral("0:Total"), 0, QStringLiteral("x"), &page));
}

TEST_F(ScriptFixture, WithoutAScriptEngineTheElementShowsWhyInPlaceOfItsText) {
    WithoutDrawer noEngine;
    element->SetScriptProc(QStringLiteral("Total"));
    element->SetScriptCode(QStringLiteral("Sub Total\nEnd Sub"));
    // The text wraps inside the element: its pieces make the message.
    EXPECT_EQ(RenderTexts().join(QString()), QStringLiteral("#Err# ") + kVbMissing);
    EXPECT_EQ(element->LastScriptErrors(), kVbMissing);
    // The error path still records polygon drawing.
    EXPECT_FALSE(device.OpsOf(RecordedOp::Polygon).isEmpty());
}

// A page-script selection never falls back to the element's own code: with no page script nothing
// runs, and once there is one the missing engine is reported for JScript.
TEST_F(ScriptFixture, ReportScriptRunsEvenWhenTheElementHasItsOwn) {
    WithoutDrawer noEngine;
    element->SetScriptProc(QStringLiteral("2:Total"));
    element->SetScriptCode(QStringLiteral("Sub Total\nEnd Sub"));
    // The report has no script: nothing runs and the text is drawn.
    EXPECT_EQ(RenderTexts(), QStringList{QStringLiteral("own")});
    EXPECT_TRUE(element->LastScriptErrors().isEmpty());

    page.SetScript(langJScript, QStringLiteral("function Total() {}"));
    // A fresh device, because the fixture's device still holds the text of the first render and
    // Texts would include it.
    RecordingDevice fresh;
    {
        QPainter painter(&fresh);
        Canvas canvas(painter);
        element->RenderOnPage(canvas, 1, &page, {}, 1, 1, 0, 0);
    }
    const QString jsMissing = QStringLiteral("请检查脚本引擎的安装状态，使用JScript服务异常。");
    QString shown;
    for (const RecordedOp& op : fresh.OpsOf(RecordedOp::Text)) {
        shown += op.text;
    }
    EXPECT_EQ(shown, QStringLiteral("#Err# ") + jsMissing);
    EXPECT_EQ(element->LastScriptErrors(), jsMissing);
}

// No drawer is installed here, yet no error appears: an empty own script runs nothing.
TEST_F(ScriptFixture, EmptyOwnScriptRunsNothing) {
    element->SetScriptProc(QStringLiteral("Total"));
    EXPECT_EQ(RenderTexts(), QStringList{QStringLiteral("own")});
}

TEST_F(ScriptFixture, ScriptThatGivesTheDrawingBackShowsItsValue) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    // breakDrawing false hands the drawing back, so the element draws the returned value "A".
    drawer.answer.breakDrawing = false;
    drawer.answer.value = QStringLiteral("A");
    element->SetScriptProc(QStringLiteral("Total"));
    element->SetScriptCode(QStringLiteral("Sub Total\nEnd Sub"));
    element->SetScriptType(langVBScript);
    element->SetDataType(rdtDataValue);
    element->SetDataField(QStringLiteral("S.F"));
    EXPECT_EQ(RenderTexts(6.25), QStringList{QStringLiteral("A")});
    ASSERT_TRUE(drawer.seen);
    const ScriptedDrawRequest& request = *drawer.seen;
    EXPECT_EQ(request.script.procedure, QStringLiteral("Total"));
    EXPECT_EQ(request.script.text, QStringLiteral("Sub Total\nEnd Sub"));
    // The value passed is the element's own text even though it is bound, since RenderTexts gives
    // no lookup.
    EXPECT_EQ(request.value, QVariant(QStringLiteral("own")));
    EXPECT_EQ(request.binding.dataType, rdtDataValue);
    EXPECT_EQ(request.binding.dataField, QStringLiteral("S.F"));
    EXPECT_EQ(request.scaleX, 6.25);
    EXPECT_EQ(request.element, element);
    EXPECT_EQ(request.page, &page);
    EXPECT_NE(request.canvas, nullptr);
    // Inside the border and padding, device pixels: origin (69, 38), insets 6 and 12.
    EXPECT_EQ(request.rect, (PixelRect{69 + 6 + 12, 38 + 6 + 12, 69 + 625 - 18, 38 + 125 - 18}));
}

// The error replaces any drawing as a single text item, and code with no procedure name is still
// handed to the drawer.
TEST_F(ScriptFixture, ScriptThatFailsAfterGivingTheDrawingBackShowsTheError) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    drawer.answer.breakDrawing = false;
    drawer.answer.errors = QStringLiteral("boom");
    element->SetScriptCode(QStringLiteral("x = 1"));
    EXPECT_EQ(RenderTexts(), QStringList{QStringLiteral("#Err# boom")});
    ASSERT_TRUE(drawer.seen);
    EXPECT_TRUE(drawer.seen->script.procedure.isEmpty());
}

// With breakDrawing at its default the drawer keeps the drawing: its value "A" is not shown and no
// errors remain.
TEST_F(ScriptFixture, ScriptThatKeepsTheDrawingShowsNothingOfItsOwn) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    drawer.answer.value = QStringLiteral("A");
    element->SetScriptCode(QStringLiteral("x = 1"));
    EXPECT_TRUE(RenderTexts().isEmpty());
    EXPECT_TRUE(element->LastScriptErrors().isEmpty());
}

// Errors are shown even when the drawer keeps the drawing.
TEST_F(ScriptFixture, ScriptThatFailsWhileKeepingTheDrawingStillShowsTheError) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    drawer.answer.errors = QStringLiteral("boom");
    drawer.answer.value = QStringLiteral("A");
    element->SetScriptCode(QStringLiteral("x = 1"));
    EXPECT_EQ(RenderTexts(), QStringList{QStringLiteral("#Err# boom")});
    EXPECT_EQ(element->LastScriptErrors(), QStringLiteral("boom"));
}

TEST_F(ScriptFixture, DesignSurfaceShowsTheScriptTextWhileShowingSources) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    element->SetScriptCode(QStringLiteral("x = 1"));
    // While sources are shown, the surface prints the script code in place of the text and never
    // calls the drawer.
    page.SetShowSource(true);
    EXPECT_EQ(SurfaceTexts(), QStringList{QStringLiteral("x = 1")});
    EXPECT_FALSE(drawer.seen);
}

TEST_F(ScriptFixture, DesignSurfaceRunsTheScriptAtScaleOne) {
    ScriptedAnswer drawer;
    InstalledDrawer installed(drawer);
    drawer.answer.breakDrawing = false;
    element->SetScriptCode(QStringLiteral("x = 1"));
    EXPECT_EQ(SurfaceTexts(), QStringList{QStringLiteral("own")});
    ASSERT_TRUE(drawer.seen);
    EXPECT_EQ(drawer.seen->scaleY, 1.0);
    // Client 100 x 20 less the outer pixel, the border and padding + 1.
    EXPECT_EQ(drawer.seen->rect, (PixelRect{4, 4, 96, 16}));
}

// The design surface reports a missing engine the same way a page does.
TEST_F(ScriptFixture, DesignSurfaceWithoutAnEngineShowsWhy) {
    WithoutDrawer noEngine;
    element->SetScriptCode(QStringLiteral("x = 1"));
    EXPECT_EQ(SurfaceTexts().join(QString()), QStringLiteral("#Err# ") + kVbMissing);
    EXPECT_EQ(element->LastScriptErrors(), kVbMissing);
}
