/*
 * Round-trips texts through each QR encoding and reads them back with the ZXing-based DecodeQR,
 * checking the exact data bytes each form writes. Each Case pairs a text and encoding with the
 * expected bytes, or with nothing where SetData must throw and leave no symbol. Check sets the
 * encoding first, then the data, draws with RenderQR and compares the bytes. Every readable symbol
 * must be at level L with no ECI designator, so only the raw bytes tell the forms apart. Further
 * tests cover characters beyond the basic plane and drawing through a bare QPainter.
 */
#include "TestSupport.h"
#include "common/Error.h"
#include "script/QRDecode.h"
#include "script/QRRender.h"

#include <QStringDecoder>
#include <gtest/gtest.h>
#include <optional>

using namespace vevezo;

namespace {

using Enc = TZXingQRCode::TQRCodeEncoding;

struct Case {
    QString text;
    Enc encoding;
    // The symbol's data; nothing when the encoding must refuse the text.
    std::optional<QByteArray> bytes;
};

// The three bytes qrUTF8BOM puts before the data. qrAuto also adds them when the text needs UTF-8.
const QByteArray kMark("\xEF\xBB\xBF");

// Sets the text and encoding, draws the code and reads it back.
void Check(const Case& c) {
    // The encoding enters the trace as its number, for example 4 for qrUTF8BOM.
    SCOPED_TRACE(QStringLiteral("%1 with encoding %2").arg(c.text).arg(c.encoding).toStdString());
    TZXingQRCode code;
    code.SetEncoding(c.encoding);
    // A refused text must throw Error and leave no rows, so there is nothing to draw or decode.
    if (!c.bytes) {
        EXPECT_THROW(code.SetData(c.text), Error);
        EXPECT_EQ(code.Rows(), 0);
        return;
    }
    code.SetData(c.text);
    ASSERT_GT(code.Rows(), 0);
    // RenderQR draws at four pixels a module with a 20-pixel white margin, and itself expects
    // DrawInto to succeed.
    const DecodedQR decoded = DecodeQR(RenderQR(code));
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, *c.bytes);
    EXPECT_EQ(decoded.errorCorrection, QStringLiteral("L"));
    EXPECT_FALSE(decoded.eci);
}

} // namespace

// Digits suit every form. Only qrUTF8BOM changes the bytes, by putting the mark in front.
TEST(QRCodeDecode, DigitsInEveryEncoding) {
    const QString text = QStringLiteral("12345");
    for (const Case& c :
         std::initializer_list<Case>{{text, TZXingQRCode::qrAuto, QByteArray("12345")},
                                     {text, TZXingQRCode::qrNumeric, QByteArray("12345")},
                                     {text, TZXingQRCode::qrAlphanumeric, QByteArray("12345")},
                                     {text, TZXingQRCode::qrISO88591, QByteArray("12345")},
                                     {text, TZXingQRCode::qrUTF8BOM, kMark + "12345"},
                                     {text, TZXingQRCode::qrUTF8NoBOM, QByteArray("12345")},
                                     {text, TZXingQRCode::qrGB18030, QByteArray("12345")}}) {
        Check(c);
    }
}

TEST(QRCodeDecode, AlphanumericTextInEveryEncoding) {
    const QString text = QStringLiteral("HELLO WORLD $%*+-./:09");
    const QByteArray ascii("HELLO WORLD $%*+-./:09");
    // The text uses only capitals, digits and the nine alphanumeric symbols, so qrNumeric alone
    // refuses it.
    for (const Case& c : std::initializer_list<Case>{{text, TZXingQRCode::qrAuto, ascii},
                                                     {text, TZXingQRCode::qrNumeric, std::nullopt},
                                                     {text, TZXingQRCode::qrAlphanumeric, ascii},
                                                     {text, TZXingQRCode::qrISO88591, ascii},
                                                     {text, TZXingQRCode::qrUTF8BOM, kMark + ascii},
                                                     {text, TZXingQRCode::qrUTF8NoBOM, ascii},
                                                     {text, TZXingQRCode::qrGB18030, ascii}}) {
        Check(c);
    }
}

TEST(QRCodeDecode, LatinTextInEveryEncoding) {
    const QString text = QStringLiteral("café, über");
    // é and ü are outside the numeric and alphanumeric sets. qrAuto writes each as one Latin-1
    // byte, the same bytes as qrISO88591, while both UTF-8 forms take two bytes for each.
    for (const Case& c :
         std::initializer_list<Case>{{text, TZXingQRCode::qrAuto,
                                      QByteArray("caf\xE9, \xFC"
                                                 "ber")},
                                     {text, TZXingQRCode::qrNumeric, std::nullopt},
                                     {text, TZXingQRCode::qrAlphanumeric, std::nullopt},
                                     {text, TZXingQRCode::qrISO88591,
                                      QByteArray("caf\xE9, \xFC"
                                                 "ber")},
                                     {text, TZXingQRCode::qrUTF8BOM,
                                      kMark + "caf\xC3\xA9, \xC3\xBC"
                                              "ber"},
                                     {text, TZXingQRCode::qrUTF8NoBOM,
                                      QByteArray("caf\xC3\xA9, \xC3\xBC"
                                                 "ber")},
                                     {text, TZXingQRCode::qrGB18030,
                                      QByteArray("caf\xA8\xA6, \xA8\xB9"
                                                 "ber")}}) {
        Check(c);
    }
}

TEST(QRCodeDecode, ChineseTextInEveryEncoding) {
    const QString text = QStringLiteral("中文 QR");
    const QByteArray utf8("\xE4\xB8\xAD\xE6\x96\x87 QR");
    // The Chinese characters are not in Latin-1, so qrISO88591 refuses them. qrAuto gives the same
    // bytes as qrUTF8BOM, mark included.
    for (const Case& c : std::initializer_list<Case>{
             {text, TZXingQRCode::qrAuto, kMark + utf8},
             {text, TZXingQRCode::qrNumeric, std::nullopt},
             {text, TZXingQRCode::qrAlphanumeric, std::nullopt},
             {text, TZXingQRCode::qrISO88591, std::nullopt},
             {text, TZXingQRCode::qrUTF8BOM, kMark + utf8},
             {text, TZXingQRCode::qrUTF8NoBOM, utf8},
             {text, TZXingQRCode::qrGB18030, QByteArray("\xD6\xD0\xCE\xC4 QR")}}) {
        Check(c);
    }
}

TEST(QRCodeDecode, CharactersBeyondTheBasicPlaneReadBackFromGb18030) {
    const QString text = QStringLiteral("表情 \U0001F600 与汉字");
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrGB18030);
    code.SetData(text);
    const DecodedQR decoded = DecodeQR(RenderQR(code));
    ASSERT_TRUE(decoded.found);
    // Qt's own GB18030 decoder turns the bytes back into text, so the check holds for any valid
    // GB18030 bytes that decode without error to the same text.
    QStringDecoder fromGb18030("GB18030");
    ASSERT_TRUE(fromGb18030.isValid());
    EXPECT_EQ(QString(fromGb18030.decode(decoded.bytes)), text);
    EXPECT_FALSE(fromGb18030.hasError());
    // Four bytes for the emoji, two for each of the five Chinese characters, two spaces.
    EXPECT_EQ(decoded.bytes.size(), 4 + 5 * 2 + 2);
}

TEST(QRCodeDecode, CharactersBeyondTheBasicPlaneReadBackFromUtf8) {
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrUTF8NoBOM);
    code.SetData(QStringLiteral("\U0001F600"));
    const DecodedQR decoded = DecodeQR(RenderQR(code));
    ASSERT_TRUE(decoded.found);
    // The emoji must become one four-byte UTF-8 sequence, not its two UTF-16 halves encoded apart.
    EXPECT_EQ(decoded.bytes, QByteArray("\xF0\x9F\x98\x80"));
}

TEST(QRCodeDecode, DrawingThroughAPainterReadsBack) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("HTTPS://EXAMPLE.ORG/REPORT?ID=42"));
    // Five pixels a module. The rectangle from (10,10) to (side+50, side+20) is side+40 wide and
    // side+10 high, so the square takes the height. That holds Columns modules of 5 pixels with 10
    // to spare, and the square is centred across the width.
    const int side = code.Columns() * 5;
    QImage image(side + 60, side + 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ASSERT_TRUE(code.Draw(&painter, 10, 10, side + 50, side + 20));
    painter.end();
    const DecodedQR decoded = DecodeQR(image);
    ASSERT_TRUE(decoded.found);
    EXPECT_EQ(decoded.bytes, QByteArray("HTTPS://EXAMPLE.ORG/REPORT?ID=42"));
}
