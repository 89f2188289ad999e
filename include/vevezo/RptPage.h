#pragma once

#include <QObject>
#include <QString>
#include <vevezo/Enums.h>
#include <vevezo/Export.h>

namespace vevezo {

// One element of a report page: its name (unique within the page), bounds in design pixels
// relative to the paper, docking, and whether it is the page's main element.
class VEVEZO_EXPORT IRptElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(vevezo::MotherType ElementType READ ElementType)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(vevezo::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool IsMain READ IsMain)

public:
    virtual QString Name() const = 0;
    virtual MotherType ElementType() const = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetTop(int value) = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    virtual TAlign Align() const = 0;
    virtual void SetAlign(TAlign align) = 0;
    // Only tables and rich-text elements can be main; a page has at most one main element.
    virtual bool IsMain() const = 0;

protected:
    explicit IRptElement(QObject* parent = nullptr) : QObject(parent) {}
};

// The margins of a report page and its binding allowance, in tenths of a millimetre. A value
// that leaves no room on the paper is refused and the old one kept.
class VEVEZO_EXPORT IRptMargins : public QObject {
    Q_OBJECT
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin)
    Q_PROPERTY(int BottomMargin READ BottomMargin WRITE SetBottomMargin)
    Q_PROPERTY(int Bind READ Bind WRITE SetBind)
    Q_PROPERTY(vevezo::TMarginBindPos BindPos READ BindPos WRITE SetBindPos)

public:
    virtual int LeftMargin() const = 0;
    virtual int TopMargin() const = 0;
    virtual int RightMargin() const = 0;
    virtual int BottomMargin() const = 0;
    virtual int Bind() const = 0;
    virtual TMarginBindPos BindPos() const = 0;
    virtual void SetLeftMargin(int value) = 0;
    virtual void SetTopMargin(int value) = 0;
    virtual void SetRightMargin(int value) = 0;
    virtual void SetBottomMargin(int value) = 0;
    virtual void SetBind(int value) = 0;
    virtual void SetBindPos(TMarginBindPos value) = 0;

protected:
    explicit IRptMargins(QObject* parent = nullptr) : QObject(parent) {}
};

// One report page: paper, margins, tiling, the ordered elements and the report script, read
// from and written to its design XML (BVReport).
class VEVEZO_EXPORT IRptPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(double Version READ Version)
    Q_PROPERTY(double FileVersion READ FileVersion)
    Q_PROPERTY(int PaperWidth READ PaperWidth)
    Q_PROPERTY(int PaperHeight READ PaperHeight)
    Q_PROPERTY(int PaperConst READ PaperConst WRITE SetPaperConst)
    Q_PROPERTY(vevezo::PrinterOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(vevezo::TPageMergeMode PageMergeMode READ PageMergeMode WRITE SetPageMergeMode)
    Q_PROPERTY(int PageMergeOrient READ PageMergeOrient WRITE SetPageMergeOrient)
    Q_PROPERTY(int PageMergeCount READ PageMergeCount WRITE SetPageMergeCount)
    Q_PROPERTY(int PageMergeLine READ PageMergeLine WRITE SetPageMergeLine)
    Q_PROPERTY(vevezo::IRptMargins* Margins READ Margins)
    Q_PROPERTY(bool MainDocLarge READ MainDocLarge WRITE SetMainDocLarge)
    Q_PROPERTY(bool Dirty READ Dirty WRITE SetDirty)
    Q_PROPERTY(int ElementCount READ ElementCount)
    Q_PROPERTY(QString LastError READ LastError)

public:
    virtual QString Title() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    // The design version this program writes, and the version of the design last read.
    virtual double Version() const = 0;
    virtual double FileVersion() const = 0;
    // Paper in tenths of a millimetre.
    virtual int PaperWidth() const = 0;
    virtual int PaperHeight() const = 0;
    virtual void SetPaperSize(int width, int height) = 0;
    // The paper code (9 is A4, 256 a size of the user's).
    virtual int PaperConst() const = 0;
    virtual void SetPaperConst(int value) = 0;
    virtual PrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(PrinterOrientation value) = 0;
    // Tiling: the mode, its direction, the pages per sheet and the seam line.
    virtual TPageMergeMode PageMergeMode() const = 0;
    virtual void SetPageMergeMode(TPageMergeMode value) = 0;
    virtual int PageMergeOrient() const = 0;
    virtual void SetPageMergeOrient(int value) = 0;
    virtual int PageMergeCount() const = 0;
    virtual void SetPageMergeCount(int value) = 0;
    virtual int PageMergeLine() const = 0;
    virtual void SetPageMergeLine(int value) = 0;
    virtual IRptMargins* Margins() const = 0;
    virtual bool MainDocLarge() const = 0;
    virtual void SetMainDocLarge(bool value) = 0;
    // Changed since the design was read or written.
    virtual bool Dirty() const = 0;
    virtual void SetDirty(bool value) = 0;

    // The elements in painting order (the last is in front).
    virtual int ElementCount() const = 0;
    Q_INVOKABLE virtual vevezo::IRptElement* Element(int index) const = 0;

    // The design XML of the page; empty, with the reason in LastError, when a value holds a
    // character XML cannot hold.
    Q_INVOKABLE virtual QString GetDesignXML() const = 0;
    // Rebuilds the page from a design. False when the text is no design (the page is then
    // unchanged) or holds a malformed value (the elements read before it stay); LastError
    // tells why.
    Q_INVOKABLE virtual bool LoadDesign(const QString& text) = 0;
    // Why the last design did not load completely; empty after success.
    virtual QString LastError() const = 0;

protected:
    explicit IRptPage(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace vevezo
