#pragma once

#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vevezo {

// A text laid out into lines of a given width for one font and device: broken at line breaks,
// between words when asked, tabs expanded, each line aligned left, centred or right.
//
// A long text is laid out in pieces of some thousand characters, each piece measured and let go,
// so that memory does not grow with the text's length; drawing lays out again only the pieces
// that reach into the area drawn. The lines are those one layout of the whole text gives.
class WrappedText {
public:
    // alignment is Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    WrappedText(const QString& text, const QFont& font, QPaintDevice* device, int width,
                bool wordBreak, Qt::Alignment alignment);
    ~WrappedText();
    WrappedText(WrappedText&&) noexcept;
    WrappedText& operator=(WrappedText&&) noexcept;

    // The height of all lines together, whole pixels.
    int Height() const { return height_; }
    // The area the lines' text covers, from the top-left corner.
    const QRectF& Bounds() const { return bounds_; }
    // Draws the lines from the top-left corner with the painter's pen; with a background, the
    // area of each line's text is filled first. With `visible`, only lines that reach into it
    // need be drawn.
    void Draw(QPainter& painter, const QPoint& topLeft, const QBrush* background,
              const QRectF* visible = nullptr) const;

    // The characters a piece of a long text is laid out in.
    static constexpr qsizetype kPieceCharacters = 16384;

private:
    // Lines [0, lines) of the layout of text [start, start + length), placed at y.
    struct Piece {
        qsizetype start = 0;
        qsizetype length = 0;
        int lines = 0;
        qreal y = 0;
        qreal height = 0;
    };

    // Lays out a piece of the text and creates its lines; `lines` < 0 creates all that fit the
    // piece.
    std::unique_ptr<QTextLayout> LayOut(qsizetype start, qsizetype length, int lines) const;
    void LayOutInPieces();

    QString text_;
    QFont font_;
    QPaintDevice* device_;
    int width_;
    QTextOption option_;
    // A text of one piece keeps its layout; a longer one keeps where its pieces are.
    std::unique_ptr<QTextLayout> whole_;
    std::vector<Piece> pieces_;
    int height_ = 0;
    QRectF bounds_;
};

} // namespace vevezo
