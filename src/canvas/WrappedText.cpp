#include "canvas/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace vevezo {

namespace {

// The layout breaks lines only at the line separator.
QString WithLineSeparators(QString text) {
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

constexpr int kTabCharacters = 4;

// Where a piece from `start` ends at most: its size on, not between the halves of a surrogate
// pair.
qsizetype PieceEnd(const QString& text, qsizetype start) {
    qsizetype end = std::min(text.size(), start + WrappedText::kPieceCharacters);
    if (end < text.size() && text[end].isLowSurrogate()) {
        --end;
    }
    return end;
}

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, QPaintDevice* device, int width,
                         bool wordBreak, Qt::Alignment alignment)
    : text_(WithLineSeparators(text)), font_(font), device_(device), width_(qMax(0, width)),
      option_(alignment) {
    option_.setWrapMode(wordBreak ? QTextOption::WordWrap : QTextOption::NoWrap);
    option_.setTabStopDistance(kTabCharacters * QFontMetricsF(font, device).averageCharWidth());
    LayOutInPieces();
}

WrappedText::~WrappedText() = default;
WrappedText::WrappedText(WrappedText&&) noexcept = default;
WrappedText& WrappedText::operator=(WrappedText&&) noexcept = default;

std::unique_ptr<QTextLayout> WrappedText::LayOut(qsizetype start, qsizetype length,
                                                 int lines) const {
    auto layout = std::make_unique<QTextLayout>(text_.mid(start, length), font_, device_);
    layout->setTextOption(option_);
    layout->setCacheEnabled(true);
    qreal y = 0;
    layout->beginLayout();
    for (int made = 0; lines < 0 || made < lines; ++made) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width_);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

void WrappedText::LayOutInPieces() {
    qreal y = 0;
    // An empty text is one piece too: it has a line of the font's height.
    qsizetype start = 0;
    do {
        const qsizetype end = PieceEnd(text_, start);
        const bool last = end == text_.size();
        std::unique_ptr<QTextLayout> layout = LayOut(start, end - start, -1);
        // The last line of a piece may go on in the next one: it is laid out again there. When
        // it is the only line, a word longer than a piece is broken where the piece ends, and a
        // line that is not wrapped is cut there (what follows is beyond any page).
        int kept = layout->lineCount();
        qsizetype next = end;
        if (!last && kept > 1) {
            --kept;
            next = start + layout->lineAt(kept).textStart();
        } else if (!last && option_.wrapMode() == QTextOption::NoWrap) {
            const qsizetype lineEnd = text_.indexOf(QChar::LineSeparator, end);
            next = lineEnd < 0 ? text_.size() : lineEnd + 1;
        }
        Piece piece{start, end - start, kept, y, 0};
        for (int i = 0; i < kept; ++i) {
            const QTextLine line = layout->lineAt(i);
            bounds_ |= line.naturalTextRect().translated(0, y);
            piece.height += line.height();
        }
        y += piece.height;
        start = next;
        // A text of one piece keeps its layout for drawing.
        if (last && pieces_.empty()) {
            whole_ = std::move(layout);
            break;
        }
        pieces_.push_back(piece);
    } while (start < text_.size());
    height_ = static_cast<int>(std::ceil(y));
}

void WrappedText::Draw(QPainter& painter, const QPoint& topLeft, const QBrush* background,
                       const QRectF* visible) const {
    // Every line's background first, then the text, so that no background covers a line above.
    const auto backgrounds = [&](const QTextLayout& layout, int lines, QPointF at) {
        for (int i = 0; background && i < lines; ++i) {
            painter.fillRect(layout.lineAt(i).naturalTextRect().translated(at).toAlignedRect(),
                             *background);
        }
    };
    if (whole_) {
        backgrounds(*whole_, whole_->lineCount(), topLeft);
        whole_->draw(&painter, topLeft);
        return;
    }
    for (const Piece& piece : pieces_) {
        const QPointF at(topLeft.x(), topLeft.y() + piece.y);
        if (visible && (at.y() >= visible->bottom() || at.y() + piece.height <= visible->top())) {
            continue;
        }
        const std::unique_ptr<QTextLayout> layout = LayOut(piece.start, piece.length, piece.lines);
        backgrounds(*layout, piece.lines, at);
        layout->draw(&painter, at);
    }
}

} // namespace vevezo
