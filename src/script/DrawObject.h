#pragma once

#include "document/ScriptedDraw.h"
#include "script/DeviceHandles.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace vevezo {

class DrawProvider;
class TZXingQRCode;

// Result codes of OleDraw and OleVerb.
inline constexpr int kDrawOk = 0;
inline constexpr int kDrawInvalidArg = int(0x80070057u);
inline constexpr int kDrawUnexpected = int(0x8000FFFFu);

// The object a drawing script sees as "Drawer" for one element drawing: the element's value
// (Data, DataDirty once written), Break (true until the script gives the drawing back), its
// rectangle, scale and binding, the canvas with its pen, brush and font and its drawing calls,
// the report's value lookup, page information and formatting, and a QR code painter. It lives
// for one drawing; its device handle is valid only until then.
//
// Coordinates are device pixels of the canvas as given: the script applies PixelDiffX/Y and
// Left/Top itself. Without a canvas the drawing calls draw nothing and the measures are 0.
class DrawObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left)
    Q_PROPERTY(int Top READ Top)
    Q_PROPERTY(int Right READ Right)
    Q_PROPERTY(int Bottom READ Bottom)
    Q_PROPERTY(double PixelDiffX READ PixelDiffX)
    Q_PROPERTY(double PixelDiffY READ PixelDiffY)
    Q_PROPERTY(bool Break READ Break WRITE SetBreak)
    Q_PROPERTY(QObject* Provider READ Provider)
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(QString DataSource READ DataSource)
    Q_PROPERTY(int FormatType READ FormatType)
    Q_PROPERTY(QString FormatString READ FormatString)
    Q_PROPERTY(QVariant Data READ Data WRITE SetData)
    Q_PROPERTY(bool DataDirty READ DataDirty)
    Q_PROPERTY(int Handle READ Handle)
    Q_PROPERTY(int WndHandle READ WndHandle)
    Q_PROPERTY(int DsgnWndHandle READ DsgnWndHandle)
    Q_PROPERTY(int DeskWndHandle READ DeskWndHandle)
    Q_PROPERTY(int Orientation READ Orientation)
    Q_PROPERTY(QVariant PenPos READ PenPos WRITE SetPenPos)
    Q_PROPERTY(int CopyMode READ CopyMode WRITE SetCopyMode)
    Q_PROPERTY(QObject* Brush READ Brush)
    Q_PROPERTY(QObject* Font READ Font)
    Q_PROPERTY(QObject* Pen READ Pen)
    Q_PROPERTY(QObject* QRCode READ QRCode)

public:
    explicit DrawObject(const ScriptedDrawRequest& request, QObject* parent = nullptr);
    ~DrawObject() override;

    int Left() const { return rect_.left; }
    int Top() const { return rect_.top; }
    int Right() const { return rect_.right; }
    int Bottom() const { return rect_.bottom; }
    double PixelDiffX() const { return scaleX_; }
    double PixelDiffY() const { return scaleY_; }
    bool Break() const { return break_; }
    void SetBreak(bool value) { break_ = value; }
    // A read-only view of the report provider (DrawProvider.h), made on first use; none without
    // a provider.
    QObject* Provider();
    int DataType() const { return binding_.dataType; }
    QString DataField() const { return binding_.dataField; }
    QString DataSource() const { return binding_.dataSource; }
    int FormatType() const { return binding_.formatType; }
    QString FormatString() const { return binding_.format; }
    QVariant Data() const { return data_; }
    void SetData(const QVariant& value);
    bool DataDirty() const { return dirty_; }
    // The canvas's device handle (DeviceHandles.h), 0 without a canvas.
    int Handle() const { return handle_.Value(); }
    // No native window reaches scripts: the window handles are 0.
    int WndHandle() const { return 0; }
    int DsgnWndHandle() const { return 0; }
    int DeskWndHandle() const { return 0; }
    int Orientation() const;
    // [x, y]; writing takes the lowest element as x and the highest as y, and ignores anything
    // that is not such an array.
    QVariant PenPos() const;
    void SetPenPos(const QVariant& value);
    int CopyMode() const;
    void SetCopyMode(int mode);
    QObject* Brush() const;
    QObject* Font() const;
    QObject* Pen() const;
    // Made on first use and deleted with the drawing object.
    QObject* QRCode();

    // --- lookups and formatting (DrawObject.cpp) ---------------------------------------------
    // The provider's value lookup for the binding at that row and sub-row, without a source
    // name and without page information; empty without a lookup.
    Q_INVOKABLE QVariant GetRptSourceData(int ADataType, const QString& ADataField, int AFormatType,
                                          const QString& AFormatString, int RowPos, int SubRowPos);
    // The page-information handler's answer (PageInfoCode); 0 without a handler.
    Q_INVOKABLE QVariant GetPageInfo(int Which);
    // The value formatted by FmtString; unchanged for an empty format.
    Q_INVOKABLE QVariant FormatData(const QVariant& AData, const QString& FmtString);
    // A new object of a class registered for scripts (ScriptClasses.h); a script error for any
    // other name.
    Q_INVOKABLE QVariant CreateObject(const QString& ClassName);
    // Foreign controls are not hosted: always a script error.
    Q_INVOKABLE QVariant CreateOleCtrl(const QString& ClassID);
    // Without hosted controls no object takes verbs: kDrawInvalidArg.
    Q_INVOKABLE int OleVerb(const QVariant& OleObj, int iVerb, const QVariant& activeSite,
                            int hwndParent, int ALeft, int ATop, int ARight, int ABottom);
    // Paints an object that can paint itself onto a canvas (one with an invokable
    // DrawInto(Canvas*, left, top, right, bottom), as the QR code object) onto the canvas of a
    // live device handle, in aspect 1 (its content). kDrawInvalidArg for another object, a
    // handle no longer or never valid or another aspect; kDrawUnexpected when painting fails.
    Q_INVOKABLE int OleDraw(const QVariant& OleObj, int hdcDraw, int ALeft, int ATop, int ARight,
                            int ABottom, int dwAspect);
    // Encodes AData (the text of Data when AData is empty) with the QR code object and paints it
    // into the element's rectangle; the object's own Data is kept. Whether it painted.
    Q_INVOKABLE bool DrawQRCode(const QVariant& AData);

    // --- canvas (DrawObjectCanvas.cpp) -------------------------------------------------------
    Q_INVOKABLE void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    Q_INVOKABLE void Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    Q_INVOKABLE void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    Q_INVOKABLE void Ellipse(int X1, int Y1, int X2, int Y2);
    Q_INVOKABLE void Rectangle(int X1, int Y1, int X2, int Y2);
    Q_INVOKABLE void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    Q_INVOKABLE void FillRect(int X1, int Y1, int X2, int Y2);
    // FillStyle 0 fills the area of Color, 1 the area up to a border of Color.
    Q_INVOKABLE void FloodFill(int X, int Y, int Color, int FillStyle);
    Q_INVOKABLE void LineTo(int X, int Y);
    Q_INVOKABLE void MoveTo(int X, int Y);
    // Points is an array of [x, y] arrays (lowest element x, highest y); anything else draws
    // nothing and raises nothing.
    Q_INVOKABLE void Polygon(const QVariant& Points);
    Q_INVOKABLE void Polyline(const QVariant& Points);
    Q_INVOKABLE void PolyBezier(const QVariant& Points);
    Q_INVOKABLE void PolyBezierTo(const QVariant& Points);
    Q_INVOKABLE int TextWidth(const QString& Text);
    Q_INVOKABLE int TextHeight(const QString& Text);
    // Draws the text at the point with the canvas's text flags set to Flags for this call.
    Q_INVOKABLE void TextOut(int X, int Y, const QString& Text, int Flags);

private:
    PixelRect rect_;
    double scaleX_;
    double scaleY_;
    ValueBinding binding_;
    QVariant data_;
    bool break_ = true;
    bool dirty_ = false;
    Canvas* canvas_;
    IRptDesignProvider* provider_;
    IRptPageInfoEnumerator* pageInfo_;
    DeviceHandle handle_;
    TZXingQRCode* qrCode_ = nullptr;
    DrawProvider* providerView_ = nullptr;
};

} // namespace vevezo
