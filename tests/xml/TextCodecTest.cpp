#include "xml/TextCodec.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vevezo;

TEST(TextCodec, EightBitTextIsGb18030BothWays) {
    const QString text = QStringLiteral("晨岚报表 宋体 €😀 abc");
    const QByteArray bytes = EncodeText(text);
    EXPECT_EQ(bytes.left(4), QByteArray("\xB3\xBF\xE1\xB0")); // 晨岚 in GBK
    EXPECT_EQ(DecodeText(bytes), text);
}

TEST(TextCodec, AMarkOrDeclarationIsFollowed) {
    const QByteArray declaredUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QString declaredText = QString::fromLatin1(declaredUtf8);
    const QByteArray stray =
        QStringLiteral("宋体报表").toUtf8() + "\xFF" + QStringLiteral("€").toUtf8();
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {declaredUtf8 + QStringLiteral("<a>报表</a>").toUtf8(),
         declaredText + QStringLiteral("<a>报表</a>")},
        // One byte that is no UTF-8 is one replacement character; the rest stays UTF-8.
        {declaredUtf8 + stray, declaredText + QStringLiteral("宋体报表\uFFFD€")},
        {"\xEF\xBB\xBF" + stray, QStringLiteral("宋体报表\uFFFD€")},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>caf\xE9",
         QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?>café")},
        // The GB family, and 16-bit encodings that 8-bit bytes cannot be, read as the code page.
        {"<?xml version=\"1.0\" encoding=\"GBK\"?>\xB1\xA8",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?>报")},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\xB1\xA8",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>报")},
        {"<?xml version=\"1.0\" encoding=\"no-such\"?>\xB1\xA8",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"no-such\"?>报")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toStdString();
    }
    // Without a mark or declaration, UTF-8 bytes are code-page bytes.
    EXPECT_NE(DecodeText(QStringLiteral("报表").toUtf8()), QStringLiteral("报表"));
}
