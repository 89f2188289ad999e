#pragma once

#include "document/ScriptedDraw.h"

#include <QObject>
#include <QVariant>

namespace vevezo {

// The part of an element drawing that a script decides on and the hook reads back: the value
// (Data, with DataDirty once written), Break (true until the script gives the drawing back) and,
// read only, the element's rectangle, scale and binding. The drawing object scripts know as
// "Drawer" builds on it with the canvas and the report's lookups; until one is registered with
// the hook (ScriptDrawHook), scripts get this object under that name.
class DrawValue : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left)
    Q_PROPERTY(int Top READ Top)
    Q_PROPERTY(int Right READ Right)
    Q_PROPERTY(int Bottom READ Bottom)
    Q_PROPERTY(double PixelDiffX READ PixelDiffX)
    Q_PROPERTY(double PixelDiffY READ PixelDiffY)
    Q_PROPERTY(bool Break READ Break WRITE SetBreak)
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(QString DataSource READ DataSource)
    Q_PROPERTY(int FormatType READ FormatType)
    Q_PROPERTY(QString FormatString READ FormatString)
    Q_PROPERTY(QVariant Data READ Data WRITE SetData)
    Q_PROPERTY(bool DataDirty READ DataDirty)

public:
    explicit DrawValue(const ScriptedDrawRequest& request, QObject* parent = nullptr);

    int Left() const { return rect_.left; }
    int Top() const { return rect_.top; }
    int Right() const { return rect_.right; }
    int Bottom() const { return rect_.bottom; }
    double PixelDiffX() const { return scaleX_; }
    double PixelDiffY() const { return scaleY_; }
    bool Break() const { return break_; }
    void SetBreak(bool value) { break_ = value; }
    int DataType() const { return binding_.dataType; }
    QString DataField() const { return binding_.dataField; }
    QString DataSource() const { return binding_.dataSource; }
    int FormatType() const { return binding_.formatType; }
    QString FormatString() const { return binding_.format; }
    QVariant Data() const { return data_; }
    void SetData(const QVariant& value);
    bool DataDirty() const { return dirty_; }

private:
    PixelRect rect_;
    double scaleX_;
    double scaleY_;
    ValueBinding binding_;
    QVariant data_;
    bool break_ = true;
    bool dirty_ = false;
};

} // namespace vevezo
