/*
 * Keeps the report page's core state: the paper size and the content rectangle inside the margins,
 * the dirty flag with its update lock, and the ordered element list with at most one main element.
 * Changes to the paper or the margins run docking again through AlignElements, and adding a docked
 * element does too. Child objects' names are tracked in names_ through childEvent, and
 * MakeElementName draws new names from it. Font resolution is fitted to each output device through
 * DpiRate.
 */
#include "document/RptDesigner.h"

#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Units.h"

#include <QChildEvent>
#include <QPaintDevice>
#include <utility>

namespace vevezo {

TRptDesigner::TRptDesigner(QObject* parent) : IRptPage(parent), font_(RptFont::PageFont()) {
    margins_ = std::make_unique<TSizeMargins>(this);
    connect(margins_.get(), &TSizeMargins::OnChange, this, &TRptDesigner::MarginsChanged);
}

TRptDesigner::~TRptDesigner() = default;

// --- paper and layout ----------------------------------------------------------------------------

void TRptDesigner::SetPaperSize(int width, int height) {
    // Sizes are clamped before the comparison, so a size that matches the current one after
    // clamping changes nothing: a width of -10 against a current 0 emits no signal.
    width = Clamped(width, 0, kMaxPaperTenthsMm);
    height = Clamped(height, 0, kMaxPaperTenthsMm);
    if (width == paperWidth_ && height == paperHeight_) {
        return;
    }
    paperWidth_ = width;
    paperHeight_ = height;
    emit OnPaperSizeChanged();
    AlignElements();
}

QRect TRptDesigner::ClientRect() const {
    // The paper is held in tenths of a millimetre; the client rectangle is its size in pixels,
    // placed at the origin.
    return QRect(0, 0, TenthsMmToPixels(paperWidth_), TenthsMmToPixels(paperHeight_));
}

QRect TRptDesigner::GetContentRect() const {
    const QRect client = ClientRect();
    // The binding margin is added to the left or top margin only when it is bound on that side;
    // for example, left 200 with a left bind of 100 gives 300 tenths. The sums are taken in long
    // double, so two large ints cannot overflow before conversion.
    const long double leftBind =
        margins_->BindPos() == TMarginBindPos::bpLeft ? margins_->Bind() : 0;
    const long double topBind = margins_->BindPos() == TMarginBindPos::bpTop ? margins_->Bind() : 0;
    const int left = client.left() + TenthsMmToPixels(margins_->LeftMargin() + leftBind);
    const int top = client.top() + TenthsMmToPixels(margins_->TopMargin() + topBind);
    const int right = client.left() + client.width() - TenthsMmToPixels(margins_->RightMargin());
    const int bottom = client.top() + client.height() - TenthsMmToPixels(margins_->BottomMargin());
    // Width and height are taken as they come, so margins that together exceed the paper give a
    // negative size.
    return QRect(left, top, right - left, bottom - top);
}

// Reached through the margins' OnChange signal.
void TRptDesigner::MarginsChanged() {
    SetDirty(true);
    emit Changed();
    AlignElements();
}

// --- state ---------------------------------------------------------------------------------------

void TRptDesigner::SetDirty(bool value) {
    dirty_ = value;
    // While an update is open, as during a design load, the flag changes silently, and EndUpdate
    // does not emit OnReportDirty afterwards.
    if (updateLock_ == 0) {
        emit OnReportDirty();
    }
}

void TRptDesigner::EndUpdate() {
    // Extra EndUpdate calls stop at zero instead of going negative.
    if (updateLock_ > 0) {
        --updateLock_;
    }
}

// --- elements ------------------------------------------------------------------------------------

void TRptDesigner::AddElement(TRptElement* element, MotherType type) {
    // Listeners are told before the element joins the list.
    emit OnElementAdded(this, element, type);
    elements_.append(element);
    if (element->IsMain()) {
        // Only the first main element added keeps its main flag; later ones are demoted, so at
        // most one is main.
        if (hasMainElement_) {
            element->SetMainFlag(false);
        } else {
            hasMainElement_ = true;
        }
    }
    // During a load, AlignElements returns at once while loading_ is set.
    if (element->Align() != TAlign::alNone) {
        AlignElements();
    }
}

void TRptDesigner::RemoveElement(TRptElement* element, MotherType type) {
    emit OnElementDelete(this, element, type);
    // An element missing from the list still gets the delete notice and, if it is main, clears the
    // page's main flag.
    const qsizetype index = elements_.lastIndexOf(element);
    if (index >= 0) {
        elements_.remove(index);
    }
    if (element->IsMain()) {
        hasMainElement_ = false;
    }
}

void TRptDesigner::ClearElements() {
    const QList<TRptElement*> removed = elements_;
    // Removed from last to first, so each element is found at the end of the list by lastIndexOf.
    for (qsizetype i = removed.size() - 1; i >= 0; --i) {
        RemoveElement(removed[i], ElementTypeOf(removed[i]));
    }
    // Freed first to last: an owner finds the first of its children at once, the last only
    // after a search through all of them.
    qDeleteAll(removed);
}

TRptElement* TRptDesigner::Element(int index) const {
    // A negative or too large index gives null.
    return index >= 0 && index < ElementCount() ? elements_[index] : nullptr;
}

TRptElement* TRptDesigner::MainElement() const {
    for (TRptElement* e : elements_) {
        const MotherType type = ElementTypeOf(e);
        // Only grid and document elements count; the first flagged one in list order is returned.
        if ((type == MotherType::mmGrid || type == MotherType::mmDoc) && e->IsMain()) {
            return e;
        }
    }
    return nullptr;
}

void TRptDesigner::BringToFront(TRptElement* element, bool front) {
    const qsizetype index = elements_.indexOf(element);
    if (index < 0) {
        return;
    }
    // Front moves the element to the end of the list and back to its start; the others keep their
    // order.
    elements_.move(index, front ? elements_.size() - 1 : 0);
    SetDirty(true);
}

QString TRptDesigner::MakeElementName(const QString& className) {
    QString prefix = className;
    // One leading T or t is dropped: "TRptText" gives the prefix "RptText".
    if (prefix.startsWith(QLatin1Char('T')) || prefix.startsWith(QLatin1Char('t'))) {
        prefix.remove(0, 1);
    }
    return names_.MakeName(prefix);
}

void TRptDesigner::childEvent(QChildEvent* event) {
    QObject* child = event->child();
    if (event->added()) {
        // Each child's name is kept current in names_; a rename registers it again under its new
        // name.
        names_.Add(child, child->objectName());
        connect(child, &QObject::objectNameChanged, this, [this, child](const QString& name) {
            names_.Remove(child);
            names_.Add(child, name);
        });
    } else if (event->removed()) {
        names_.Remove(child);
        // Removes every objectNameChanged connection from the child to this page, including the
        // lambda above.
        disconnect(child, &QObject::objectNameChanged, this, nullptr);
    }
    QObject::childEvent(event);
}

MotherType TRptDesigner::ElementTypeOf(const QObject* object) {
    // A null object or one that is not an element gives mmNone.
    const auto* element = qobject_cast<const TRptElement*>(object);
    return element ? element->ElementType() : MotherType::mmNone;
}

QString TRptDesigner::ElementFriendlyName(const QString& name) {
    static const std::pair<const char*, const char*> kWords[] = {{"RptText", msg::FriendlyText},
                                                                 {"RptTable", msg::FriendlyTable},
                                                                 {"RptImage", msg::FriendlyImage},
                                                                 {"RptRtf", msg::FriendlyDocument}};
    // The first word found anywhere in the name decides, and what follows it is appended:
    // "RptTable2" gives the table caption followed by "2". A name with none of the words gives an
    // empty string.
    for (const auto& [word, friendly] : kWords) {
        const QString key = QLatin1String(word);
        const qsizetype at = name.indexOf(key);
        if (at >= 0) {
            return QString::fromUtf8(friendly) + name.mid(at + key.size());
        }
    }
    return {};
}

// --- devices -------------------------------------------------------------------------------------

void TRptDesigner::AdjustFontToDevice(RptFont& font, const QPaintDevice* device) {
    // A null device uses the screen's resolution.
    const int logical = device ? device->logicalDpiY() : ScreenPixelsPerInch();
    const double rate = DpiRate(device);
    // Sets the logical DPI scaled by the rate, rounded: 96 dpi at rate 1.5 gives 144. The font is
    // left as it is only when it already matches and the rate is 1.
    if (font.pixelsPerInch != logical || rate != 1.0) {
        font.SetPixelsPerInch(rate != 1.0 ? RoundToInt(rate * logical) : logical);
    }
}

} // namespace vevezo
