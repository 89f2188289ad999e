#pragma once

#include <QObject>
#include <QString>
#include <vevezo/Enums.h>
#include <vevezo/Export.h>

namespace vevezo {

// The typed views of an element of one kind, beside IRptElement: a host reaches them from an
// element with qobject_cast (`qobject_cast<vevezo::IRptTable*>(page->Element(i))`), which
// answers none for an element of another kind.

// A table: its grid of columns and rows, and the data source its data rows repeat over.
class VEVEZO_EXPORT IRptTable {
public:
    virtual int ColumnCount() const = 0;
    // A column's width in design pixels; 0 outside the columns.
    virtual int ColumnWidth(int column) const = 0;
    virtual int RowCount() const = 0;
    // A row's design height in design pixels; 0 outside the rows.
    virtual int RowHeight(int row) const = 0;
    // What a row is repeated for; rtNormal outside the rows.
    virtual EnumGridRowType RowType(int row) const = 0;
    // The source whose records repeat the data rows; empty for a table of fixed rows.
    virtual QString DataSource() const = 0;

protected:
    IRptTable() = default;
    ~IRptTable() = default;
    IRptTable(const IRptTable&) = default;
    IRptTable& operator=(const IRptTable&) = default;
};

// A picture element: the picture stored with the design, or the field whose picture each
// record shows.
class VEVEZO_EXPORT IRptImage {
public:
    // The stored picture's kind and its own size in pixels at the screen's resolution.
    virtual PictureKind Kind() const = 0;
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
    // The binding: 0 when the element shows its stored picture, else the kind of bound value
    // (1 a field's value, …; 4095 added when the field's value list applies), with the source
    // and field it comes from.
    virtual int DataType() const = 0;
    virtual QString DataSource() const = 0;
    virtual QString DataField() const = 0;

protected:
    IRptImage() = default;
    ~IRptImage() = default;
    IRptImage(const IRptImage&) = default;
    IRptImage& operator=(const IRptImage&) = default;
};

} // namespace vevezo

// Identifiers of the typed views for qobject_cast.
Q_DECLARE_INTERFACE(vevezo::IRptTable, "vevezo.IRptTable/1")
Q_DECLARE_INTERFACE(vevezo::IRptImage, "vevezo.IRptImage/1")

// A const view of an element that is not const, as hosts that only read ask for it.
template <>
inline const vevezo::IRptTable* qobject_cast<const vevezo::IRptTable*>(QObject* object) {
    return qobject_cast<const vevezo::IRptTable*>(static_cast<const QObject*>(object));
}
template <>
inline const vevezo::IRptImage* qobject_cast<const vevezo::IRptImage*>(QObject* object) {
    return qobject_cast<const vevezo::IRptImage*>(static_cast<const QObject*>(object));
}
