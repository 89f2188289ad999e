/*
 * Tests the report image element through a designer page. It covers reading the element's
 * attributes from design XML and writing them back, storing or leaving out its picture, placing
 * and drawing it on canvases, and acting on its verbs. The fixture owns one TRptDesigner. Load
 * feeds XML to the page and returns its first element cast to an image, or null. Add creates an
 * image parented to the page, and RedBlueElement builds a fixed element to draw. Bound elements
 * get their pictures either from a ValueLookup passed to RenderOnPage or from a provider set on
 * the page, which each such test clears before it ends.
 */
#include "elements/RptImage.h"

#include "TestSupport.h"
#include "canvas/ElementText.h"
#include "canvas/ImageCanvas.h"
#include "common/Error.h"
#include "common/Services.h"
#include "document/FixedSources.h"
#include "document/RptDesigner.h"
#include "elements/PictureCodec.h"
#include "elements/PictureFiles.h"
#include "xml/HexText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// These are colours as 24-bit RGB, for comparing with masked canvas pixels.
constexpr QRgb kCyan = 0x00FFFF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// Every design is wrapped in a report tag with a paper size; %1 takes the image XML.
const QString kPage =
    QStringLiteral("<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\">%1</BVReport>");

struct RptImageTest : ::testing::Test {
    TRptDesigner page;

    TRptImage* Load(const QString& img) {
        EXPECT_TRUE(page.LoadDesignXML(kPage.arg(img)));
        // value(0) gives null on an empty element list, and qobject_cast gives null for an element
        // that is not an image.
        return qobject_cast<TRptImage*>(page.Elements().value(0));
    }
    TRptImage* Add() {
        // The new element is parented to the page and registered with it as an image element.
        auto* image = new TRptImage(&page);
        page.AddElement(image, MotherType::mmImage);
        return image;
    }
    // A new element at (10, 5) of 40 x 30 showing a 20 x 10 red and blue bitmap.
    TRptImage* RedBlueElement() {
        auto* image = Add();
        image->SetBounds(QRect(10, 5, 40, 30));
        image->SetPicture(BitmapPicture(RedBlue(20, 10)));
        return image;
    }
};

// The picture element's own part of a written design.
QString ImageXml(TRptDesigner& page) {
    const QString xml = page.GetDesignXML();
    // The result runs from the first <img up to, but not including, the closing report tag.
    const qsizetype start = xml.indexOf(QStringLiteral("<img"));
    return xml.mid(start, xml.lastIndexOf(QStringLiteral("</BVReport>")) - start);
}

} // namespace

TEST_F(RptImageTest, PlacementFlagsReadWithTheirDefaults) {
    struct Case {
        const char* attributes;
        bool stretch, center, autoSize, transparent;
    };
    // A flag reads as true for any nonzero integer (-1, 1, 7) and false for 0. Stretch defaults to
    // true, and AutoSize comes out true only when Stretch is 0 and Center is not set.
    const Case cases[] = {
        {"", true, false, false, false},
        {"Stretch=\"0\"", false, false, true, false},
        {"Stretch=\"0\" Center=\"-1\"", false, true, false, false},
        {"Center=\"1\" Transparent=\"7\"", true, true, false, true},
        {"Stretch=\"-1\" Transparent=\"0\"", true, false, false, false},
    };
    for (const Case& c : cases) {
        const TRptImage* image = Load(
            QStringLiteral("<img ID=\"I\" Left=\"1\" Top=\"2\" Width=\"30\" Height=\"40\" %1/>")
                .arg(QLatin1String(c.attributes)));
        ASSERT_NE(image, nullptr) << c.attributes;
        EXPECT_EQ(image->Stretch(), c.stretch) << c.attributes;
        EXPECT_EQ(image->Center(), c.center) << c.attributes;
        EXPECT_EQ(image->AutoSize(), c.autoSize) << c.attributes;
        EXPECT_EQ(image->Transparent(), c.transparent) << c.attributes;
        EXPECT_EQ(image->Bounds(), QRect(1, 2, 30, 40)) << c.attributes;
    }
    // Values that are not plain decimal integers make loading throw ConvertError; this includes an
    // empty value, a fraction and hex notation.
    for (const char* bad :
         {"Center=\"yes\"", "Stretch=\"\"", "DataType=\"1.5\"", "Left=\"0x10\""}) {
        EXPECT_THROW(page.LoadDesignXML(
                         kPage.arg(QStringLiteral("<img ID=\"I\" %1/>").arg(QLatin1String(bad)))),
                     ConvertError)
            << bad;
    }
}

TEST_F(RptImageTest, AnAutosizedElementTakesItsPicturesSize) {
    // The picture is stored as hex design text in a Meta child, in the same form the element
    // writes it.
    const QString hex = PictureToHexSource(BitmapPicture(RedBlue(20, 10)));
    const QString meta = QStringLiteral("<Meta HexSource=\"%1\"/>").arg(hex);
    const TRptImage* own = Load(
        QStringLiteral(
            "<img ID=\"I\" Left=\"5\" Top=\"6\" Width=\"64\" Height=\"64\" Stretch=\"0\">%1</img>")
            .arg(meta));
    // With Stretch off and no Center the element auto-sizes: its position stays, and its 64 x 64
    // bounds become the 20 x 10 picture.
    EXPECT_EQ(own->Bounds(), QRect(5, 6, 20, 10));
    const TRptImage* stretched = Load(
        QStringLiteral("<img ID=\"I\" Left=\"5\" Top=\"6\" Width=\"64\" Height=\"64\">%1</img>")
            .arg(meta));
    // When stretched, the written bounds are kept, while the picture still reports its own
    // 20-pixel width.
    EXPECT_EQ(stretched->Bounds(), QRect(5, 6, 64, 64));
    EXPECT_EQ(stretched->Kind(), PictureKind::Bitmap);
    EXPECT_EQ(stretched->PictureWidth(), 20);
}

TEST_F(RptImageTest, AttributesAreWrittenOnlyWhenTheyDifferFromTheirDefaults) {
    auto* image = Add();
    image->setObjectName(QStringLiteral("RptImage1"));
    image->SetBounds(QRect(1, 2, 3, 4));
    // A new element writes only its ID and bounds; flags at their defaults and an empty binding
    // are left out.
    EXPECT_EQ(
        ImageXml(page),
        QStringLiteral("<img ID=\"RptImage1\" Left=\"1\" Top=\"2\" Width=\"3\" Height=\"4\"/>"));
    image->SetCenter(true);
    image->SetStretch(false);
    image->SetTransparent(true);
    image->SetDataSource(QStringLiteral("Products"));
    image->SetDataField(QStringLiteral("Products.photo"));
    image->SetDataType(rdtDataValue);
    // Flags that differ are written as -1 for true and 0 for false, in the order Center, Stretch,
    // Transparent, followed by the binding attributes.
    EXPECT_EQ(ImageXml(page),
              QStringLiteral("<img ID=\"RptImage1\" Left=\"1\" Top=\"2\" Width=\"3\" Height=\"4\" "
                             "Center=\"-1\" Stretch=\"0\" Transparent=\"-1\" DataType=\"1\" "
                             "DataSource=\"Products\" DataField=\"Products.photo\"/>"));
}

TEST_F(RptImageTest, OnlyAnUnboundElementWithAPictureStoresIt) {
    FixedSources sources;
    sources.answer = PictureFile("photo.jpg");
    page.SetProvider(&sources);
    // With source display off, a bound element shows data rather than its binding placeholder.
    page.SetShowSource(false);
    auto* image = Add();
    image->SetBounds(QRect(0, 0, 40, 30));
    // An element with no picture stores nothing.
    EXPECT_FALSE(ImageXml(page).contains(QStringLiteral("<Meta")));

    image->SetPicture(BitmapPicture(RedBlue(2, 2)));
    EXPECT_TRUE(ImageXml(page).contains(QStringLiteral("<Meta HexSource=\"")));

    // Bound, the element shows the preview row's picture but never stores it.
    image->SetDataField(QStringLiteral("Products.photo"));
    image->SetDataType(rdtDataValue);
    EXPECT_FALSE(image->ShowsBinding());
    // The element now shows the provider's JPEG, not the bitmap set before, yet the written XML
    // holds no Meta child.
    EXPECT_EQ(image->Picture().Kind(), PictureKind::Jpeg);
    EXPECT_FALSE(ImageXml(page).contains(QStringLiteral("<Meta")));
    // The provider is detached before the local FixedSources is destroyed, so the page keeps no
    // pointer to it.
    page.SetProvider(nullptr);
}

TEST_F(RptImageTest, BindingAndUnbindingClearThePicture) {
    auto* image = RedBlueElement();
    // rdtNone leaves the element unbound, so the picture set by RedBlueElement stays.
    image->SetDataType(rdtNone);
    EXPECT_FALSE(image->Picture().IsEmpty());
    // No sources: the placeholder.
    image->SetDataField(QStringLiteral("photo"));
    image->SetDataType(rdtDataValue);
    // Binding drops the stored picture; with no provider the element shows its placeholder.
    EXPECT_TRUE(image->Picture().IsEmpty());
    EXPECT_TRUE(image->ShowsBinding());
    image->SetPicture(BitmapPicture(RedBlue(2, 2)));
    // Unbinding clears the picture too, even one set while the element was bound.
    image->SetDataType(rdtNone);
    EXPECT_TRUE(image->Picture().IsEmpty());
}

TEST_F(RptImageTest, PicturesArePlacedByStretchCentreOrTheirOwnSize) {
    // Worked example for the centred case: 11 + (40 - 20) / 2 = 21 and 6 + (30 - 10) / 2 = 16. At
    // a scale of 1.5 the element starts at 15 and is 60 wide, so the 30-wide picture starts at 15
    // + 15 + 1 = 31.
    struct Case {
        const char* what;
        bool stretch, center;
        double sx, sy;
        QRect drawn; // where the red and blue picture lands on the page
    };
    // The element is at (10, 5) and 40 x 30, one pixel further right and down for the page's
    // frame; the picture is 20 x 10.
    const Case cases[] = {
        {"stretched", true, false, 1, 1, QRect(11, 6, 40, 30)},
        {"centred", false, true, 1, 1, QRect(21, 16, 20, 10)},
        {"own size", false, false, 1, 1, QRect(11, 6, 20, 10)},
        {"own size at twice", false, false, 2, 2, QRect(22, 12, 40, 20)},
        {"centred at 1.5 x 0.5", false, true, 1.5, 0.5, QRect(31, 8, 30, 5)},
    };
    for (const Case& c : cases) {
        auto* image = RedBlueElement();
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        // Each case draws on a fresh cyan canvas, so any non-cyan pixel outside the expected
        // rectangle means the picture spilled past it.
        ImageCanvas canvas(QSize(120, 80), Qt::cyan);
        image->RenderOnPage(*canvas, 1, {}, c.sx, c.sy, 0, 0);
        const QRect& d = c.drawn;
        // Red at the top-left corner and blue at the inclusive bottom-right corner show that the
        // whole picture landed in d, not only a part of it.
        EXPECT_EQ(canvas.At(d.left(), d.top()), kRed) << c.what;
        EXPECT_EQ(canvas.At(d.right(), d.bottom()), kBlue) << c.what;
        EXPECT_FALSE(canvas.ChangedOutside(d, kCyan)) << c.what;
        // The element is removed so the next case's RedBlueElement is the only one on the page.
        page.ClearElements();
    }
}

TEST_F(RptImageTest, BoundElementsDrawTheRecordsPicture) {
    auto* image = Add();
    image->SetBounds(QRect(0, 0, 40, 20));
    image->SetDataSource(QStringLiteral("Products"));
    image->SetDataField(QStringLiteral("Products.photo"));
    image->SetDataType(rdtDataValue);
    QStringList requests;
    QVariant answer;
    const ValueLookup lookup = [&](const QObject*, MotherType type, const ValueBinding& b,
                                   RecordPosition at) {
        // Each request is recorded as the element type number plus RequestText of the binding and
        // record position, and the lookup then returns whatever answer the current case set.
        requests << QString::number(int(type)) + QLatin1Char('|') + RequestText(b, at);
        return answer;
    };
    struct Case {
        const char* what;
        QVariant value;
        bool drawn;
    };
    // Bytes and hex text both read as the bitmap; an empty value and text that is no picture leave
    // the canvas untouched.
    const Case cases[] = {
        {"bytes", FileOf(RedBlue(4, 2), "BMP"), true},
        {"hexadecimal text", BytesToHex(FileOf(RedBlue(4, 2), "BMP")), true},
        {"empty", QVariant(), false},
        {"not a picture", QStringLiteral("Pen"), false},
    };
    for (const Case& c : cases) {
        answer = c.value;
        ImageCanvas canvas(QSize(60, 40), Qt::cyan);
        image->RenderOnPage(*canvas, 3, lookup, 1, 1, 0, 0);
        // ChangedOutside with an empty rectangle asks whether any pixel at all has changed from
        // cyan.
        EXPECT_EQ(canvas.ChangedOutside(QRect(), kCyan), c.drawn) << c.what;
        if (c.drawn) {
            // At scale 1 the 4 x 2 bitmap fills the 40 x 20 element one pixel in from the frame,
            // so red shows at 1, 1 and blue at 40, 20.
            EXPECT_EQ(canvas.At(1, 1), kRed) << c.what;
            EXPECT_EQ(canvas.At(40, 20), kBlue) << c.what;
        }
    }
    // Only the first request is compared, and it carries the page number 3 passed to RenderOnPage.
    EXPECT_EQ(requests.value(0), QStringLiteral("2|1|Products|Products.photo|0||3|0"));
    // Without sources nothing is drawn.
    ImageCanvas none(QSize(60, 40), Qt::cyan);
    // With no lookup a bound element has no value, and nothing at all is painted.
    image->RenderOnPage(*none, 1, {}, 1, 1, 0, 0);
    EXPECT_FALSE(none.ChangedOutside(QRect(), kCyan));
}

TEST_F(RptImageTest, TheSurfaceShowsThePlaceholderWhileThePageShowsSources) {
    FixedSources sources;
    sources.answer = FileOf(RedBlue(4, 2), "BMP");
    page.SetProvider(&sources);
    // Preview row 4 is what reaches the provider's request once sources are shown.
    page.SetPreviewRow(4);
    auto* image = Add();
    image->SetBounds(QRect(0, 0, 40, 20));
    image->SetDataField(QStringLiteral("Products.photo"));
    page.SetShowSource(true);
    image->SetDataType(rdtDataValue);

    ImageCanvas placeholder(QSize(40, 20), Qt::cyan);
    image->PaintOnSurface(*placeholder);
    EXPECT_TRUE(image->ShowsBinding());
    const QImage& shown = placeholder.Finish();
    // The placeholder leaves the corner cyan and paints part of the middle row in the bound-text
    // background colour, and the provider is never asked.
    EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, kCyan);
    int grey = 0;
    for (int x = 0; x < 40; ++x) {
        grey += (shown.pixel(x, 10) & 0xFFFFFF) == Rgb(kBoundTextBackground) ? 1 : 0;
    }
    EXPECT_GT(grey, 0);
    EXPECT_TRUE(sources.requests.isEmpty());

    // With source display switched off, painting asks the provider once, for the preview row, and
    // draws its bitmap over the whole element.
    page.SetShowSource(false);
    ImageCanvas data(QSize(40, 20), Qt::cyan);
    image->PaintOnSurface(*data);
    EXPECT_FALSE(image->ShowsBinding());
    EXPECT_EQ(data.At(1, 1), kRed);
    EXPECT_EQ(data.At(39, 19), kBlue);
    EXPECT_EQ(sources.requests, QStringList{QStringLiteral("1||Products.photo|0||4|0")});
    page.SetProvider(nullptr);
}

TEST_F(RptImageTest, VerbsShowAndChangeThePlacement) {
    auto* image = RedBlueElement();
    const QList<ElementVerb> verbs = image->Verbs();
    QStringList shown;
    for (const ElementVerb& v : verbs) {
        shown << QStringLiteral("%1 %2 %3 %4%5")
                     .arg(v.number)
                     .arg(v.name, v.caption)
                     .arg(v.checked ? QStringLiteral("ticked") : QStringLiteral("-"))
                     .arg(v.enabled ? QString() : QStringLiteral(" disabled"));
    }
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("300 rdpmiRptImgCenter 居中放置 -"),
                         QStringLiteral("301 rdpmiRptImgTrans 底色透明 -"),
                         QStringLiteral("302 rdpmiRptImgStretch 原始大小 -"),
                         QStringLiteral("303 rdpmiRptImgSepa1 - -"),
                         QStringLiteral("304 rdpmiRptImgPaste 粘贴图片 - disabled"),
                         QStringLiteral("305 rdpmiRptImgLoad 调入图片... -"),
                         QStringLiteral("306 rdpmiRptImgSepa2 - -"),
                     }));

    struct Step {
        int verb;
        bool value;
        bool stretch, center, autoSize, transparent;
    };
    // Each step starts from the flags the previous step left. Own size turns Stretch off and
    // AutoSize on. Centring turns AutoSize off, and uncentring brings it back. Turning own size
    // off restores Stretch and drops AutoSize, while Transparent carries through.
    const Step steps[] = {
        {verbImageOwnSize, true, false, false, true, false},
        {verbImageCenter, true, false, true, false, false},
        {verbImageCenter, false, false, false, true, false},
        {verbImageTransparent, true, false, false, true, true},
        {verbImageOwnSize, false, true, false, false, true},
    };
    for (const Step& s : steps) {
        // The dirty flag is cleared first so each step's own change is what gets seen.
        page.SetDirty(false);
        image->VerbAction(s.verb, 0, s.value);
        EXPECT_TRUE(page.Dirty()) << s.verb;
        EXPECT_EQ(image->Stretch(), s.stretch) << s.verb;
        EXPECT_EQ(image->Center(), s.center) << s.verb;
        EXPECT_EQ(image->AutoSize(), s.autoSize) << s.verb;
        EXPECT_EQ(image->Transparent(), s.transparent) << s.verb;
        // VerbActionValue gives an invalid variant for each of these verbs, whatever state the
        // step left.
        EXPECT_FALSE(image->VerbActionValue(s.verb, 0).isValid());
    }
    // Original size takes the picture's size.
    image->VerbAction(verbImageOwnSize, 0, true);
    // Own size on the 40 x 30 element resizes it to the 20 x 10 picture.
    EXPECT_EQ(image->Bounds().size(), QSize(20, 10));
    // Any verb marks the design changed, even one the element does not know.
    page.SetDirty(false);
    image->VerbAction(999, 0, true);
    EXPECT_TRUE(page.Dirty());
}

TEST_F(RptImageTest, TheLoadVerbReadsTheChosenFile) {
    QTemporaryDir dir;
    const QString notPicture = dir.filePath(QStringLiteral("notes.txt"));
    QFile text(notPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    QString chosen;
    Services services = CurrentServices();
    // The file chooser is replaced for the scope of this test and returns whatever chosen holds
    // when the verb runs.
    services.choosePictureFile = [&] { return chosen; };
    const ScopedServices chooser(services);

    auto* image = Add();
    image->SetBounds(QRect(0, 0, 40, 30));
    chosen = QStringLiteral(VEVEZO_FIXTURES "/pictures/photo.jpg");
    image->VerbAction(verbImageLoad, 0, true);
    EXPECT_EQ(image->Picture().Kind(), PictureKind::Jpeg);
    // An element without a picture becomes transparent first.
    EXPECT_TRUE(image->Transparent());

    chosen.clear(); // nothing chosen: nothing changes
    image->VerbAction(verbImageLoad, 0, true);
    EXPECT_EQ(image->Picture().Kind(), PictureKind::Jpeg);

    // A file that is not a picture leaves the element with an empty picture rather than the
    // previous JPEG.
    chosen = notPicture;
    image->VerbAction(verbImageLoad, 0, true);
    EXPECT_TRUE(image->Picture().IsEmpty());
    // For a file that does not exist, LoadPictureFile returns false.
    EXPECT_FALSE(image->LoadPictureFile(dir.filePath(QStringLiteral("missing.png"))));
    // Bound elements take no file.
    image->SetDataType(rdtDataValue);
    // value(5) is the load verb, number 305 in the list above; binding the element disables it.
    EXPECT_FALSE(image->Verbs().value(5).enabled);
}
