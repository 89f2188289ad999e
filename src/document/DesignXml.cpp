// The report page's design XML (BVReport): writing it, and reading it into the page.
#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/ScopeGuard.h"
#include "common/Units.h"
#include "document/DesignWarnings.h"
#include "document/ElementRegistry.h"
#include "document/RptDesigner.h"
#include "document/VerbatimElement.h"

#include <cstring>

namespace vevezo {

QString TRptDesigner::GetDesignXML() const {
    try {
        QString design = WrittenDesign();
        lastError_.clear();
        return design;
    } catch (const Error& e) {
        lastError_ = e.text();
        return {};
    }
}

QString TRptDesigner::WrittenDesign() const {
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
        designWarnings_.clear();
        hasMainElement_ = false;
        // What is read is marked, so that what was not can be told with its line.
        const xml::ReadMarks marks;
        const xml::LineIndex lines(text);
        ReadTellingWhere(root, marks, lines, [&] { ReadPageAttributes(root); });
        {
            // The docked elements are laid out once, after the last was read (or the one that
            // did not read).
            const ScopeExit align([this] { AlignElements(); });
            const ValueScope loading(loading_, true);
            ReadElements(root, marks, lines);
        }
        scriptType_ = 0;
        scriptCode_.clear();
        if (const xml::Node code = xml::Child(xml::Child(root, "Script"), "Code")) {
            // A report has one script: its index is always 0.
            xml::TakeAttr(code, "Index");
            scriptType_ = IntAttrOr(code, "ScriptType", 0);
            scriptCode_ = xml::Text(code);
        }
        for (auto a = root.first_attribute(); a; a = a.next_attribute()) {
            if (!marks.WasRead(a)) {
                designWarnings_ << QString::fromUtf8(msg::UnreadAttribute)
                                       .arg(lines.LineOf(root))
                                       .arg(ShownElement(root), QString::fromUtf8(a.name()));
            }
        }
        if (const xml::Node script = xml::Child(root, "Script")) {
            NoteUnread(script, marks, lines, designWarnings_);
        }
        // A design of many mistakes is told its first ones and how many more there are.
        if (designWarnings_.size() > kMaxDesignWarnings) {
            const qsizetype more = designWarnings_.size() - kMaxDesignWarnings;
            designWarnings_.resize(kMaxDesignWarnings);
            designWarnings_ << QString::fromUtf8(msg::MoreUnread).arg(more);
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

void TRptDesigner::ReadElements(xml::Node root, const xml::ReadMarks& marks,
                                const xml::LineIndex& lines) {
    const std::vector<xml::Node> nodes = xml::ChildElements(root);
    if (nodes.size() > static_cast<size_t>(kMaxElements)) {
        throw Error(QString::fromUtf8(msg::TooManyElements).arg(nodes.size()).arg(kMaxElements));
    }
    for (const xml::Node node : nodes) {
        TRptElement* element = CreateElementFor(node);
        if (!element) {
            // The report script is read after the elements.
            if (std::strcmp(node.name(), "Script") != 0) {
                designWarnings_ << QString::fromUtf8(msg::UnknownElementKind)
                                       .arg(lines.LineOf(node))
                                       .arg(xml::NodeName(node));
            }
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
        ReadTellingWhere(node, marks, lines, [&] { element->ReadXml(node); });
        // An element kept as written takes everything it holds.
        if (!qobject_cast<VerbatimElement*>(element)) {
            NoteUnread(node, marks, lines, designWarnings_);
        }
    }
}

void TRptDesigner::SetScript(int type, const QString& code) {
    scriptType_ = type;
    scriptCode_ = code;
}

} // namespace vevezo
