#include "document/RptDesigner.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScopeGuard.h"
#include "common/Units.h"
#include "document/ElementRegistry.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <utility>

namespace vevezo {

TRptDesigner::TRptDesigner(QObject* parent) : IRptPage(parent), font_(RptFont::PageFont()) {
    margins_ = std::make_unique<TSizeMargins>(this);
    connect(margins_.get(), &TSizeMargins::OnChange, this, &TRptDesigner::MarginsChanged);
}

TRptDesigner::~TRptDesigner() = default;

// --- paper and layout ----------------------------------------------------------------------------

void TRptDesigner::SetPaperSize(int width, int height) {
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
    return QRect(0, 0, TenthsMmToPixels(paperWidth_), TenthsMmToPixels(paperHeight_));
}

QRect TRptDesigner::GetContentRect() const {
    const QRect client = ClientRect();
    const long double leftBind =
        margins_->BindPos() == TMarginBindPos::bpLeft ? margins_->Bind() : 0;
    const long double topBind = margins_->BindPos() == TMarginBindPos::bpTop ? margins_->Bind() : 0;
    const int left = client.left() + TenthsMmToPixels(margins_->LeftMargin() + leftBind);
    const int top = client.top() + TenthsMmToPixels(margins_->TopMargin() + topBind);
    const int right = client.left() + client.width() - TenthsMmToPixels(margins_->RightMargin());
    const int bottom = client.top() + client.height() - TenthsMmToPixels(margins_->BottomMargin());
    return QRect(left, top, right - left, bottom - top);
}

void TRptDesigner::AlignElements() {
    // While a design is read, docking waits until every element is in place.
    if (aligning_ || loading_) {
        return;
    }
    aligning_ = true;
    // The edges move by the docked elements' sizes; kept wide, so that many large elements do
    // not overflow them (an element keeps what it is given within its bounds).
    const QRect area = GetContentRect();
    qint64 left = area.left();
    qint64 top = area.top();
    qint64 right = qint64(area.left()) + area.width();
    qint64 bottom = qint64(area.top()) + area.height();

    auto docked = [this](TAlign align, auto before) {
        QList<TRptElement*> list;
        for (TRptElement* e : elements_) {
            if (e->Align() == align) {
                list.append(e);
            }
        }
        std::stable_sort(list.begin(), list.end(), before);
        return list;
    };
    // Docked elements go in the order of their near edge, and of their far edge where those
    // meet: an empty element laid before another shares its near edge, and must stay before it
    // when the design is read again.
    const auto byTop = [](TRptElement* a, TRptElement* b) {
        return std::pair(a->Top(), qint64(a->Top()) + a->Height()) <
               std::pair(b->Top(), qint64(b->Top()) + b->Height());
    };
    const auto byBottom = [](TRptElement* a, TRptElement* b) {
        return std::pair(qint64(a->Top()) + a->Height(), a->Top()) >
               std::pair(qint64(b->Top()) + b->Height(), b->Top());
    };
    const auto byLeft = [](TRptElement* a, TRptElement* b) {
        return std::pair(a->Left(), qint64(a->Left()) + a->Width()) <
               std::pair(b->Left(), qint64(b->Left()) + b->Width());
    };
    const auto byRight = [](TRptElement* a, TRptElement* b) {
        return std::pair(qint64(a->Left()) + a->Width(), a->Left()) >
               std::pair(qint64(b->Left()) + b->Width(), b->Left());
    };

    for (TRptElement* e : docked(TAlign::alTop, byTop)) {
        e->SetGeometry(left, top, right - left, e->Height());
        top += e->Height();
    }
    for (TRptElement* e : docked(TAlign::alBottom, byBottom)) {
        e->SetGeometry(left, bottom - e->Height(), right - left, e->Height());
        bottom -= e->Height();
    }
    for (TRptElement* e : docked(TAlign::alLeft, byLeft)) {
        e->SetGeometry(left, top, e->Width(), bottom - top);
        left += e->Width();
    }
    for (TRptElement* e : docked(TAlign::alRight, byRight)) {
        e->SetGeometry(right - e->Width(), top, e->Width(), bottom - top);
        right -= e->Width();
    }
    for (TRptElement* e : docked(TAlign::alClient, byTop)) {
        e->SetGeometry(left, top, right - left, bottom - top);
    }
    aligning_ = false;
}

void TRptDesigner::MarginsChanged() {
    SetDirty(true);
    emit Changed();
    AlignElements();
}

// --- state ---------------------------------------------------------------------------------------

void TRptDesigner::SetDirty(bool value) {
    dirty_ = value;
    if (updateLock_ == 0) {
        emit OnReportDirty();
    }
}

void TRptDesigner::EndUpdate() {
    if (updateLock_ > 0) {
        --updateLock_;
    }
}

// --- elements ------------------------------------------------------------------------------------

void TRptDesigner::AddElement(TRptElement* element, MotherType type) {
    emit OnElementAdded(this, element, type);
    elements_.append(element);
    if (element->IsMain()) {
        if (hasMainElement_) {
            element->SetMainFlag(false);
        } else {
            hasMainElement_ = true;
        }
    }
    if (element->Align() != TAlign::alNone) {
        AlignElements();
    }
}

void TRptDesigner::RemoveElement(TRptElement* element, MotherType type) {
    emit OnElementDelete(this, element, type);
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
    for (qsizetype i = removed.size() - 1; i >= 0; --i) {
        RemoveElement(removed[i], ElementTypeOf(removed[i]));
    }
    // Freed first to last: an owner finds the first of its children at once, the last only
    // after a search through all of them.
    qDeleteAll(removed);
}

TRptElement* TRptDesigner::Element(int index) const {
    return index >= 0 && index < ElementCount() ? elements_[index] : nullptr;
}

TRptElement* TRptDesigner::MainElement() const {
    for (TRptElement* e : elements_) {
        const MotherType type = ElementTypeOf(e);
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
    elements_.move(index, front ? elements_.size() - 1 : 0);
    SetDirty(true);
}

QString TRptDesigner::MakeElementName(const QString& className) {
    QString prefix = className;
    if (prefix.startsWith(QLatin1Char('T')) || prefix.startsWith(QLatin1Char('t'))) {
        prefix.remove(0, 1);
    }
    return names_.MakeName(prefix);
}

void TRptDesigner::childEvent(QChildEvent* event) {
    QObject* child = event->child();
    if (event->added()) {
        names_.Add(child, child->objectName());
        connect(child, &QObject::objectNameChanged, this, [this, child](const QString& name) {
            names_.Remove(child);
            names_.Add(child, name);
        });
    } else if (event->removed()) {
        names_.Remove(child);
        disconnect(child, &QObject::objectNameChanged, this, nullptr);
    }
    QObject::childEvent(event);
}

MotherType TRptDesigner::ElementTypeOf(const QObject* object) {
    const auto* element = qobject_cast<const TRptElement*>(object);
    return element ? element->ElementType() : MotherType::mmNone;
}

QString TRptDesigner::ElementFriendlyName(const QString& name) {
    static const std::pair<const char*, const char*> kWords[] = {{"RptText", msg::FriendlyText},
                                                                 {"RptTable", msg::FriendlyTable},
                                                                 {"RptImage", msg::FriendlyImage},
                                                                 {"RptRtf", msg::FriendlyDocument}};
    for (const auto& [word, friendly] : kWords) {
        const QString key = QLatin1String(word);
        const qsizetype at = name.indexOf(key);
        if (at >= 0) {
            return QString::fromUtf8(friendly) + name.mid(at + key.size());
        }
    }
    return {};
}

// --- design XML ----------------------------------------------------------------------------------

QString TRptDesigner::GetDesignXML() const {
    xml::Document doc;
    xml::Node root = doc.CreateElement(QStringLiteral("BVReport"));
    xml::SetAttr(root, "version", kVersion);
    xml::SetAttr(root, "Title", title_);
    xml::SetAttr(root, "PaperWidth", paperWidth_);
    xml::SetAttr(root, "PaperHeight", paperHeight_);
    xml::SetAttr(root, "PaperConst", static_cast<int>(paperConst_));
    xml::SetAttr(root, "Orientation", orientation_);
    if (pageMergeMode_ != TPageMergeMode::pmmNone) {
        xml::SetAttr(root, "PageMergeMode", pageMergeMode_);
    }
    if (pageMergeOrient_ != 0) {
        xml::SetAttr(root, "PageMergeOrient", pageMergeOrient_);
    }
    if (pageMergeCount_ > 2) {
        xml::SetAttr(root, "PageMergeCount", pageMergeCount_);
    }
    if (pageMergeLine_ != 1) {
        xml::SetAttr(root, "PageMergeLine", static_cast<int>(pageMergeLine_));
    }
    xml::SetAttr(root, "LeftMargin", margins_->LeftMargin());
    xml::SetAttr(root, "TopMargin", margins_->TopMargin());
    xml::SetAttr(root, "RightMargin", margins_->RightMargin());
    xml::SetAttr(root, "BottomMargin", margins_->BottomMargin());
    xml::SetAttr(root, "MarginBind", margins_->Bind());
    xml::SetAttr(root, "MarginBindPos", margins_->BindPos());
    if (mainDocLarge_) {
        xml::SetBoolAttr(root, "MainDocLarge", true);
    }
    for (const TRptElement* element : elements_) {
        if (ElementTypeOf(element) == MotherType::mmNone) {
            continue;
        }
        element->WriteXml(xml::AppendElement(root, element->XmlTag()));
    }
    if (!scriptCode_.isEmpty()) {
        xml::Node code = xml::AppendElement(xml::AppendElement(root, "Script"), "Code");
        xml::SetAttr(code, "Index", "0");
        if (scriptType_ != 0) {
            xml::SetAttr(code, "ScriptType", scriptType_);
        }
        xml::SetText(code, scriptCode_);
    }
    return xml::Serialize(root);
}

namespace {

// Restores the page's visibility and releases the update lock however loading ends.
class LoadScope {
public:
    explicit LoadScope(TRptDesigner& page)
        : page_(page), enabled_(page.Enabled()), visible_(page.Visible()) {
        page_.BeginUpdate();
        page_.SetVisible(false);
        page_.SetEnabled(false);
    }
    ~LoadScope() {
        page_.SetEnabled(enabled_);
        page_.SetVisible(visible_);
        page_.EndUpdate();
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    TRptDesigner& page_;
    bool enabled_;
    bool visible_;
};

} // namespace

namespace {

// The BVReport element of a design text, or a null node when the text is not a design.
xml::Node DesignRoot(xml::Document& doc, const QString& text) {
    if (!doc.LoadXML(text)) {
        return {};
    }
    const xml::Node root = doc.Root();
    return root && std::strcmp(root.name(), "BVReport") == 0 ? root : xml::Node();
}

// Skips what may come before a document's first element: blanks, the declaration, comments,
// processing instructions and a document type. Answers where the element begins, or -1.
qsizetype FirstElementAt(QStringView text) {
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at].isSpace() || text[at] == QChar(0xFEFF)) {
            ++at;
            continue;
        }
        if (text[at] != u'<') {
            return -1;
        }
        const QStringView rest = text.sliced(at);
        const auto skipTo = [&](QStringView end) {
            const qsizetype found = text.indexOf(end, at);
            at = found < 0 ? text.size() : found + end.size();
        };
        if (rest.startsWith(u"<?")) {
            skipTo(u"?>");
        } else if (rest.startsWith(u"<!--")) {
            skipTo(u"-->");
        } else if (rest.startsWith(u"<!")) {
            skipTo(u">");
        } else {
            return at;
        }
    }
    return -1;
}

} // namespace

bool IsReportDesign(const QString& text) {
    const qsizetype at = FirstElementAt(text);
    if (at < 0 || !QStringView(text).sliced(at).startsWith(u"<BVReport")) {
        return false;
    }
    const qsizetype after = at + 9;
    return after < text.size() &&
           (text[after].isSpace() || text[after] == u'>' || text[after] == u'/');
}

bool TRptDesigner::LoadDesignXML(const QString& text) {
    xml::Document doc;
    const xml::Node root = DesignRoot(doc, text);
    faultLine_ = doc.FaultLine();
    if (!root) {
        return false;
    }
    {
        LoadScope scope(*this);
        ClearElements();
        hasMainElement_ = false;
        ReadPageAttributes(root);
        {
            // The docked elements are laid out once, after the last was read (or the one that
            // did not read).
            const ScopeExit align([this] { AlignElements(); });
            const ValueScope loading(loading_, true);
            ReadElements(root);
        }
        scriptType_ = 0;
        scriptCode_.clear();
        if (const xml::Node code = xml::Child(xml::Child(root, "Script"), "Code")) {
            scriptType_ = IntAttrOr(code, "ScriptType", 0);
            scriptCode_ = xml::Text(code);
        }
        dirty_ = false;
    }
    return true;
}

QString TRptDesigner::NotLoadedReason() const {
    return faultLine_ > 0 ? QString::fromUtf8(msg::NotWellFormedXml).arg(faultLine_)
                          : QString::fromUtf8(msg::NotADesign);
}

bool TRptDesigner::LoadDesign(const QString& text) {
    lastError_.clear();
    try {
        if (LoadDesignXML(text)) {
            return true;
        }
        lastError_ = NotLoadedReason();
    } catch (const Error& e) {
        lastError_ = e.text();
    }
    return false;
}

void TRptDesigner::ReadPageAttributes(xml::Node root) {
    if (const auto title = xml::Attr(root, "Title")) {
        title_ = *title;
    }
    int width = paperWidth_;
    int height = paperHeight_;
    ReadClampedAttr(root, "PaperWidth", width, 0, kMaxPaperTenthsMm);
    ReadClampedAttr(root, "PaperHeight", height, 0, kMaxPaperTenthsMm);
    SetPaperSize(width, height);
    int paperConst = paperConst_;
    ReadIntAttrIn(root, "PaperConst", paperConst, 0, 65535);
    paperConst_ = static_cast<quint16>(paperConst);
    orientation_ = EnumAttrOr(root, "Orientation", PrinterOrientation::poPortrait);
    pageMergeMode_ = EnumAttrOr(root, "PageMergeMode", TPageMergeMode::pmmNone);
    pageMergeOrient_ = IntAttrOr(root, "PageMergeOrient", 0);
    pageMergeCount_ = IntAttrOr(root, "PageMergeCount", 2);
    pageMergeLine_ = static_cast<quint8>(IntAttrIn(root, "PageMergeLine", 1, 0, 255));

    fileVersion_ = kVersion;
    if (const auto version = xml::Attr(root, "version")) {
        bool ok = false;
        const double value = version->toDouble(&ok);
        if (ok) {
            fileVersion_ = value;
        }
    }

    static const char* const kMargins[] = {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin",
                                           "MarginBind"};
    std::vector<std::pair<int, int>> refused;
    for (int index = TSizeMargins::LeftIndex; index <= TSizeMargins::BindIndex; ++index) {
        if (const auto value = xml::Attr(root, kMargins[index])) {
            if (!margins_->SetValue(index, StrictInt(*value))) {
                refused.emplace_back(index, StrictInt(*value));
            }
        }
    }
    // A margin that fits the paper only with the margins read after it (a wide left margin
    // beside a narrow right one) is tried once more, so that saved margins survive a reload.
    for (const auto& [index, value] : refused) {
        margins_->SetValue(index, value);
    }
    if (const auto bindPos = xml::Attr(root, "MarginBindPos")) {
        margins_->SetBindPos(static_cast<TMarginBindPos>(StrictInt(*bindPos)));
    }
    mainDocLarge_ = IntAttrOr(root, "MainDocLarge", 0) != 0;
}

TRptElement* TRptDesigner::CreateElementFor(xml::Node node) {
    const ElementKind* kind =
        FindElementKind(xml::NodeName(node).toLower(), xml::AttrOr(node, "ID"));
    return kind ? kind->create(this) : nullptr;
}

void TRptDesigner::ReadElements(xml::Node root) {
    const std::vector<xml::Node> nodes = xml::ChildElements(root);
    if (nodes.size() > static_cast<size_t>(kMaxElements)) {
        throw Error(QString::fromUtf8(msg::TooManyElements).arg(nodes.size()).arg(kMaxElements));
    }
    for (const xml::Node node : nodes) {
        TRptElement* element = CreateElementFor(node);
        if (!element) {
            continue;
        }
        // A name already on the page (a file may repeat an ID) gets the next free one instead,
        // so that names stay unique.
        QString name = xml::AttrOr(node, "ID");
        if (name.isEmpty() || IsNameTaken(name)) {
            // The class name without its namespace: "TRptText".
            name = MakeElementName(QString::fromLatin1(element->metaObject()->className())
                                       .section(QLatin1String("::"), -1));
        }
        element->setObjectName(name);
        // An element that does not read completely stays on the page with what it read.
        const ScopeExit add([this, element] { AddElement(element, ElementTypeOf(element)); });
        element->ReadXml(node);
    }
}

void TRptDesigner::SetScript(int type, const QString& code) {
    scriptType_ = type;
    scriptCode_ = code;
}

// --- provider ------------------------------------------------------------------------------------

void TRptDesigner::SetProvider(IRptDesignProvider* provider) {
    if (provider == provider_) {
        return;
    }
    lastError_.clear();
    try {
        if (provider_ && dirty_) {
            const QString design = GetDesignXML();
            if (!design.isEmpty()) {
                provider_->SetXML(design);
                if (provider_->State() == RptProviderState::rpsUnspecial) {
                    provider_->SetState(RptProviderState::rpsDirty);
                }
            }
        }
        provider_ = provider;
        if (provider_) {
            const QString design = provider_->XML();
            if (!LoadDesignXML(design) && !design.isEmpty()) {
                lastError_ = NotLoadedReason();
            }
            provider_->OpenUnparsedSources(false);
        }
    } catch (const Error& e) {
        // A design that cannot be read completely leaves the page with what was read; the
        // designer shows it, the host can correct it, and the page makers report it.
        lastError_ = e.text();
    } catch (const std::bad_alloc&) {
        lastError_ = QString::fromUtf8(msg::OutOfMemory);
    } catch (const std::exception& e) {
        lastError_ = QString::fromLocal8Bit(e.what());
    }
}

void TRptDesigner::SetShowSource(bool value) {
    showSource_ = value;
    if (!value && provider_) {
        provider_->OpenUnparsedSources(true);
    }
    emit Changed();
}

int TRptDesigner::GetPageInfo(int code) {
    return pageInfoHandler_ ? pageInfoHandler_->GetPageInfo(code) : 0;
}

QVariant TRptDesigner::GetRptSourceData(const QObject*, MotherType, int dataType,
                                        const QString& dataSource, const QString& dataField,
                                        int formatType, const QString& format, int row,
                                        int subRow) {
    return SourceValue({dataType, dataSource, dataField, formatType, format}, {row, subRow});
}

QVariant TRptDesigner::SourceValue(const ValueBinding& binding, RecordPosition at) {
    IRptSourcesValues* values = provider_ ? provider_->SourcesValues() : nullptr;
    return values ? values->LookupValue(binding, at, this) : QVariant();
}

ValueLookup TRptDesigner::SourceDataLookup() {
    return [this](const QObject*, MotherType, const ValueBinding& binding, RecordPosition at) {
        return SourceValue(binding, at);
    };
}

// --- devices -------------------------------------------------------------------------------------

double TRptDesigner::DpiRate(const QPaintDevice* device) {
    for (const auto& [known, rate] : dpiRates_) {
        if (known == device) {
            return rate;
        }
    }
    double rate = 1.0;
    if (device) {
        // Logical and physical resolution differ by the device pixel ratio.
        if (device->devType() != QInternal::Printer && device->devicePixelRatio() > 0) {
            rate = device->devicePixelRatio();
        }
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        rate = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    }
    dpiRates_.emplace_back(device, rate);
    return rate;
}

void TRptDesigner::AdjustFontToDevice(RptFont& font, const QPaintDevice* device) {
    const int logical = device ? device->logicalDpiY() : ScreenPixelsPerInch();
    const double rate = DpiRate(device);
    if (font.pixelsPerInch != logical || rate != 1.0) {
        font.SetPixelsPerInch(rate != 1.0 ? RoundToInt(rate * logical) : logical);
    }
}

} // namespace vevezo
