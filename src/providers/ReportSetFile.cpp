/*
 * Loads report sets from text, bytes, variants and files, and saves them as XML text, compressed
 * bytes or an HTML page. Each load parses into an xml::Document held by a shared pointer and hands
 * it to ReadReportSet, so sources that share its packets keep the document alive. Saving and page
 * building both start from WriteReportSet's XML and differ only in how it is packed.
 */
#include "common/Messages.h"
#include "data/sources/XmlData.h"
#include "providers/ReportSetFiles.h"
#include "xml/ContentText.h"
#include "xml/FileContent.h"
#include "xml/FileNames.h"
#include "xml/HtmlPage.h"
#include "xml/ReportSetContent.h"
#include "xml/TextCodec.h"

namespace vevezo {

namespace {

// A parsed document as data the sources may share.
XmlData Shared(const std::shared_ptr<xml::Document>& doc) {
    // The aliasing shared_ptr constructor shares ownership of the whole xml::Document while
    // pointing at its pugi document, so the data keeps its owner alive.
    return XmlData{std::shared_ptr<pugi::xml_document>(doc, &doc->Raw()), doc->Root()};
}

bool ReadSet(TRptDocs& providers, const std::shared_ptr<xml::Document>& doc, QString* reason) {
    if (ReadReportSet(providers, Shared(doc))) {
        return true;
    }
    // The reason is set here only when the text parsed but is no report set.
    if (reason) {
        *reason = QString::fromUtf8(msg::NotAReportSet);
    }
    return false;
}

} // namespace

bool LoadReportSetText(TRptDocs& providers, const QByteArray& text, QString* reason) {
    const auto doc = std::make_shared<xml::Document>();
    // The content loader runs first and may set the reason itself; the set is read only after a
    // successful load.
    return LoadReportSetContent(*doc, text, kMaxInflatedSize, reason) &&
           ReadSet(providers, doc, reason);
}

bool LoadReportSetBytes(TRptDocs& providers, const QByteArray& bytes) {
    const auto doc = std::make_shared<xml::Document>();
    const QString text = UnpackText(QVariant(bytes), false);
    // No reason is reported on this path. Text that unpacks to nothing fails before any parse.
    return !text.isEmpty() && doc->LoadXML(text) && ReadSet(providers, doc, nullptr);
}

bool LoadReportSetVariant(TRptDocs& providers, const QVariant& value) {
    // A string is encoded to 8-bit text and taken in any text form. XmlData is read in place
    // without a new parse.
    if (value.metaType().id() == QMetaType::QString) {
        return LoadReportSetText(providers, EncodeText(value.toString()));
    }
    if (value.metaType() == QMetaType::fromType<XmlData>()) {
        return ReadReportSet(providers, value.value<XmlData>());
    }
    if (value.metaType().id() == QMetaType::QByteArray) {
        return LoadReportSetBytes(providers, value.toByteArray());
    }
    return false;
}

bool OpenReportSetFile(TRptDocs& providers, const QString& fileName) {
    return LoadReportSetFileContent(providers, ReadFileContent(fileName));
}

bool LoadReportSetFileContent(TRptDocs& providers, const QByteArray& bytes, QString* reason) {
    if (LoadReportSetText(providers, bytes, reason)) {
        return true;
    }
    // An HTML page carries the report set as its viewer object's content.
    if (LooksLikeMarkup(bytes)) {
        if (const std::optional<QString> content = HtmlPageContent(DecodeText(bytes))) {
            return LoadReportSetText(providers, EncodeText(*content), reason);
        }
    }
    return false;
}

namespace {

QString PageOfXml(const QString& xml, bool forMail) {
    // Empty XML (no providers) stays empty, so MailReportSet can tell there is nothing to send.
    return xml.isEmpty() ? QString()
                         : BuildHtmlPage(PackText(xml, kPackSixBit).toString(), forMail);
}

} // namespace

QString ReportSetPage(const QList<TRptDoc*>& providers, TRptDSOs* shared, bool coPages,
                      bool forMail, const QString& frameSource) {
    return PageOfXml(WriteReportSet(providers, shared, coPages, frameSource), forMail);
}

void SaveReportSet(const QString& fileName, const QList<TRptDoc*>& providers, TRptDSOs* shared,
                   bool coPages, const QString& frameSource) {
    // The XML is built before the form is chosen, so a design that is no XML throws before the
    // file is touched.
    const QString xml = WriteReportSet(providers, shared, coPages, frameSource);
    switch (FileFormForName(fileName)) {
    case ReportSetFileForm::XmlText:
        WriteFileContent(fileName, xml);
        break;
    case ReportSetFileForm::Compressed:
        WriteFileContent(fileName, PackText(xml, kPackBytes));
        break;
    case ReportSetFileForm::HtmlPage:
        WriteFileContent(fileName, PageOfXml(xml, false));
        break;
    }
}

} // namespace vevezo
