#include "TestSupport.h"
#include "common/Error.h"
#include "script/ErrorText.h"
#include "script/QRRender.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMetaProperty>
#include <gtest/gtest.h>

using namespace vevezo;

TEST(QRCodeObject, StartsWithoutASymbol) {
    TZXingQRCode code;
    EXPECT_EQ(code.Data(), QString());
    EXPECT_EQ(code.Encoding(), TZXingQRCode::qrAuto);
    EXPECT_EQ(code.QuietZone(), 1);
    EXPECT_EQ(code.Rows(), 0);
    EXPECT_EQ(code.Columns(), 0);
    EXPECT_EQ(code.BackColor(), clWhite);
    EXPECT_EQ(code.ForeColor(), clBlack);
    // Without a symbol every position reads as light, instead of failing.
    EXPECT_FALSE(code.IsTrue(0, 0));
    ImageCanvas c(QSize(50, 50));
    // Drawing an empty code is refused, so callers can tell that nothing was painted.
    EXPECT_FALSE(code.DrawInto(*c, {0, 0, 50, 50}));
}

TEST(QRCodeObject, EmptyTextMakesNoSymbol) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    ASSERT_EQ(code.Rows(), 23);
    // Clearing the text drops the earlier 23-module symbol instead of keeping it.
    code.SetData(QString());
    EXPECT_EQ(code.Rows(), 0);
    EXPECT_EQ(code.AsJSON(), QStringLiteral("[]"));
    // Update on an empty text must not build a symbol either.
    code.Update();
    EXPECT_EQ(code.Rows(), 0);
    ImageCanvas c(QSize(50, 50));
    EXPECT_FALSE(code.DrawInto(*c, {0, 0, 50, 50}));
    EXPECT_FALSE(c.ChangedOutside(QRect(), kWhite));
}

TEST(QRCodeObject, DigitsMakeAVersion1NumericSymbol) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    EXPECT_EQ(code.Version(), 1);
    EXPECT_EQ(code.Rows(), 23);
    EXPECT_EQ(code.Columns(), 23);
}

TEST(QRCodeObject, ACharacterTheModeCannotCarryIsAnError) {
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrNumeric);
    const QString error = ErrorText([&] { code.SetData(QStringLiteral("12a")); });
    // The message names the refused character by code point: 'a' is U+0061.
    EXPECT_TRUE(error.contains(QStringLiteral("U+0061"))) << error.toStdString();
    EXPECT_EQ(code.Rows(), 0);
    // The text is kept, so choosing a form that carries it mends the code.
    EXPECT_EQ(code.Data(), QStringLiteral("12a"));
    // Changing the encoding re-encodes the kept text at once; no new SetData is needed.
    code.SetEncoding(TZXingQRCode::qrAuto);
    EXPECT_EQ(code.Rows(), 23);
}

TEST(QRCodeObject, LowerCaseIsNotAlphanumeric) {
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrAlphanumeric);
    // Alphanumeric mode holds only capitals, digits and nine symbols. So hello is refused, while
    // A10 fits in version 1.
    EXPECT_THROW(code.SetData(QStringLiteral("hello")), Error);
    EXPECT_EQ(code.Rows(), 0);
    code.SetData(QStringLiteral("A10"));
    EXPECT_EQ(code.Rows(), 23);
}

TEST(QRCodeObject, ACharacterOutsideLatin1NamesItsCodePoint) {
    TZXingQRCode code;
    code.SetEncoding(TZXingQRCode::qrISO88591);
    const QString error = ErrorText([&] { code.SetData(QStringLiteral("ok \U0001F600")); });
    // The character beyond the basic plane is reported as one code point, not as its two UTF-16
    // halves.
    EXPECT_TRUE(error.contains(QStringLiteral("U+1F600"))) << error.toStdString();
}

TEST(QRCodeObject, AnUnpairedSurrogateIsRefusedByTheUnicodeForms) {
    // 0xD800 is a high surrogate with no low surrogate after it.
    const QString broken = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    for (const auto encoding : {TZXingQRCode::qrAuto, TZXingQRCode::qrUTF8BOM,
                                TZXingQRCode::qrUTF8NoBOM, TZXingQRCode::qrGB18030}) {
        TZXingQRCode code;
        code.SetEncoding(encoding);
        EXPECT_THROW(code.SetData(broken), Error) << encoding;
        EXPECT_EQ(code.Rows(), 0);
    }
}

TEST(QRCodeObject, AnEncodingOutsideTheListIsRefused) {
    TZXingQRCode code;
    // qrGB18030 is 6, the last value, so 7 and -1 lie just outside the list. Both throw, and the
    // encoding stays qrAuto.
    EXPECT_THROW(code.SetEncoding(static_cast<TZXingQRCode::TQRCodeEncoding>(7)), Error);
    EXPECT_THROW(code.SetEncoding(static_cast<TZXingQRCode::TQRCodeEncoding>(-1)), Error);
    EXPECT_EQ(code.Encoding(), TZXingQRCode::qrAuto);
}

TEST(QRCodeObject, QuietZoneAcceptsZeroToOneHundred) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    // A zone of 4 widens the 21-module version-1 symbol to 21 + 2 × 4 = 29.
    code.SetQuietZone(4);
    EXPECT_EQ(code.Rows(), 29);
    // 101 here and -1 below are ignored without an exception: the zone and the size stay as they
    // were.
    code.SetQuietZone(101);
    EXPECT_EQ(code.QuietZone(), 4);
    EXPECT_EQ(code.Rows(), 29);
    code.SetQuietZone(-1);
    EXPECT_EQ(code.QuietZone(), 4);
    // The bounds themselves are accepted: 100 gives 21 + 200 = 221, and 0 leaves the bare
    // 21-module symbol.
    code.SetQuietZone(100);
    EXPECT_EQ(code.Rows(), 221);
    code.SetQuietZone(0);
    EXPECT_EQ(code.Rows(), 21);
}

TEST(QRCodeObject, IsTrueCountsTheQuietZone) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    // The finder pattern's outer ring starts dark right after the quiet zone.
    EXPECT_FALSE(code.IsTrue(0, 0));
    // IsTrue takes row, then column. With a zone of 1 the finder spans 1 to 7, so (1,1) and (1,7)
    // are on its dark ring, (2,2) is the light ring inside and (3,3) the dark core.
    EXPECT_TRUE(code.IsTrue(1, 1));
    EXPECT_TRUE(code.IsTrue(1, 7));
    EXPECT_FALSE(code.IsTrue(2, 2));
    EXPECT_TRUE(code.IsTrue(3, 3));
    // (22,22) is the last quiet-zone module. Coordinates off the 23-module grid answer false
    // instead of failing.
    EXPECT_FALSE(code.IsTrue(22, 22));
    EXPECT_FALSE(code.IsTrue(-1, 1));
    EXPECT_FALSE(code.IsTrue(1, 23));
    code.SetQuietZone(0);
    // Without a zone the three finder corners sit at the grid's own edges, 0 and 20.
    EXPECT_TRUE(code.IsTrue(0, 0));
    EXPECT_TRUE(code.IsTrue(20, 0));
    EXPECT_TRUE(code.IsTrue(0, 20));
    // The separator around a finder pattern is light.
    EXPECT_FALSE(code.IsTrue(7, 7));
    EXPECT_FALSE(code.IsTrue(7, 0));
}

TEST(QRCodeObject, AsJSONIsOneArrayOfRows) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("A10"));
    const QString json = code.AsJSON();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isArray());
    const QJsonArray rows = document.array();
    // A10 makes a version-1 symbol, so the JSON must hold 23 rows of 23 numbers.
    ASSERT_EQ(rows.size(), 23);
    for (int row = 0; row < 23; ++row) {
        const QJsonArray modules = rows.at(row).toArray();
        ASSERT_EQ(modules.size(), 23);
        for (int column = 0; column < 23; ++column) {
            // Each number is 1 where IsTrue is dark and 0 where it is light; toInt(-1) makes any
            // non-number fail.
            EXPECT_EQ(modules.at(column).toInt(-1), code.IsTrue(row, column) ? 1 : 0);
        }
    }
    // One row a line between the brackets.
    EXPECT_EQ(json.split(u'\n').size(), 25);
}

TEST(QRCodeObject, ScriptsSeeThePropertiesAndMethods) {
    TZXingQRCode code;
    const QMetaObject& meta = *code.metaObject();
    // Scripts set these five properties, so each must be writable.
    for (const char* name : {"Data", "Encoding", "QuietZone", "BackColor", "ForeColor"}) {
        const int index = meta.indexOfProperty(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_TRUE(meta.property(index).isWritable()) << name;
    }
    // Rows and Columns follow from the data and zone, so they must be read-only.
    for (const char* name : {"Rows", "Columns"}) {
        const int index = meta.indexOfProperty(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_FALSE(meta.property(index).isWritable()) << name;
    }
    const QMetaProperty encoding = meta.property(meta.indexOfProperty("Encoding"));
    // The enum is registered by name, so its keys map to the numbers scripts can pass.
    ASSERT_TRUE(encoding.isEnumType());
    EXPECT_STREQ(encoding.enumerator().name(), "TQRCodeEncoding");
    EXPECT_EQ(encoding.enumerator().keyToValue("qrUTF8BOM"), 4);
    EXPECT_EQ(encoding.enumerator().keyToValue("qrGB18030"), 6);

    // Setting by name goes through the same setters: the data builds a 23-module symbol, and a
    // zone of 4 widens it to 29.
    ASSERT_TRUE(code.setProperty("Data", QStringLiteral("12345")));
    EXPECT_EQ(code.property("Rows").toInt(), 23);
    ASSERT_TRUE(code.setProperty("QuietZone", 4));
    EXPECT_EQ(code.property("Columns").toInt(), 29);
    // A colour travels through the property system as a plain int.
    ASSERT_TRUE(code.setProperty("ForeColor", static_cast<int>(clNavy)));
    EXPECT_EQ(code.ForeColor(), clNavy);
    // An int 5 is accepted for the enum property and becomes qrUTF8NoBOM. The digits still fit, so
    // no Error is thrown.
    ASSERT_TRUE(code.setProperty("Encoding", 5));
    EXPECT_EQ(code.Encoding(), TZXingQRCode::qrUTF8NoBOM);

    // dark starts true, so a false answer proves the invoked IsTrue wrote its result. (0,0) lies
    // in the 4-module quiet zone.
    bool dark = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&code, "IsTrue", Q_RETURN_ARG(bool, dark), Q_ARG(int, 0),
                                          Q_ARG(int, 0)));
    EXPECT_FALSE(dark);
    QString json;
    ASSERT_TRUE(QMetaObject::invokeMethod(&code, "AsJSON", Q_RETURN_ARG(QString, json)));
    EXPECT_EQ(json, code.AsJSON());
    // Update must be invokable by name with no arguments.
    EXPECT_TRUE(QMetaObject::invokeMethod(&code, "Update"));
}

TEST(QRCodeObject, ScriptsDrawThroughAPainterOrACanvas) {
    TZXingQRCode code;
    code.SetData(QStringLiteral("12345"));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        // Draw gets 23 × 23 pixels for 23 modules, one pixel each, at the top left of the red
        // image.
        bool drawn = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(&code, "Draw", Q_RETURN_ARG(bool, drawn),
                                              Q_ARG(QPainter*, &painter), Q_ARG(int, 0),
                                              Q_ARG(int, 0), Q_ARG(int, 23), Q_ARG(int, 23)));
        EXPECT_TRUE(drawn);
        // After Draw the brush is still the NoBrush a fresh QPainter starts with, so later shapes
        // drawn with this painter stay unfilled.
        EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
        Canvas canvas(painter);
        ASSERT_TRUE(QMetaObject::invokeMethod(&code, "DrawInto", Q_RETURN_ARG(bool, drawn),
                                              Q_ARG(vevezo::Canvas*, &canvas), Q_ARG(int, 23),
                                              Q_ARG(int, 23), Q_ARG(int, 40), Q_ARG(int, 40)));
        // 17 pixels cannot hold 23 modules.
        EXPECT_FALSE(drawn);
    }
    // (0,0) is quiet zone in the back colour and (1,1) the finder's dark ring. (23,23), just past
    // the drawn square, keeps the red fill because the refused DrawInto painted nothing.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kWhite);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, Rgb(clBlack));
    EXPECT_EQ(image.pixel(23, 23) & 0xFFFFFF, 0xFF0000u);
}

TEST(QRCodeObject, AFailedEncodingReachesWhoeverSetThePropertyByName) {
    TZXingQRCode code;
    ASSERT_TRUE(code.setProperty("Encoding", static_cast<int>(TZXingQRCode::qrNumeric)));
    // The Error from SetData reaches the caller through setProperty, and the symbol is still
    // dropped.
    EXPECT_THROW(code.setProperty("Data", QStringLiteral("12a")), Error);
    EXPECT_EQ(code.property("Rows").toInt(), 0);
}
