/*
 * Checks that WrappedText, which lays a long text out in pieces of kPieceCharacters characters,
 * gives the same height, bounds and pixels as one QTextLayout of the whole text. It also checks
 * short and empty texts, and words longer than a piece. OneLayout is the reference: it lays the
 * text out in a single pass with the same font, device and width. Both drawings go to blank
 * QImages of the same width, so images can be compared as a whole.
 */
#include "canvas/WrappedText.h"

#include "TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

constexpr int kWidth = 300;

// The whole text laid out at once, as a short text is.
struct OneLayout {
    QTextLayout layout;
    qreal height = 0;
    QRectF bounds;

    OneLayout(const QString& text, const QFont& font, QPaintDevice* device, bool wrap)
        : layout(QString(text).replace(u'\n', QChar::LineSeparator), font, device) {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        option.setTabStopDistance(4 * QFontMetricsF(font, device).averageCharWidth());
        layout.setTextOption(option);
        layout.beginLayout();
        // Lines are stacked from the top at the running height; bounds gathers the union of the
        // lines' natural text rectangles.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(kWidth);
            line.setPosition(QPointF(0, height));
            bounds |= line.naturalTextRect();
            height += line.height();
        }
        layout.endLayout();
    }
};

QImage Blank(int height) {
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(WrappedText, ALongTextLaidOutInPiecesHasTheLinesOfOneLayout) {
    const QString words = QStringLiteral("Amount due 9,999.99 tax ").repeated(1500);
    const QString cjk = QStringLiteral("合同条款第一条甲方乙方共同遵守。").repeated(3000);
    const QString paragraphs = (QStringLiteral("第一段 short line\n\n") +
                                QStringLiteral("word ").repeated(700) + QStringLiteral("\n"))
                                   .repeated(20);
    const struct {
        const char* what;
        QString text;
    } cases[] = {{"words", words}, {"CJK", cjk}, {"paragraphs and blank lines", paragraphs}};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QImage device = Blank(10);
    for (const auto& c : cases) {
        // Each text must be more than two pieces long, so at least two piece boundaries fall
        // inside it.
        ASSERT_GT(c.text.size(), 2 * WrappedText::kPieceCharacters) << c.what;
        const WrappedText pieces(c.text, font, &device, kWidth, true, Qt::AlignLeft);
        const OneLayout whole(c.text, font, &device, true);
        // Height is whole pixels, so the reference's fractional height is rounded up before
        // comparing; a height of 40.2 must give 41.
        EXPECT_EQ(pieces.Height(), static_cast<int>(std::ceil(whole.height))) << c.what;
        EXPECT_EQ(pieces.Bounds(), whole.bounds) << c.what;
        // The same pixels: the window shows the lines around a piece's end.
        const QRectF window(0, 0, kWidth, 600);
        // Three scroll positions: the top, the middle and the last 300 pixels. The offset is
        // rounded the same way for both drawings, so the pixels can match exactly.
        for (const qreal scroll : {0.0, pieces.Height() / 2.0, pieces.Height() - 300.0}) {
            QImage drawn = Blank(600);
            QImage expected = Blank(600);
            {
                // Both painters end at the close of this block, before the images are compared, so
                // all their drawing has reached the pixels.
                QPainter painter(&drawn);
                painter.setFont(font);
                pieces.Draw(painter, QPoint(0, -qRound(scroll)), nullptr, &window);
                QPainter reference(&expected);
                reference.setFont(font);
                whole.layout.draw(&reference, QPointF(0, -qRound(scroll)));
            }
            EXPECT_TRUE(drawn == expected) << c.what << " at " << scroll;
        }
    }
}

TEST(WrappedText, AWordOrALineLongerThanAPieceIsCutWhereThePieceEnds) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QImage device = Blank(10);
    // The height of one line on this device, the unit the expected heights below are counted in.
    const qreal line = QFontMetricsF(font, &device).height();
    const QString word = QString(3 * WrappedText::kPieceCharacters, u'x');
    // A word that cannot be wrapped comes as one line a piece; a line that is not wrapped keeps
    // one line, and the line after it follows.
    const WrappedText wrapped(word, font, &device, kWidth, true, Qt::AlignLeft);
    // The word is three pieces long and cannot wrap, so it comes as three lines, one per piece.
    // The tolerance of 3 pixels allows for rounding on each line.
    EXPECT_NEAR(wrapped.Height(), 3 * line, 3);
    const WrappedText unwrapped(word + QStringLiteral("\nend"), font, &device, kWidth, false,
                                Qt::AlignLeft);
    // Without wrapping the long word stays one line, and "end" after the newline makes the second.
    EXPECT_NEAR(unwrapped.Height(), 2 * line, 2);
}

TEST(WrappedText, ShortAndEmptyTextsHaveTheLinesOfOneLayout) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QImage device = Blank(10);
    // A two-character string repeated kPieceCharacters / 2 times: at most one piece long, and
    // exactly one when kPieceCharacters is even. This is the edge between one piece and two.
    const QString exact = QStringLiteral("词 ").repeated(int(WrappedText::kPieceCharacters / 2));
    // The empty text, a lone newline, a short line and the text one piece long must each match the
    // single layout and have a height above zero.
    for (const QString& text : {QString(), QStringLiteral("\n"), QStringLiteral("一行"), exact}) {
        const WrappedText laidOut(text, font, &device, kWidth, true, Qt::AlignLeft);
        const OneLayout whole(text, font, &device, true);
        EXPECT_EQ(laidOut.Height(), static_cast<int>(std::ceil(whole.height))) << text.size();
        EXPECT_GT(laidOut.Height(), 0) << text.size();
    }
}
