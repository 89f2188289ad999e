#include "data/XmlData.h"
#include "document/xml/ContentText.h"
#include "document/xml/FileContent.h"
#include "document/xml/FileNames.h"
#include "document/xml/HtmlPage.h"
#include "document/xml/ReportSetContent.h"
#include "document/xml/TextCodec.h"
#include "providers/ReportSet.h"

namespace vevezo {

bool LoadReportSetText(TRptDocs& providers, const QByteArray& text) {
    xml::Document doc;
    if (!LoadReportSetContent(doc, text)) {
        return false;
    }
    return ReadReportSet(providers, doc.Root());
}

bool LoadReportSetBytes(TRptDocs& providers, const QByteArray& bytes) {
    xml::Document doc;
    const QString text = UnpackText(QVariant(bytes), false);
    return !text.isEmpty() && doc.LoadXML(text) && ReadReportSet(providers, doc.Root());
}

bool LoadReportSetVariant(TRptDocs& providers, const QVariant& value) {
    if (value.metaType().id() == QMetaType::QString) {
        return LoadReportSetText(providers, EncodeText(value.toString()));
    }
    if (value.metaType() == QMetaType::fromType<XmlData>()) {
        return ReadReportSet(providers, value.value<XmlData>().node);
    }
    if (value.metaType().id() == QMetaType::QByteArray) {
        return LoadReportSetBytes(providers, value.toByteArray());
    }
    return false;
}

bool OpenReportSetFile(TRptDocs& providers, const QString& fileName) {
    return LoadReportSetFileContent(providers, ReadFileContent(fileName));
}

bool LoadReportSetFileContent(TRptDocs& providers, const QByteArray& bytes) {
    if (LoadReportSetText(providers, bytes)) {
        return true;
    }
    // A page saved by vevezo carries the report set as its viewer object's content.
    const std::optional<QString> content = HtmlPageContent(DecodeText(bytes));
    return content && LoadReportSetText(providers, EncodeText(*content));
}

namespace {

QString PageOfXml(const QString& xml, bool forMail) {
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
