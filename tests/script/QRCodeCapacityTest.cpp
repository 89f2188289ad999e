/*
 * Checks the most text each encoding fits into one QR symbol, and that the smallest version able
 * to hold the data is chosen. CheckLargest fills a code to its limit and expects a version-40
 * symbol that the ZXing-based DecodeQR reads back byte for byte. It then adds one character and
 * expects an Error, with no symbol left to size, list or draw. The limits are those of error
 * correction level L: 7089 digits, 4296 alphanumeric characters or 2953 bytes at version 40, and
 * 41, 25 or 17 at version 1.
 */
#include "TestSupport.h"
#include "common/Error.h"
#include "script/ErrorText.h"
#include "script/QRDecode.h"
#include "script/QRRender.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Fills the code with the text, which must be the most its symbol can hold: it reads back whole
// from a version-40 symbol, and one character more is refused and leaves no symbol.
void CheckLargest(TZXingQRCode::TQRCodeEncoding encoding, const QString& text,
                  const QByteArray& bytes, const QString& oneMore) {
    TZXingQRCode code;
    code.SetEncoding(encoding);
    code.SetData(text);
    EXPECT_EQ(code.Version(), 40);
    EXPECT_EQ(code.Rows(), GridSide(40));
    // Three pixels a module keeps the 179-module side at 537 pixels. RenderQR's margins put that
    // inside a 577-pixel picture.
    const DecodedQR decoded = DecodeQR(RenderQR(code, 3));
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, bytes);

    // The failed SetData must drop the version-40 symbol just read back, so size, JSON and drawing
    // are all checked as for an empty code.
    EXPECT_THROW(code.SetData(text + oneMore), Error);
    EXPECT_EQ(code.Rows(), 0);
    EXPECT_EQ(code.Columns(), 0);
    EXPECT_EQ(code.AsJSON(), QStringLiteral("[]"));
    ImageCanvas c(QSize(600, 600));
    EXPECT_FALSE(code.DrawInto(*c, {0, 0, 600, 600}));
    // With an empty rectangle, this checks that no pixel of the white canvas was changed, so the
    // refused draw painted nothing.
    EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite));
}

QString Repeated(const QString& unit, int times) {
    return unit.repeated(times);
}

} // namespace

TEST(QRCodeCapacity, LargestNumericText) {
    // 709 repeats give 7090 digits and left keeps the first 7089. The text ends in 8, and the
    // extra 7 would be the 7090th digit.
    const QString digits = Repeated(QStringLiteral("0123456789"), 709).left(7089);
    CheckLargest(TZXingQRCode::qrAuto, digits, digits.toLatin1(), QStringLiteral("7"));
}

TEST(QRCodeCapacity, LargestAlphanumericText) {
    // The twelve-character unit holds the nine alphanumeric symbols besides letters and digits; 12
    // × 358 is 4296.
    const QString text = Repeated(QStringLiteral("AB1 $%*+-./:"), 358);
    ASSERT_EQ(text.size(), 4296);
    CheckLargest(TZXingQRCode::qrAlphanumeric, text, text.toLatin1(), QStringLiteral("Z"));
}

TEST(QRCodeCapacity, LargestLatin1Text) {
    // Each é is one Latin-1 byte, so 2953 of them fill the byte capacity, and qrAuto is expected
    // to keep that one-byte form.
    const QString text = Repeated(QStringLiteral("é"), 2953);
    CheckLargest(TZXingQRCode::qrAuto, text, text.toLatin1(), QStringLiteral("a"));
}

TEST(QRCodeCapacity, LargestUtf8TextCountsTheByteOrderMark) {
    const QString text = Repeated(QStringLiteral("a"), 2950);
    // The three mark bytes count against the 2953-byte limit. So qrUTF8BOM takes only 2950
    // letters, while qrUTF8NoBOM takes 2953.
    CheckLargest(TZXingQRCode::qrUTF8BOM, text, "\xEF\xBB\xBF" + text.toLatin1(),
                 QStringLiteral("b"));
    CheckLargest(TZXingQRCode::qrUTF8NoBOM, text + "abc", (text + "abc").toLatin1(),
                 QStringLiteral("d"));
}

TEST(QRCodeCapacity, LargestGb18030Text) {
    // Two bytes a character: 1476 characters and one byte more make 2953 bytes.
    const QString text = Repeated(QStringLiteral("中"), 1476) + QStringLiteral("a");
    CheckLargest(TZXingQRCode::qrGB18030, text,
                 QByteArray("\xD6\xD0").repeated(1476) + QByteArray("a"), QStringLiteral("b"));
}

TEST(QRCodeCapacity, TheSmallestVersionHoldingTheDataIsChosen) {
    struct Step {
        QString fits;
        QString oneMore;
    };
    // The most a version-1 symbol at level L holds in each mode.
    for (const Step& step : {Step{QString(41, u'7'), QStringLiteral("7")},
                             Step{QString(25, u'A'), QStringLiteral("A")},
                             Step{QString(17, u'a'), QStringLiteral("a")}}) {
        SCOPED_TRACE(step.fits.toStdString());
        TZXingQRCode code;
        // The encoding stays qrAuto, so digits, capitals and lower-case letters each pick their
        // own mode, and each has its own version-1 limit.
        code.SetData(step.fits);
        EXPECT_EQ(code.Version(), 1);
        EXPECT_EQ(code.Rows(), GridSide(1));
        // One character past the version-1 limit must move to version 2, whose side with the quiet
        // zone is 17 + 8 + 2 = 27 modules.
        code.SetData(step.fits + step.oneMore);
        EXPECT_EQ(code.Version(), 2);
        EXPECT_EQ(code.Rows(), GridSide(2));
        const DecodedQR decoded = DecodeQR(RenderQR(code));
        ASSERT_TRUE(decoded.found);
        EXPECT_EQ(decoded.bytes, (step.fits + step.oneMore).toLatin1());
    }
}

TEST(QRCodeCapacity, TooLongTextSaysHowMuchFits) {
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrNumeric);
    // 7090 is one over the 7089 digits qrNumeric allows at version 40, and the message must give
    // both counts.
    const QString error = ErrorText([&] { code.SetData(QString(7090, u'1')); });
    EXPECT_TRUE(error.contains(QStringLiteral("7090"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("7089"))) << error.toStdString();
    // The text stays; a shorter one makes a symbol again.
    EXPECT_EQ(code.Data().size(), 7090);
    // A fitting text rebuilds at once: one digit gives version 1, 23 modules a side.
    code.SetData(QStringLiteral("1"));
    EXPECT_EQ(code.Rows(), GridSide(1));
}
