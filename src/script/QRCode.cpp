/*
 * Holds a QR code's settings and its encoded symbol. Setting a different Data, Encoding or
 * in-range QuietZone calls Encode. Encode builds a segment for the encoding, encodes it and stores
 * the symbol, leaving none on empty data or on failure. Rows, IsTrue and AsJSON describe the
 * symbol with the quiet zone around it, and both Draw overloads end in DrawInto, which hands
 * symbol, margin and colours to PaintQRSymbol.
 */
#include "script/QRCode.h"

#include "canvas/Canvas.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "common/ScopeGuard.h"
#include "script/DeviceHandles.h"
#include "script/QRCodePainting.h"
#include "script/QRCodeText.h"

#include <QPainter>

namespace vevezo {

namespace {

// qrAuto falls through to AutomaticSegment; SetEncoding has already refused values outside the
// enumeration.
QRSegment SegmentFor(const QString& text, TZXingQRCode::TQRCodeEncoding encoding) {
    switch (encoding) {
    case TZXingQRCode::qrNumeric:
        return NumericSegment(text);
    case TZXingQRCode::qrAlphanumeric:
        return AlphanumericSegment(text);
    case TZXingQRCode::qrISO88591:
        return Latin1Segment(text);
    case TZXingQRCode::qrUTF8BOM:
        return Utf8Segment(text, true);
    case TZXingQRCode::qrUTF8NoBOM:
        return Utf8Segment(text, false);
    case TZXingQRCode::qrGB18030:
        return Gb18030Segment(text);
    case TZXingQRCode::qrAuto:
        break;
    }
    return AutomaticSegment(text);
}

QString TooLong(const QRSegment& segment) {
    // The unit follows the mode so that length and limit compare alike, e.g. 8000 digits against
    // the numeric capacity.
    const char* unit = segment.mode == QRSegment::Numeric        ? msg::QRUnitDigits
                       : segment.mode == QRSegment::Alphanumeric ? msg::QRUnitCharacters
                                                                 : msg::QRUnitBytes;
    return QString::fromUtf8(msg::QRCodeTooLong)
        .arg(segment.data.size())
        .arg(QString::fromUtf8(unit))
        .arg(QRCapacity(segment.mode));
}

} // namespace

TZXingQRCode::TZXingQRCode(QObject* parent) : QObject(parent) {}

TZXingQRCode::~TZXingQRCode() = default;

void TZXingQRCode::SetData(const QString& data) {
    // An unchanged value neither re-encodes nor raises again, even after a failed encoding.
    if (data == data_) {
        return;
    }
    data_ = data;
    Encode();
}

void TZXingQRCode::SetEncoding(TQRCodeEncoding encoding) {
    // The range check comes first, so an invalid value raises even while the encoding is
    // unchanged.
    if (encoding < qrAuto || encoding > qrGB18030) {
        throw Error(QString::fromUtf8(msg::OutOfRange)
                        .arg(static_cast<int>(encoding))
                        .arg(static_cast<int>(qrAuto))
                        .arg(static_cast<int>(qrGB18030)));
    }
    if (encoding == encoding_) {
        return;
    }
    encoding_ = encoding;
    Encode();
}

void TZXingQRCode::SetQuietZone(int modules) {
    // Unlike Encoding, an out-of-range quiet zone is ignored silently.
    if (modules < 0 || modules > kMaxQuietZone || modules == quietZone_) {
        return;
    }
    quietZone_ = modules;
    Encode();
}

int TZXingQRCode::Rows() const {
    // A version-1 symbol has 21 modules a side; with quiet zone 1 the grid is 23.
    return symbol_ ? symbol_->Side() + 2 * quietZone_ : 0;
}

void TZXingQRCode::Update() {
    Encode();
}

void TZXingQRCode::Encode() {
    // Reset first, so an error thrown by a segment builder or the encoder leaves no symbol from
    // earlier settings.
    symbol_.reset();
    const QRSegment segment = SegmentFor(data_, encoding_);
    // Empty data gives no symbol and no error.
    if (segment.data.isEmpty()) {
        return;
    }
    symbol_ = EncodeQRSymbol(segment);
    if (!symbol_) {
        throw Error(TooLong(segment));
    }
}

bool TZXingQRCode::IsTrue(int row, int column) const {
    // Shifting by the quiet zone maps grid to symbol coordinates; IsDark answers false outside the
    // symbol, so with quiet zone 1 row 0 reads light.
    return symbol_ && symbol_->IsDark(row - quietZone_, column - quietZone_);
}

QString TZXingQRCode::AsJSON() const {
    const int rows = Rows();
    QString json = QStringLiteral("[");
    for (int row = 0; row < rows; ++row) {
        // Each row starts on its own line after a comma; with no symbol the loop is skipped and
        // the result is "[]".
        json += row == 0 ? u"\n[" : u",\n[";
        for (int column = 0; column < rows; ++column) {
            if (column > 0) {
                json += u',';
            }
            json += IsTrue(row, column) ? u'1' : u'0';
        }
        json += u']';
    }
    json += rows > 0 ? u"\n]" : u"]";
    return json;
}

bool TZXingQRCode::Draw(QPainter* dc, int x1, int y1, int x2, int y2) {
    if (dc == nullptr || !dc->isActive()) {
        return false;
    }
    // The painter is the caller's: its pen and brush are as they were when the code is drawn.
    dc->save();
    // The restore runs even when DrawInto throws.
    const ScopeExit restore([dc] { dc->restore(); });
    Canvas canvas(*dc);
    return DrawInto(canvas, {x1, y1, x2, y2});
}

bool TZXingQRCode::Draw(int dc, int x1, int y1, int x2, int y2) {
    // A handle with no canvas gives null and so false.
    Canvas* canvas = CanvasOfHandle(dc);
    return canvas != nullptr && Draw(&canvas->Painter(), x1, y1, x2, y2);
}

bool TZXingQRCode::DrawInto(Canvas* canvas, int left, int top, int right, int bottom) {
    return canvas != nullptr && DrawInto(*canvas, {left, top, right, bottom});
}

bool TZXingQRCode::DrawInto(Canvas& canvas, const PixelRect& rect) {
    return symbol_ && PaintQRSymbol(canvas, rect, *symbol_, quietZone_, backColor_, foreColor_);
}

} // namespace vevezo
