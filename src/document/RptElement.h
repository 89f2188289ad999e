#pragma once

#include "data/sources/ValueBinding.h"
#include "document/PageData.h"
#include "xml/XmlDocument.h"

#include <QObject>
#include <QRect>
#include <vevezo/RptPage.h>

namespace vevezo {

class TRptDesigner;

// What every element of a report page shares: a name unique within the page, bounds in design
// pixels relative to the page's client area, docking, and its share of the design XML.
// A data reference an element makes: where it stands (the element, or a cell of it) and what it
// binds.
struct BoundReference {
    QString where;
    ValueBinding binding;
};

class TRptElement : public IRptElement {
    Q_OBJECT

public:
    // The element is owned by the page, which frees it.
    explicit TRptElement(TRptDesigner* page);

    MotherType ElementType() const override = 0;
    // The tag the element is written as ("div", "table", "img").
    virtual const char* XmlTag() const = 0;
    // Writes the element's attributes and content into its (already created) node.
    virtual void WriteXml(xml::Node node) const = 0;
    // Reads attributes and content; malformed numbers and colours throw ConvertError.
    virtual void ReadXml(xml::Node node) = 0;

    // The main flag: only tables and rich-text elements carry one.
    bool IsMain() const override { return false; }
    virtual void SetMainFlag(bool) {}

    // Draws the element onto one page. Elements kept as written draw nothing yet.
    virtual void Render(Canvas&, const PageRendering&) {}
    // A main element splits itself into pages through `addPage`; false when it does not (the
    // report then has one page).
    virtual bool PlanPages(const PagePlanning&) { return false; }
    // The data source whose records a main element flows over; none when it flows without data.
    virtual QString PagingSource() const { return {}; }
    // Adds the data references the element makes (a bound value, the cells of a table).
    virtual void ListBindings(std::vector<BoundReference>&) const {}

    QString Name() const override { return objectName(); }
    TRptDesigner* Page() const { return page_; }

    const QRect& Bounds() const { return bounds_; }
    void SetBounds(const QRect& bounds);
    // Positions are kept within the bounds of design geometry and sizes within 0 and that
    // bound, before any arithmetic, whatever they are given as.
    void SetGeometry(qint64 left, qint64 top, qint64 width, qint64 height);
    int Left() const override { return bounds_.left(); }
    int Top() const override { return bounds_.top(); }
    int Width() const override { return bounds_.width(); }
    int Height() const override { return bounds_.height(); }
    void SetLeft(int value) override { SetGeometry(value, Top(), Width(), Height()); }
    void SetTop(int value) override { SetGeometry(Left(), value, Width(), Height()); }
    void SetWidth(int value) override { SetGeometry(Left(), Top(), value, Height()); }
    void SetHeight(int value) override { SetGeometry(Left(), Top(), Width(), value); }

    TAlign Align() const override { return align_; }
    void SetAlign(TAlign align) override;

protected:
    // The bounds an element takes when asked for `wanted` (already within the design bounds)
    // while it has `old`; elements whose content fixes their size adjust them here.
    virtual QRect ResizedBounds(const QRect& /*old*/, const QRect& wanted) { return wanted; }
    // Marks the page's design changed.
    void MarkDirty();
    // Writes ID, Left, Top, Width, Height and AlignPos (when docked).
    void WriteCommonXml(xml::Node node) const;
    // Reads Left, Top, Width and Height (strict integers) over the current bounds, then AlignPos.
    void ReadBoundsXml(xml::Node node, const char* left, const char* top, const char* width,
                       const char* height);

private:
    TRptDesigner* page_;
    QRect bounds_;
    TAlign align_ = TAlign::alNone;
};

// Reads an optional strict integer attribute; absent leaves the value, malformed throws.
void ReadIntAttr(xml::Node node, const char* name, int& value);
// The same, a value beyond the range taken as its nearest bound (sizes and coordinates).
void ReadClampedAttr(xml::Node node, const char* name, int& value, int lowest, int highest);
// The same for a field narrower than 32 bits: a value beyond the range throws as malformed.
void ReadIntAttrIn(xml::Node node, const char* name, int& value, int lowest, int highest);
// An optional strict integer attribute with a default for a missing or malformed value.
int IntAttrOr(xml::Node node, const char* name, int fallback);
// The same, a value beyond the range also giving the default.
int IntAttrIn(xml::Node node, const char* name, int fallback, int lowest, int highest);
// An optional enumeration attribute by its number, with a default for a missing or malformed one.
template <typename Enum> Enum EnumAttrOr(xml::Node node, const char* name, Enum fallback) {
    return static_cast<Enum>(IntAttrOr(node, name, static_cast<int>(fallback)));
}
// Reads an optional integer flag (non-zero is true); absent leaves the value, malformed throws.
void ReadBoolAttr(xml::Node node, const char* name, bool& value);

} // namespace vevezo
