#pragma once

#include "canvas/RptFont.h"
#include "data/sources/ValueBinding.h"
#include "document/ComponentNames.h"
#include "document/DeviceRates.h"
#include "document/RptElement.h"
#include "document/RptInterfaces.h"
#include "document/SizeMargins.h"
#include "xml/ReadMarks.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QVariant>
#include <memory>
#include <vector>

class QPaintDevice;

namespace vevezo {

// One report page: paper, margins, the ordered elements, the report script, and the reading and
// writing of its design XML. A plain model: views show it, page makers render it.
class TRptDesigner : public IRptPage, public IRptPageInfoEnumerator {
    Q_OBJECT
    Q_PROPERTY(bool ShowSource READ ShowSource WRITE SetShowSource)
    Q_PROPERTY(int PreviewRow READ PreviewRow WRITE SetPreviewRow)
    Q_PROPERTY(int PreviewSubRow READ PreviewSubRow WRITE SetPreviewSubRow)

public:
    static constexpr double kVersion = 2.2;
    // The most element entries a design may hold: a page's elements cost far more than their
    // text, so that a design beyond this is refused rather than read.
    static constexpr int kMaxElements = 100'000;
    // The most names a design is told not to read; the rest are counted.
    static constexpr qsizetype kMaxDesignWarnings = 100;

    // A page created in code starts at 0 x 0 until a design or a caller sets the paper.
    explicit TRptDesigner(QObject* parent = nullptr);
    ~TRptDesigner() override;

    // --- page fields ---------------------------------------------------------------------------
    QString Title() const override { return title_; }
    void SetTitle(const QString& title) override { title_ = title; }
    double Version() const override { return kVersion; }
    double FileVersion() const override { return fileVersion_; }
    int PaperWidth() const override { return paperWidth_; }
    int PaperHeight() const override { return paperHeight_; }
    int PaperConst() const override { return paperConst_; }
    void SetPaperConst(int value) override { paperConst_ = static_cast<quint16>(value); }
    PrinterOrientation Orientation() const override { return orientation_; }
    void SetOrientation(PrinterOrientation value) override { orientation_ = value; }
    TPageMergeMode PageMergeMode() const override { return pageMergeMode_; }
    void SetPageMergeMode(TPageMergeMode value) override { pageMergeMode_ = value; }
    int PageMergeOrient() const override { return pageMergeOrient_; }
    void SetPageMergeOrient(int value) override { pageMergeOrient_ = value; }
    int PageMergeCount() const override { return pageMergeCount_; }
    void SetPageMergeCount(int value) override { pageMergeCount_ = value; }
    int PageMergeLine() const override { return pageMergeLine_; }
    void SetPageMergeLine(int value) override { pageMergeLine_ = static_cast<quint8>(value); }
    TSizeMargins* Margins() const override { return margins_.get(); }
    bool MainDocLarge() const override { return mainDocLarge_; }
    void SetMainDocLarge(bool value) override { mainDocLarge_ = value; }
    // The font elements take over unless they carry their own: "宋体" 9 points, GB2312.
    const RptFont& Font() const { return font_; }

    // Stores the paper size and resizes the page; nothing when both values are unchanged.
    void SetPaperSize(int width, int height) override;
    // The paper in design pixels (the page's client area; the page adds a one-pixel frame).
    QRect ClientRect() const;
    // The client area less the margins (and the binding on its side).
    QRect GetContentRect() const;
    // Lays the docked elements out inside the content rectangle.
    void AlignElements();

    // --- visibility and state --------------------------------------------------------------------
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    bool Dirty() const override { return dirty_; }
    // Stores the flag; notifies OnReportDirty unless updates are locked.
    void SetDirty(bool value) override;
    void BeginUpdate() { ++updateLock_; }
    void EndUpdate();
    int UpdateLock() const { return updateLock_; }

    // --- elements --------------------------------------------------------------------------------
    const QList<TRptElement*>& Elements() const { return elements_; }
    int ElementCount() const override { return static_cast<int>(elements_.size()); }
    TRptElement* Element(int index) const override;
    bool HasMainElement() const { return hasMainElement_; }
    // Notifies OnElementAdded, appends the element and applies the main-element rule.
    void AddElement(TRptElement* element, MotherType type);
    // Notifies OnElementDelete and takes the element out of the list (it is not freed).
    void RemoveElement(TRptElement* element, MotherType type);
    // Removes and frees every element, last first.
    void ClearElements();
    // The first table or rich-text element carrying the main flag.
    TRptElement* MainElement() const;
    // Whether a component of the page carries the name (letter case ignored).
    bool IsNameTaken(const QString& name) const { return names_.Contains(name); }
    // Makes the element the last (front) or the first (back) in painting order.
    void BringToFront(TRptElement* element, bool front);
    // The class name without its leading "T" and the first free number: RptText1, RptTable3.
    QString MakeElementName(const QString& className);

    static MotherType ElementTypeOf(const QObject* object);
    static QString ElementFriendlyName(const QString& name);

    // --- design XML ------------------------------------------------------------------------------
    // The design XML; empty, with the reason in LastError, when a value holds a character XML
    // cannot hold.
    QString GetDesignXML() const override;
    // The design XML; throws Error when a value holds a character XML cannot hold.
    QString WrittenDesign() const;
    // Rebuilds the page from a design. False, with the page unchanged, when the text does not
    // parse or holds no BVReport element. A malformed number or colour throws ConvertError after
    // releasing the update lock; the elements read so far stay.
    bool LoadDesignXML(const QString& text);
    // LoadDesignXML for callers that do not take exceptions: false with the reason in LastError.
    bool LoadDesign(const QString& text) override;
    // Why the last design (through LoadDesign or a provider) did not load completely.
    QString LastError() const override { return lastError_; }
    // What the last design held that was not read: elements of no known kind, and attributes
    // and child elements that no element took; each text names the line and the element.
    const QStringList& DesignWarnings() const { return designWarnings_; }

    // --- report script ---------------------------------------------------------------------------
    int ScriptType() const { return scriptType_; }
    const QString& ScriptCode() const { return scriptCode_; }
    void SetScript(int type, const QString& code);

    // --- provider, values and page information ---------------------------------------------------
    IRptDesignProvider* Provider() const { return provider_; }
    // Hands a changed design back to the old provider and loads the new one's design. A design
    // that does not load completely leaves the page with what was read and its reason in
    // LastError.
    void SetProvider(IRptDesignProvider* provider);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool value);
    int PreviewRow() const { return previewRow_; }
    void SetPreviewRow(int value) { previewRow_ = value; }
    int PreviewSubRow() const { return previewSubRow_; }
    void SetPreviewSubRow(int value) { previewSubRow_ = value; }

    // The page maker installs a handler while it renders; without one every answer is 0.
    void SetPageInfoHandler(IRptPageInfoEnumerator* handler) { pageInfoHandler_ = handler; }
    int GetPageInfo(int code) override;
    QVariant GetRptSourceData(const QObject* element, MotherType elementType, int dataType,
                              const QString& dataSource, const QString& dataField, int formatType,
                              const QString& format, int row, int subRow);
    // The value of a binding for a record position, through the provider's sources.
    QVariant SourceValue(const ValueBinding& binding, RecordPosition at);
    // SourceValue as the lookup elements draw with.
    ValueLookup SourceDataLookup();

    // --- devices ---------------------------------------------------------------------------------
    // The ratio of a device's physical to logical resolution, cached per device (the screen's
    // when none is given); 1 for printers.
    double DpiRate(const QPaintDevice* device) { return deviceRates_.Rate(device); }
    // Re-fits the font to the device's resolution, keeping its point size.
    void AdjustFontToDevice(RptFont& font, const QPaintDevice* device);

signals:
    void OnReportDirty();
    void OnPaperSizeChanged();
    void OnElementAdded(vevezo::TRptDesigner* sender, vevezo::TRptElement* element,
                        vevezo::MotherType type);
    void OnElementDelete(vevezo::TRptDesigner* sender, vevezo::TRptElement* element,
                         vevezo::MotherType type);
    // The page's look changed (margins, shown data): views paint it again.
    void Changed();

protected:
    void childEvent(QChildEvent* event) override;

private:
    void MarginsChanged();
    // Why the last design text was no design: not well-formed, or another root.
    QString NotLoadedReason() const;
    void ReadPageAttributes(xml::Node root);
    void ReadElements(xml::Node root, const xml::ReadMarks& marks, const xml::LineIndex& lines);
    TRptElement* CreateElementFor(xml::Node node);

    QString title_;
    // Written by GetDesignXML, which is const for its callers.
    mutable QString lastError_;
    int faultLine_ = 0; // where the last design text stopped being well-formed
    QStringList designWarnings_;
    double fileVersion_ = kVersion;
    int paperWidth_ = 0;
    int paperHeight_ = 0;
    quint16 paperConst_ = 9;
    PrinterOrientation orientation_ = PrinterOrientation::poPortrait;
    TPageMergeMode pageMergeMode_ = TPageMergeMode::pmmNone;
    int pageMergeOrient_ = 0;
    int pageMergeCount_ = 2;
    quint8 pageMergeLine_ = 1;
    std::unique_ptr<TSizeMargins> margins_;
    bool mainDocLarge_ = false;
    RptFont font_;
    int scriptType_ = 0;
    QString scriptCode_;
    QList<TRptElement*> elements_;
    bool hasMainElement_ = false;
    bool aligning_ = false;
    bool loading_ = false;
    ComponentNames names_;
    bool dirty_ = false;
    int updateLock_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    IRptDesignProvider* provider_ = nullptr;
    IRptPageInfoEnumerator* pageInfoHandler_ = nullptr;
    bool showSource_ = false;
    int previewRow_ = 1;
    int previewSubRow_ = 1;
    DeviceRates deviceRates_;
};

// Whether a text is meant as a report design: its first element is BVReport (whether it is
// well-formed is found when it is loaded).
bool IsReportDesign(const QString& text);

} // namespace vevezo
