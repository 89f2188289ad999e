/*
 * Tests ScriptDrawHook, which runs a report text element's script while the element draws and lets
 * the script's Drawer object decide what is shown. The fixture puts a JScript TRptText on a page
 * and installs the hook through InstalledDrawer. RenderTexts paints the element onto a
 * RecordingDevice and joins the recorded text. A script's value is shown only after it sets
 * Drawer.Break to false. Failures are drawn as #Err# lines and kept in LastScriptErrors, and a
 * number, a colon and a name call a procedure of the page's own script.
 */
#include "script/ScriptDrawHook.h"

#include "canvas/Canvas.h"
#include "canvas/RecordingDevice.h"
#include "common/Messages.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"
#include "document/ScriptedAnswer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

struct DrawHookFixture : ::testing::Test {
    TRptDesigner page;
    TRptText* element = new TRptText(&page);
    ScriptDrawHook hook;
    // Members are built in declaration order, so hook exists before installed is built from it.
    InstalledDrawer installed{hook};

    void SetUp() override {
        element->SetBounds(QRect(10, 5, 200, 20));
        element->SetText(QStringLiteral("own"));
        element->SetScriptType(langJScript);
    }

    // Everything the element drew as text: its wrapped pieces joined, without the blanks and
    // line breaks wrapping takes.
    QString RenderTexts() {
        RecordingDevice device;
        {
            QPainter painter(&device);
            Canvas canvas(painter);
            element->RenderOnPage(canvas, 1, &page, {}, 1, 1, 0, 0);
        }
        QString texts;
        for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
            texts += op.text;
        }
        return Squeezed(texts);
    }
};

} // namespace

TEST_F(DrawHookFixture, AScriptThatSetsTheValueAndGivesTheDrawingBackShowsIt) {
    element->SetScriptCode(
        QStringLiteral("Drawer.data = Drawer.Data + ' 已改';\nDrawer.Break = false;"));
    // Member names match in any case, so data, Data and Break all reach the Drawer. The space
    // before 已改 is lost when squeezed.
    EXPECT_EQ(RenderTexts(), QStringLiteral("own已改"));
    EXPECT_TRUE(element->LastScriptErrors().isEmpty());
}

TEST_F(DrawHookFixture, AProcedureReachesTheDrawersMembersAsGlobals) {
    element->SetScriptProc(QStringLiteral("Fmt"));
    element->SetScriptCode(
        QStringLiteral("function Fmt() { Data = '[' + data + ']'; BREAK = false; }"));
    // Inside a procedure the Drawer's members are plain globals, again in any case, as BREAK
    // shows.
    EXPECT_EQ(RenderTexts(), QStringLiteral("[own]"));
}

TEST_F(DrawHookFixture, AScriptThatKeepsTheDrawingLeavesTheElementWithoutText) {
    element->SetScriptCode(QStringLiteral("Drawer.Data = 'unused';"));
    // Without Drawer.Break = false the element draws nothing, even though Data was set and no
    // error occurred.
    EXPECT_TRUE(RenderTexts().isEmpty());
    EXPECT_TRUE(element->LastScriptErrors().isEmpty());
}

TEST_F(DrawHookFixture, AScriptThatGivesTheDrawingBackWithoutAValueShowsTheOwnValue) {
    element->SetScriptCode(QStringLiteral("Drawer.Break = false;"));
    EXPECT_EQ(RenderTexts(), QStringLiteral("own"));
}

TEST_F(DrawHookFixture, AFailingScriptShowsItsErrorEvenWhenItKeptTheDrawing) {
    element->SetScriptCode(QStringLiteral("Drawer.Data = 'x';\nnoSuchThing();"));
    // The error is on the second line; the engine does not tell the position of run-time errors.
    EXPECT_EQ(RenderTexts(), Squeezed(QStringLiteral("#Err# ReferenceError: noSuchThing is not "
                                                     "defined\r\nnoSuchThing();")));
    EXPECT_EQ(element->LastScriptErrors(),
              QStringLiteral("ReferenceError: noSuchThing is not defined\r\nnoSuchThing();"));
}

TEST_F(DrawHookFixture, AVBScriptElementShowsWhyItDoesNotRun) {
    element->SetScriptType(langVBScript);
    element->SetScriptCode(QStringLiteral("Drawer.Break = False"));
    // A VBScript element does not run its script; it draws the unavailability message instead.
    EXPECT_EQ(RenderTexts(), Squeezed(QStringLiteral("#Err# ") +
                                      QString::fromUtf8(msg::ScriptVBScriptUnavailable)));
}

TEST_F(DrawHookFixture, TheDrawerTellsTheElementsBindingAndRectangle) {
    element->SetDataField(QStringLiteral("S.F"));
    element->SetScriptCode(
        QStringLiteral("Drawer.Data = [DataField, Right > Left, PixelDiffX, DataDirty].join('|');\n"
                       "Drawer.Break = false;"));
    // The 200-pixel-wide bounds make Right greater than Left; the other values are what the Drawer
    // reports for this element.
    EXPECT_EQ(RenderTexts(), QStringLiteral("S.F|true|1|false"));
}

TEST_F(DrawHookFixture, NumberColonNameCallsTheReportScriptsProcedure) {
    page.SetScript(
        langJScript,
        QStringLiteral("function Fmt() { Drawer.Data = 'report'; Drawer.Break = false; }"));
    element->SetScriptCode(QStringLiteral("Drawer.Data = 'own script'; Drawer.Break = false;"));
    // 0:fmt finds Fmt in the page's script, ignoring case. The drawn value is its value, not the
    // one from the element's own code.
    element->SetScriptProc(QStringLiteral("0:fmt"));
    EXPECT_EQ(RenderTexts(), QStringLiteral("report"));
    element->SetScriptProc(QStringLiteral("0:Missing"));
    // An unknown procedure is drawn as an error that names it.
    EXPECT_EQ(RenderTexts(), Squeezed(QStringLiteral("#Err# Missing ") +
                                      QString::fromUtf8(msg::ScriptUnknownName)));
}
