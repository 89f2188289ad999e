/*
 * Tests the verbs a text element announces and applies. Apply clears the page's dirty flag, runs
 * VerbAction and reports whether the page became dirty, while VerbActionValue reads back the
 * current value for a verb and sub-verb given as raw numbers. The transparent verb is the one verb
 * announced, and its checked flag follows Transparent. Font, alignment and vertical-alignment
 * changes go through sub-verbs, and each applied verb emits Changed once.
 */
#include "TestSupport.h"
#include "document/RptDesigner.h"
#include "document/RptText.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

struct VerbFixture : ::testing::Test {
    TRptDesigner page;
    TRptText* element = new TRptText(&page);

    // Applies the verb and answers whether the page was marked dirty.
    bool Apply(int verb, int subVerb, const QVariant& value) {
        // Cleared first so that Dirty reflects this one call.
        page.SetDirty(false);
        element->VerbAction(verb, subVerb, value);
        return page.Dirty();
    }
};

} // namespace

TEST_F(VerbFixture, AnnouncesTheTransparentVerbTickedWhileTransparent) {
    // The last field is the checked flag, false while the element is opaque.
    const ElementVerb verb{verbmmTextBegin, QStringLiteral("rdpmiRptTxtTrans"),
                           QStringLiteral("底色透明"), false};
    EXPECT_EQ(element->Verbs(), QList<ElementVerb>{verb});
    EXPECT_TRUE(Apply(verbmmTextBegin, 0, true));
    EXPECT_TRUE(element->Transparent());
    EXPECT_TRUE(element->Verbs().front().checked);
    EXPECT_TRUE(Apply(verbmmTextBegin, 0, false));
    EXPECT_FALSE(element->Transparent());
}

TEST_F(VerbFixture, FontSubVerbs) {
    EXPECT_TRUE(Apply(verbElementFont, subFontFace, QStringLiteral("黑体")));
    EXPECT_TRUE(Apply(verbElementFont, subFontSize, 12));
    EXPECT_TRUE(Apply(verbElementFont, subFontColor, int(clRed)));
    EXPECT_TRUE(Apply(verbElementFont, subFontBold, true));
    EXPECT_TRUE(Apply(verbElementFont, subFontItalic, true));
    EXPECT_TRUE(Apply(verbElementFont, subFontUnderline, true));
    EXPECT_TRUE(Apply(verbElementFont, subFontShadow, true));
    const RptFont& font = element->Font();
    EXPECT_EQ(font.face, QStringLiteral("黑体"));
    EXPECT_EQ(font.size, 12);
    // A size of 12 gives a height of -16, matching 12 x 96 / 72 = 16.
    EXPECT_EQ(font.height, -16);
    EXPECT_EQ(font.color, clRed);
    EXPECT_TRUE(font.HasStyle(fsBold));
    EXPECT_TRUE(font.HasStyle(fsItalic));
    EXPECT_TRUE(font.HasStyle(fsUnderline));
    EXPECT_TRUE(element->Shadow());

    // Read back by number, 90030 to 90036 give face, size and colour, then bold, italic, underline
    // and shadow.
    EXPECT_EQ(element->VerbActionValue(9003, 90030), QVariant(QStringLiteral("黑体")));
    EXPECT_EQ(element->VerbActionValue(9003, 90031), QVariant(12));
    EXPECT_EQ(element->VerbActionValue(9003, 90032), QVariant(int(clRed)));
    for (int sub : {90033, 90034, 90035, 90036}) {
        EXPECT_EQ(element->VerbActionValue(9003, sub), QVariant(true)) << sub;
    }

    // Clearing a style or the shadow also marks the page dirty and reads back false.
    EXPECT_TRUE(Apply(verbElementFont, subFontBold, false));
    EXPECT_TRUE(Apply(verbElementFont, subFontShadow, false));
    EXPECT_FALSE(element->Font().HasStyle(fsBold));
    EXPECT_FALSE(element->Shadow());
    EXPECT_EQ(element->VerbActionValue(9003, 90033), QVariant(false));
}

TEST_F(VerbFixture, AlignmentSubVerbs) {
    EXPECT_TRUE(Apply(verbElementSubAlign, subAlignRight, {}));
    EXPECT_EQ(element->Alignment(), taRightJustify);
    // Number 9050 reads back the horizontal alignment.
    EXPECT_EQ(element->VerbActionValue(9050, 0), QVariant(int(taRightJustify)));
    EXPECT_TRUE(Apply(verbElementSubAlign, subAlignCenter, {}));
    EXPECT_EQ(element->Alignment(), taCenter);
    EXPECT_TRUE(Apply(verbElementSubAlign, subAlignLeft, {}));
    EXPECT_EQ(element->Alignment(), taLeftJustify);
}

TEST_F(VerbFixture, VerticalAlignmentSubVerbsPutBottomBeforeCentre) {
    EXPECT_TRUE(Apply(verbElementSubVAlign, subVAlignTop, {}));
    EXPECT_EQ(element->VAlign(), tlTop);
    EXPECT_TRUE(Apply(verbElementSubVAlign, subVAlignBottom, {}));
    EXPECT_EQ(element->VAlign(), tlBottom);
    // Number 9051 reads back the vertical alignment.
    EXPECT_EQ(element->VerbActionValue(9051, 0), QVariant(int(tlBottom)));
    EXPECT_TRUE(Apply(verbElementSubVAlign, subVAlignCenter, {}));
    EXPECT_EQ(element->VAlign(), tlCenter);
}

TEST_F(VerbFixture, OtherVerbsChangeNothingAndAnswerEmpty) {
    // Unknown verbs and 90037, past the last font sub-verb, answer an invalid value.
    EXPECT_FALSE(element->VerbActionValue(200, 0).isValid());
    EXPECT_FALSE(element->VerbActionValue(9003, 90037).isValid());
    EXPECT_FALSE(element->VerbActionValue(7, 0).isValid());
    // A vertical sub-verb under the horizontal alignment verb still marks the page dirty but
    // leaves the alignment left.
    EXPECT_TRUE(Apply(verbElementSubAlign, subVAlignTop, {}));
    EXPECT_EQ(element->Alignment(), taLeftJustify);
}

TEST_F(VerbFixture, ChangesRepaint) {
    int repaints = 0;
    QObject::connect(element, &TRptText::Changed, [&repaints] { ++repaints; });
    Apply(verbElementFont, subFontSize, 20);
    Apply(verbElementSubVAlign, subVAlignTop, {});
    // Two applied verbs give two Changed signals.
    EXPECT_EQ(repaints, 2);
}
