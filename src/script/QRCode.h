#pragma once

#include "canvas/PixelRect.h"
#include "common/Color.h"
#include "script/QRCodeSymbol.h"

#include <QObject>
#include <QString>
#include <optional>

class QPainter;

namespace vevezo {

class Canvas;

// A QR code that scripts and automation clients fill with a text and paint: the text is encoded
// whenever Data, Encoding or QuietZone changes (or on Update), at error-correction level L in
// the smallest version that holds it, and painted as a square of modules with a light margin.
//
// A failed encoding (a character the chosen form cannot carry, a text too long for any symbol)
// keeps the new setting, leaves no symbol (Rows and Columns 0) and raises Error, so that the
// next setting can mend it.
class TZXingQRCode : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Data READ Data WRITE SetData)
    Q_PROPERTY(TQRCodeEncoding Encoding READ Encoding WRITE SetEncoding)
    Q_PROPERTY(int QuietZone READ QuietZone WRITE SetQuietZone)
    Q_PROPERTY(int Rows READ Rows)
    Q_PROPERTY(int Columns READ Columns)
    Q_PROPERTY(vevezo::TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(vevezo::TColor ForeColor READ ForeColor WRITE SetForeColor)

public:
    // How the text becomes symbol data. Each form refuses a character it cannot carry.
    enum TQRCodeEncoding {
        // The first of numeric, alphanumeric and ISO-8859-1 that carries the whole text, and
        // otherwise qrUTF8BOM.
        qrAuto = 0,
        // Numeric mode: digits only.
        qrNumeric = 1,
        // Alphanumeric mode: 0-9, A-Z, space and $ % * + - . / :
        qrAlphanumeric = 2,
        // Byte mode, one byte per character below 256.
        qrISO88591 = 3,
        // Byte mode: the byte-order mark EF BB BF, then the UTF-8 form.
        qrUTF8BOM = 4,
        // Byte mode: the UTF-8 form alone.
        qrUTF8NoBOM = 5,
        // Byte mode: the GB18030 form.
        qrGB18030 = 6,
    };
    Q_ENUM(TQRCodeEncoding)

    static constexpr int kMaxQuietZone = 100;

    explicit TZXingQRCode(QObject* parent = nullptr);
    ~TZXingQRCode() override;

    QString Data() const { return data_; }
    void SetData(const QString& data);
    TQRCodeEncoding Encoding() const { return encoding_; }
    // Throws Error for a value outside the enumeration.
    void SetEncoding(TQRCodeEncoding encoding);
    int QuietZone() const { return quietZone_; }
    // Values outside 0 to kMaxQuietZone are ignored.
    void SetQuietZone(int modules);
    // The painted grid: the symbol's side plus the quiet zone on both sides; 0 without a symbol.
    int Rows() const;
    int Columns() const { return Rows(); }
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color) { backColor_ = color; }
    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor color) { foreColor_ = color; }

    // The symbol's version (1 to 40), 0 without a symbol.
    int Version() const { return symbol_ ? symbol_->Version() : 0; }

    // Encodes Data again with the current settings.
    Q_INVOKABLE void Update();
    // Whether the module of the painted grid (quiet zone included, from 0) is dark.
    Q_INVOKABLE bool IsTrue(int row, int column) const;
    // The painted grid as a JSON array of rows, each an array of 1 (dark) and 0 (light), one row
    // a line; "[]" without a symbol.
    Q_INVOKABLE QString AsJSON() const;
    // Paints the grid onto the canvas of a device handle a drawing script holds
    // (DeviceHandles.h), as Draw does onto a painter; false for a handle that is no longer or
    // never was valid.
    Q_INVOKABLE bool Draw(int dc, int x1, int y1, int x2, int y2);
    // Paints the grid through the painter into the rectangle (x1, y1)-(x2, y2), as DrawInto.
    Q_INVOKABLE bool Draw(QPainter* dc, int x1, int y1, int x2, int y2);
    // Paints the grid into the largest square centred in the rectangle (a right or bottom of 0
    // stands for one pixel a module); every module a rectangle of whole pixels, the square's
    // remainder light. False without a symbol or when the square is smaller than the grid.
    Q_INVOKABLE bool DrawInto(vevezo::Canvas* canvas, int left, int top, int right, int bottom);
    bool DrawInto(Canvas& canvas, const PixelRect& rect);

private:
    void Encode();

    QString data_;
    TQRCodeEncoding encoding_ = qrAuto;
    int quietZone_ = 1;
    TColor backColor_ = clWhite;
    TColor foreColor_ = clBlack;
    std::optional<QRSymbol> symbol_;
};

} // namespace vevezo
