#pragma once

#include "canvas/PixelRect.h"
#include "data/sources/ValueBinding.h"
#include "document/ElementVerb.h"
#include "document/RptElement.h"
#include "elements/Picture.h"

#include <QList>
#include <vevezo/RptElements.h>

namespace vevezo {

class Canvas;

// Verb numbers of the picture element.
enum ImageVerbNumber : int {
    verbImageCenter = 300,
    verbImageTransparent = 301,
    verbImageOwnSize = 302,
    verbImageSeparator1 = 303,
    verbImagePaste = 304,
    verbImageLoad = 305,
    verbImageSeparator2 = 306,
};

// A picture on the page: one stored with the design, or one taken from a bound field for each
// record.
class TRptImage : public TRptElement, public IRptImage {
    Q_OBJECT
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(QString DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(vevezo::PictureKind PictureKind READ Kind)
    Q_PROPERTY(int PictureWidth READ PictureWidth)
    Q_PROPERTY(int PictureHeight READ PictureHeight)
    Q_INTERFACES(vevezo::IRptImage)

public:
    explicit TRptImage(TRptDesigner* page);

    MotherType ElementType() const override { return MotherType::mmImage; }
    const char* XmlTag() const override { return "img"; }
    void WriteXml(xml::Node node) const override;
    void ReadXml(xml::Node node) override;

    const vevezo::Picture& Picture() const { return picture_; }
    // Takes the picture; an autosized element takes its size.
    void SetPicture(const vevezo::Picture& picture);
    // Loads a picture file; a file that is not a picture empties the picture. False when the
    // file cannot be read.
    bool LoadPictureFile(const QString& path);

    bool Center() const { return center_; }
    bool Stretch() const { return stretch_; }
    bool Transparent() const { return transparent_; }
    bool AutoSize() const { return autoSize_; }
    int DataType() const override { return dataType_; }
    QString DataSource() const override { return dataSource_; }
    QString DataField() const override { return dataField_; }
    PictureKind Kind() const override { return picture_.Kind(); }
    int PictureWidth() const override { return picture_.Width(); }
    int PictureHeight() const override { return picture_.Height(); }
    // Whether the design surface shows the binding's placeholder rather than a data value.
    bool ShowsBinding() const { return showsBinding_; }

    // These repaint when the value changes.
    void SetCenter(bool value);
    void SetStretch(bool value);
    void SetTransparent(bool value);
    void SetAutoSize(bool value);
    // Binding clears the picture and shows the bound one; unbinding clears a bound picture.
    void SetDataType(int value);
    void SetDataSource(const QString& value) { dataSource_ = value; }
    void SetDataField(const QString& value) { dataField_ = value; }
    ValueBinding Binding() const;
    void ListBindings(std::vector<BoundReference>& into) const override;

    // --- painting (RptImagePaint.cpp) ----------------------------------------------------------
    // Shows the bound picture for the page's preview row, or the placeholder while the page
    // shows sources, has none for the binding, or the element has no page.
    void RefreshBound();
    // Paints the element on the design surface; the canvas's origin is the element's top left.
    void PaintOnSurface(Canvas& canvas);
    // Draws the picture for a record onto a page canvas, scaled by (sx, sy) and placed at the
    // page offsets (ox, oy) in design pixels. A bound element without a lookup draws nothing.
    void RenderOnPage(Canvas& canvas, int record, const ValueLookup& lookup, double sx, double sy,
                      int ox, int oy) const;
    void Render(Canvas& canvas, const PageRendering& r) override {
        RenderOnPage(canvas, r.record, r.lookup, r.scaleX, r.scaleY, r.offsetX, r.offsetY);
    }

    // --- designer verbs (RptImageVerbs.cpp) ----------------------------------------------------
    QList<ElementVerb> Verbs() const;
    // Applies a verb (value: whether to tick it); every call marks the page's design changed.
    void VerbAction(int verb, int subVerb, const QVariant& value);
    // The picture element's verbs have no value to report: always empty.
    QVariant VerbActionValue(int verb, int subVerb) const;

signals:
    // The element's look changed and views showing it should paint it again.
    void Changed();

protected:
    QRect ResizedBounds(const QRect& old, const QRect& wanted) override;

private:
    void Update(bool& field, bool value);
    // AutoSize follows Stretch and Center: set exactly when neither is.
    void FollowPlacement();
    // Where the picture goes inside the element (in design pixels, from its top left).
    PixelRect PlacedRect(QSize element, QSize picture) const;

    vevezo::Picture picture_;
    bool center_ = false;
    bool stretch_ = true;
    bool transparent_ = false;
    bool autoSize_ = false;
    int dataType_ = rdtNone;
    QString dataSource_;
    QString dataField_;
    bool showsBinding_ = false;
};

} // namespace vevezo
