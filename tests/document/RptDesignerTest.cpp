/*
 * Google Test checks of the report page class TRptDesigner. They cover margin validation against
 * the paper, conversion of paper and margins to design pixels, docking and naming of elements,
 * ordering and the main-element rule. They also cover dirty notifications under an update lock,
 * handing the design between providers, and scaling for each device. Most fixtures start from an
 * A4 page in tenths of a millimetre, because a page created in code has no paper. Signals are
 * counted with QSignalSpy, and the local fake provider records each value lookup and each
 * source-opening call so the tests can compare what the page forwarded.
 */
#include "document/RptDesigner.h"

#include "FixedSources.h"
#include "TestSupport.h"
#include "document/RptText.h"
#include "table/RptTable.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// An A4 page with the default margins.
struct A4Page : ::testing::Test {
    TRptDesigner page;
    // Sizes are in tenths of a millimetre; the margins the tests rely on start at 317 left and
    // right and 254 top and bottom.
    void SetUp() override { page.SetPaperSize(2100, 2970); }
};

} // namespace

using Margins = A4Page;

TEST_F(Margins, ValidationAgainstThePaper) {
    TSizeMargins& m = *page.Margins();
    // Each case runs against the margins left by the cases before it, so the order matters. The
    // expected rule is that a margin stays below the paper size minus the opposite margin and the
    // binding on that side.
    const struct {
        int index;
        int value;
        bool accepted;
    } cases[] = {
        {TSizeMargins::LeftIndex, 2000, false}, // 2000 >= 2100 - 317
        {TSizeMargins::LeftIndex, 1782, true},  // 1782 < 1783
        {TSizeMargins::RightIndex, 318, false}, // now 318 >= 2100 - 1782
        {TSizeMargins::LeftIndex, 317, true},
        {TSizeMargins::TopIndex, 2716, false}, // 2716 >= 2970 - 254
        {TSizeMargins::BottomIndex, 2715, true},
        {TSizeMargins::BottomIndex, 254, true},
        {TSizeMargins::BindIndex, 5000, true}, // the binding is always accepted
        {TSizeMargins::LeftIndex, 0, false},   // ...and then leaves no room on the left
        {TSizeMargins::LeftIndex, -1, false},
    };
    // Reads the current value by index, relying on LeftIndex through BindIndex being 0 to 4 in the
    // order listed here.
    const auto current = [&m](int index) {
        const int values[] = {m.LeftMargin(), m.TopMargin(), m.RightMargin(), m.BottomMargin(),
                              m.Bind()};
        return values[index];
    };
    // A refused value must leave the margin as it was, so each case compares against the value
    // read before the call.
    for (const auto& c : cases) {
        const int before = current(c.index);
        EXPECT_EQ(m.SetValue(c.index, c.value), c.accepted) << c.index << ' ' << c.value;
        EXPECT_EQ(current(c.index), c.accepted ? c.value : before) << c.index << ' ' << c.value;
    }
}

TEST_F(Margins, BindingCountsOnItsSideOnly) {
    TSizeMargins& m = *page.Margins();
    // The binding starts on the left, as the Assign test below expects, so it narrows the room for
    // the left margin only.
    m.SetBind(500);
    EXPECT_FALSE(m.SetValue(TSizeMargins::LeftIndex, 1300)); // 1300 >= 2100 - 317 - 500
    m.SetBindPos(TMarginBindPos::bpTop);
    // With the binding on top the left room is back to 2100 - 317 = 1783.
    EXPECT_TRUE(m.SetValue(TSizeMargins::LeftIndex, 1300));
    EXPECT_FALSE(m.SetValue(TSizeMargins::TopIndex, 2300)); // 2300 >= 2970 - 254 - 500
}

TEST_F(Margins, ChangesMarkThePageDirtyAndRefusalsDoNot) {
    QSignalSpy dirty(&page, &TRptDesigner::OnReportDirty);
    page.Margins()->SetLeftMargin(2000); // refused
    page.Margins()->SetLeftMargin(317);  // unchanged
    // Neither a refused value nor the same value counts as a change, so no signal and the page
    // stays clean.
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_FALSE(page.Dirty());
    page.Margins()->SetLeftMargin(400);
    EXPECT_EQ(dirty.count(), 1);
    EXPECT_TRUE(page.Dirty());
    // Moving the binding counts as a change even though no margin value moved.
    page.Margins()->SetBindPos(TMarginBindPos::bpTop);
    EXPECT_EQ(dirty.count(), 2);
}

TEST_F(Margins, AssignCopiesFourMarginsNotTheBinding) {
    TRptDesigner other;
    other.SetPaperSize(2100, 2970);
    other.Margins()->SetLeftMargin(100);
    other.Margins()->SetBottomMargin(50);
    other.Margins()->SetBind(30);
    other.Margins()->SetBindPos(TMarginBindPos::bpTop);
    // Spies on the margins object itself to show that Assign emits one OnChange for all four
    // values rather than one per margin.
    QSignalSpy changed(page.Margins(), &TSizeMargins::OnChange);
    page.Margins()->Assign(*other.Margins());
    EXPECT_EQ(page.Margins()->LeftMargin(), 100);
    EXPECT_EQ(page.Margins()->BottomMargin(), 50);
    EXPECT_EQ(page.Margins()->Bind(), 0);
    EXPECT_EQ(page.Margins()->BindPos(), TMarginBindPos::bpLeft);
    EXPECT_EQ(changed.count(), 1);
}

using PageLayout = A4Page;

TEST_F(PageLayout, ClientAndContentRectanglesInDesignPixels) {
    // 2100 x 2970 tenths of a millimetre at 96 pixels per inch: 793.7 x 1122.5 pixels.
    EXPECT_EQ(page.ClientRect(), QRect(0, 0, 794, 1123));
    // 317 -> 119.8, 254 -> 96: each edge converted on its own.
    EXPECT_EQ(page.GetContentRect(), QRect(QPoint(120, 96), QPoint(794 - 120 - 1, 1123 - 96 - 1)));
    page.Margins()->SetBind(100); // 417 -> 157.6
    // The binding is added to the margin on its side in tenths of a millimetre before the
    // conversion to pixels.
    EXPECT_EQ(page.GetContentRect().left(), 158);
    page.Margins()->SetBindPos(TMarginBindPos::bpTop); // 354 -> 133.8
    // Once the binding is on top, the left edge returns to 120 and the top edge takes the extra
    // 100.
    EXPECT_EQ(page.GetContentRect().left(), 120);
    EXPECT_EQ(page.GetContentRect().top(), 134);
}

TEST_F(PageLayout, PaperSizeSignalsOnlyOnChange) {
    QSignalSpy spy(&page, &TRptDesigner::OnPaperSizeChanged);
    // Setting the same size again emits nothing; swapping width and height is a change and gives
    // the landscape pixel size.
    page.SetPaperSize(2100, 2970);
    EXPECT_EQ(spy.count(), 0);
    page.SetPaperSize(2970, 2100);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(page.ClientRect().size(), QSize(1123, 794));
}

TEST_F(PageLayout, DockedElementsFillTheContentRectangle) {
    // Each element gets the page as parent, a generated name, its bounds and then its alignment
    // before it is added as text.
    auto make = [&](TAlign align, QRect bounds) {
        auto* e = new TRptText(&page);
        e->setObjectName(page.MakeElementName(QStringLiteral("TRptText")));
        e->SetBounds(bounds);
        e->SetAlign(align);
        page.AddElement(e, MotherType::mmText);
        return e;
    };
    // Read before adding, so the expected rectangles use the area that the docked elements share.
    const QRect area = page.GetContentRect();
    TRptText* top2 = make(TAlign::alTop, QRect(0, 500, 10, 30));
    TRptText* top1 = make(TAlign::alTop, QRect(0, 50, 10, 20)); // above the other: placed first
    TRptText* bottom = make(TAlign::alBottom, QRect(0, 0, 10, 40));
    TRptText* left = make(TAlign::alLeft, QRect(0, 0, 50, 10));
    TRptText* right = make(TAlign::alRight, QRect(0, 0, 60, 10));
    TRptText* client = make(TAlign::alClient, QRect(0, 0, 1, 1));
    // Tops stack from the content top in the order of their original top (20 then 30, so 50), the
    // 40-pixel bottom element sits at the bottom, left and right fill the height between (h - 50 -
    // 40 = h - 90), and the client takes the rest (w - 50 - 60 = w - 110).
    const int l = area.left(), t = area.top(), w = area.width(), h = area.height();
    EXPECT_EQ(top1->Bounds(), QRect(l, t, w, 20));
    EXPECT_EQ(top2->Bounds(), QRect(l, t + 20, w, 30));
    EXPECT_EQ(bottom->Bounds(), QRect(l, t + h - 40, w, 40));
    EXPECT_EQ(left->Bounds(), QRect(l, t + 50, 50, h - 90));
    EXPECT_EQ(right->Bounds(), QRect(l + w - 60, t + 50, 60, h - 90));
    EXPECT_EQ(client->Bounds(), QRect(l + 50, t + 50, w - 110, h - 90));

    // A wider margin moves every docked element with it.
    page.Margins()->SetLeftMargin(635); // 240 pixels
    // 635 / 254 inches * 96 = 240 pixels; the client keeps its 50-pixel offset behind the left
    // element, giving 290.
    EXPECT_EQ(top1->Left(), 240);
    EXPECT_EQ(left->Left(), 240);
    EXPECT_EQ(client->Left(), 290);
}

TEST(PageModel, CreatedInCodeStartsWithoutPaper) {
    TRptDesigner page;
    // A page built without a design has zero paper width and height; the remaining expected values
    // are the defaults the class sets in code.
    EXPECT_EQ(page.PaperWidth(), 0);
    EXPECT_EQ(page.PaperHeight(), 0);
    EXPECT_EQ(page.PaperConst(), 9);
    EXPECT_DOUBLE_EQ(page.Version(), 2.2);
    EXPECT_EQ(page.Font().height, -12);
    EXPECT_EQ(page.Font().charset, 134);
}

using Elements = A4Page;

TEST_F(Elements, AddAndRemoveNotifyAndKeepTheMainRule) {
    QSignalSpy added(&page, &TRptDesigner::OnElementAdded);
    QSignalSpy deleted(&page, &TRptDesigner::OnElementDelete);
    auto* first = new TRptTable(&page);
    // Both tables ask to be main before they are added.
    first->SetMainFlag(true);
    auto* second = new TRptTable(&page);
    second->SetMainFlag(true);
    page.AddElement(first, MotherType::mmGrid);
    page.AddElement(second, MotherType::mmGrid);
    // Only the first one added keeps the flag; adding the second clears its flag instead of moving
    // the role.
    EXPECT_TRUE(first->IsMain());
    EXPECT_FALSE(second->IsMain());
    EXPECT_EQ(page.MainElement(), first);
    ASSERT_EQ(added.count(), 2);
    // The element kind is the third argument of OnElementAdded.
    EXPECT_EQ(added[0][2].value<MotherType>(), MotherType::mmGrid);

    // Removing the main element leaves the page without one, and the remaining table is not
    // promoted; the test frees the removed element itself.
    page.RemoveElement(first, MotherType::mmGrid);
    EXPECT_FALSE(page.HasMainElement());
    EXPECT_EQ(page.MainElement(), nullptr);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(page.Elements(), QList<TRptElement*>{second});
    delete first;

    second->SetMainFlag(true);
    // ClearElements emits OnElementDelete for the remaining element, bringing the count to 2.
    page.ClearElements();
    EXPECT_TRUE(page.Elements().isEmpty());
    EXPECT_EQ(deleted.count(), 2);
}

TEST_F(Elements, NamesAreNumberedWithoutTheLeadingT) {
    // Names drop a leading T in either case and take the lowest free number; a base without a
    // leading T, such as Box, is used whole.
    EXPECT_EQ(page.MakeElementName(QStringLiteral("TRptText")), QStringLiteral("RptText1"));
    // Elements that only have the page as parent, never added, already block their names. rpttext1
    // takes 1 regardless of letter case and RptText3 takes 3, so 2 is left.
    auto* a = new TRptText(&page);
    a->setObjectName(QStringLiteral("rpttext1")); // names compare without letter case
    auto* b = new TRptText(&page);
    b->setObjectName(QStringLiteral("RptText3"));
    EXPECT_EQ(page.MakeElementName(QStringLiteral("TRptText")), QStringLiteral("RptText2"));
    EXPECT_EQ(page.MakeElementName(QStringLiteral("tRptTable")), QStringLiteral("RptTable1"));
    EXPECT_EQ(page.MakeElementName(QStringLiteral("Box")), QStringLiteral("Box1"));
}

TEST_F(Elements, FreedAndRenamedNamesBecomeAvailableAgain) {
    QList<TRptText*> texts;
    for (int i = 0; i < 4; ++i) {
        auto* e = new TRptText(&page);
        // Each element is named before the next is made, so the four get RptText1 to RptText4.
        e->setObjectName(page.MakeElementName(QStringLiteral("TRptText")));
        texts << e;
    }
    EXPECT_EQ(texts[3]->Name(), QStringLiteral("RptText4"));
    // Destroying an element frees its number at once.
    delete texts[1];
    EXPECT_EQ(page.MakeElementName(QStringLiteral("TRptText")), QStringLiteral("RptText2"));
    // Renaming frees the old number too, and the lowest free number wins, so 1 comes before 2.
    texts[0]->setObjectName(QStringLiteral("Heading"));
    EXPECT_EQ(page.MakeElementName(QStringLiteral("TRptText")), QStringLiteral("RptText1"));
    EXPECT_TRUE(page.IsNameTaken(QStringLiteral("HEADING")));
    EXPECT_FALSE(page.IsNameTaken(QStringLiteral("RptText1")));
    // "RptText03" is not "RptText3": removing it frees nothing.
    texts[2]->setObjectName(QStringLiteral("RptText03"));
    delete texts[2];
    EXPECT_EQ(page.MakeElementName(QStringLiteral("TRptText")), QStringLiteral("RptText1"));
    // A component moved to another owner no longer holds its name here.
    TRptDesigner other;
    // Names are looked up among the owner's children, so changing the parent moves the name with
    // the element.
    texts[3]->setParent(&other);
    EXPECT_FALSE(page.IsNameTaken(QStringLiteral("RptText4")));
    EXPECT_TRUE(other.IsNameTaken(QStringLiteral("RptText4")));
}

TEST(ElementNames, FriendlyNames) {
    const struct {
        const char* name;
        const char* friendly;
    } cases[] = {
        {"RptText1", "文本1"}, {"RptTable2", "表格2"},   {"RptImage10", "图片10"},
        {"RptRtf3", "文档3"},  {"MyRptTableX", "表格X"}, {"RptTextRptTable", "文本RptTable"},
        {"Caption", ""},       {"rpttext1", ""},
    };
    // The display name replaces the kind word after Rpt and keeps the rest as written. Text before
    // Rpt is dropped, the suffix need not be a number, and a second Rpt is not replaced. A name
    // without Rpt, or with a lowercase rpt, gives an empty string, so this match is
    // case-sensitive, unlike name lookup.
    for (const auto& c : cases) {
        EXPECT_EQ(TRptDesigner::ElementFriendlyName(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.friendly))
            << c.name;
    }
}

TEST_F(Elements, TypeOfExactClassesOnly) {
    TRptText text(&page);
    TRptTable table(&page);
    // Text and table map to their kinds; the page itself and a null pointer both give mmNone.
    EXPECT_EQ(TRptDesigner::ElementTypeOf(&text), MotherType::mmText);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(&table), MotherType::mmGrid);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(&page), MotherType::mmNone);
    EXPECT_EQ(TRptDesigner::ElementTypeOf(nullptr), MotherType::mmNone);
}

TEST_F(Elements, FrontAndBackReorderAndMarkDirty) {
    QList<TRptElement*> list;
    for (int i = 0; i < 3; ++i) {
        auto* e = new TRptText(&page);
        page.AddElement(e, MotherType::mmText);
        list << e;
    }
    // true moves the element to the end of the list and false to the start; the first call marks
    // the page dirty.
    page.BringToFront(list[0], true);
    EXPECT_EQ(page.Elements(), (QList<TRptElement*>{list[1], list[2], list[0]}));
    EXPECT_TRUE(page.Dirty());
    page.BringToFront(list[2], false);
    EXPECT_EQ(page.Elements(), (QList<TRptElement*>{list[2], list[1], list[0]}));
}

TEST(PageState, UpdateLockSilencesDirtyNotifications) {
    TRptDesigner page;
    QSignalSpy spy(&page, &TRptDesigner::OnReportDirty);
    // SetDirty emits even when the value does not change.
    page.SetDirty(false);
    EXPECT_EQ(spy.count(), 1); // whatever the value
    // Locks nest: after two BeginUpdate calls one EndUpdate still leaves the page locked, so
    // neither SetDirty call emits, though the flag is stored.
    page.BeginUpdate();
    page.BeginUpdate();
    page.SetDirty(true);
    page.EndUpdate();
    page.SetDirty(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(page.Dirty());
    page.EndUpdate();
    page.EndUpdate(); // never below zero
    EXPECT_EQ(page.UpdateLock(), 0);
    page.SetDirty(true);
    EXPECT_EQ(spy.count(), 2);
}

namespace {

// Records each lookup in RequestText form and the page-information object it was given, answering
// the string value.
struct RecordingValues : IRptSourcesValues {
    QStringList calls;
    IRptPageInfoEnumerator* seenPageInfo = nullptr;
    QVariant LookupValue(const ValueBinding& b, RecordPosition at,
                         IRptPageInfoEnumerator* pageInfo) override {
        calls << RequestText(b, at);
        seenPageInfo = pageInfo;
        return QStringLiteral("value");
    }
};

// Holds the design text and state in fields; offersValues switches SourcesValues to null, and
// opened records the flag of each OpenUnparsedSources call in order.
struct FakeProvider : IRptDesignProvider {
    QString xml;
    RptProviderState state = RptProviderState::rpsUnspecial;
    RecordingValues values;
    bool offersValues = true;
    QList<bool> opened;
    QString XML() const override { return xml; }
    void SetXML(const QString& text) override { xml = text; }
    RptProviderState State() const override { return state; }
    void SetState(RptProviderState s) override { state = s; }
    IRptSourcesValues* SourcesValues() override { return offersValues ? &values : nullptr; }
    void OpenUnparsedSources(bool databaseOnly) override { opened << databaseOnly; }
};

struct FixedPageInfo : IRptPageInfoEnumerator {
    // Answers ten times the code, so a forwarded result is easy to tell from the page's own 0.
    int GetPageInfo(int code) override { return code * 10; }
};

} // namespace

TEST(PageProvider, ValueLookupIsForwardedWithThePageAsPageInformation) {
    TRptDesigner page;
    // Without a provider the lookup gives an invalid QVariant.
    EXPECT_FALSE(
        page.GetRptSourceData(nullptr, MotherType::mmText, 1, "S", "S.F", 0, {}, 1, 0).isValid());
    FakeProvider provider;
    provider.xml = QStringLiteral("<BVReport/>");
    page.SetProvider(&provider);
    // The arguments reach the request in order: kind 3, source, field, format type 2, format, row
    // 5 and sub-row 2; the first two arguments do not appear in it.
    const QVariant v =
        page.GetRptSourceData(nullptr, MotherType::mmText, 3, QStringLiteral("Orders"),
                              QStringLiteral("Orders.Amount"), 2, QStringLiteral("0.00"), 5, 2);
    EXPECT_EQ(v.toString(), QStringLiteral("value"));
    EXPECT_EQ(provider.values.calls,
              QStringList{QStringLiteral("3|Orders|Orders.Amount|2|0.00|5|2")});
    // The page passes itself as the page-information enumerator.
    EXPECT_EQ(provider.values.seenPageInfo, &page);

    // A provider that offers no data-source object also yields an invalid value.
    provider.offersValues = false;
    EXPECT_FALSE(
        page.GetRptSourceData(nullptr, MotherType::mmText, 1, "S", "S.F", 0, {}, 1, 0).isValid());
}

TEST(PageProvider, PageInformationComesFromTheInstalledHandler) {
    TRptDesigner page;
    // With no handler installed the page answers 0.
    EXPECT_EQ(page.GetPageInfo(3), 0);
    FixedPageInfo handler;
    page.SetPageInfoHandler(&handler);
    EXPECT_EQ(page.GetPageInfo(3), 30);
    page.SetPageInfoHandler(nullptr);
    EXPECT_EQ(page.GetPageInfo(3), 0);
}

TEST(PageProvider, SwitchingHandsTheChangedDesignBack) {
    TRptDesigner page;
    FakeProvider first;
    first.xml =
        QStringLiteral("<BVReport Title=\"one\" PaperWidth=\"2100\" PaperHeight=\"2970\"/>");
    FakeProvider second;
    second.xml =
        QStringLiteral("<BVReport Title=\"two\" PaperWidth=\"1000\" PaperHeight=\"1000\"/>");
    second.state = RptProviderState::rpsAdded;

    page.SetProvider(&first);
    // Loading reads the title from the design attributes, opens the unparsed sources once with
    // false and leaves the page clean.
    EXPECT_EQ(page.Title(), QStringLiteral("one"));
    EXPECT_EQ(first.opened, QList<bool>{false});
    EXPECT_FALSE(page.Dirty());

    page.SetTitle(QStringLiteral("changed"));
    page.SetDirty(true);
    // Switching away from a dirty page writes the current design back into the old provider's XML
    // and sets its state to rpsDirty before loading the new one.
    page.SetProvider(&second);
    EXPECT_TRUE(first.xml.contains(QStringLiteral("Title=\"changed\"")));
    EXPECT_EQ(first.state, RptProviderState::rpsDirty);
    EXPECT_EQ(page.Title(), QStringLiteral("two"));

    // An unchanged design is not written back, and a state other than
    // RptProviderState::rpsUnspecial is kept.
    page.SetProvider(&first);
    // The second design was not changed, so its text is still the one it was given.
    EXPECT_EQ(second.xml.left(30), QStringLiteral("<BVReport Title=\"two\" PaperWid"));
    page.SetDirty(true);
    page.SetProvider(nullptr);
    EXPECT_EQ(first.state, RptProviderState::rpsDirty);
    // A null provider is accepted and leaves the page with none.
    EXPECT_EQ(page.Provider(), nullptr);
}

TEST(PageProvider, ShowSourceOffOpensDatabaseSources) {
    TRptDesigner page;
    FakeProvider provider;
    provider.xml = QStringLiteral("<BVReport/>");
    page.SetProvider(&provider);
    // Turning source display on opens nothing; only turning it off opens the sources, with
    // databaseOnly true.
    page.SetShowSource(true);
    EXPECT_EQ(provider.opened, QList<bool>{false});
    page.SetShowSource(false);
    EXPECT_EQ(provider.opened, (QList<bool>{false, true}));
}

TEST(PageProvider, BrokenDesignIsSwallowedKeepingWhatWasRead) {
    TRptDesigner page;
    FakeProvider provider;
    // PaperHeight x cannot be read as a number; loading must not throw, must keep the provider and
    // must leave the update lock balanced at 0.
    provider.xml = QStringLiteral("<BVReport PaperWidth=\"1000\" PaperHeight=\"x\"/>");
    page.SetProvider(&provider);
    EXPECT_EQ(page.Provider(), &provider);
    EXPECT_EQ(page.UpdateLock(), 0);
}

TEST(Devices, RateFollowsThePixelRatioAndIsCached) {
    TRptDesigner page;
    QImage plain(10, 10, QImage::Format_RGB32);
    QImage doubled(10, 10, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2.0);
    EXPECT_DOUBLE_EQ(page.DpiRate(&plain), 1.0);
    // Each image gets its own answer, so the rate is remembered for each device rather than once
    // for the page.
    EXPECT_DOUBLE_EQ(page.DpiRate(&doubled), 2.0);
    doubled.setDevicePixelRatio(1.0);
    EXPECT_DOUBLE_EQ(page.DpiRate(&doubled), 2.0); // the first answer is kept
}

TEST(Devices, FontsFollowTheDeviceResolution) {
    TRptDesigner page;
    QImage image(10, 10, QImage::Format_RGB32);
    // 23622 dots per metre * 0.0254 = 600.0 pixels per inch.
    image.setDotsPerMeterX(23622); // 600 pixels per inch
    image.setDotsPerMeterY(23622);
    RptFont font = RptFont::PageFont();
    page.AdjustFontToDevice(font, &image);
    EXPECT_EQ(font.pixelsPerInch, 600);
    EXPECT_EQ(font.size, 9);
    // A 9-point font at 600 pixels per inch is 9 * 600 / 72 = 75 pixels tall, stored as a negative
    // height; the point size stays 9.
    EXPECT_EQ(font.height, -75);

    QImage screen(10, 10, QImage::Format_RGB32);
    screen.setDotsPerMeterY(3780); // 96 pixels per inch
    RptFont same = RptFont::PageFont();
    page.AdjustFontToDevice(same, &screen);
    // At 96 pixels per inch the font comes back unchanged.
    EXPECT_EQ(same, RptFont::PageFont());

    QImage retina(10, 10, QImage::Format_RGB32);
    retina.setDotsPerMeterY(3780);
    // The pixel ratio multiplies the resolution: 96 * 1.5 = 144, and 9 * 144 / 72 = 18.
    retina.setDevicePixelRatio(1.5);
    RptFont scaled = RptFont::PageFont();
    page.AdjustFontToDevice(scaled, &retina);
    EXPECT_EQ(scaled.pixelsPerInch, 144);
    EXPECT_EQ(scaled.height, -18);
}
