#include "xml/HtmlPage.h"

#include "xml/ReportSetConstants.h"
#include "xml/XmlDocument.h"

#include <libxml/HTMLparser.h>

namespace vevezo {

namespace {

constexpr const char* kDocType = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
constexpr const char* kPageTemplate =
    "<HTML>\r\n<HEAD>\r\n<TITLE>晨岚报表文档</TITLE>\r\n</HEAD>\r\n"
    "<BODY>\r\n</BODY>\r\n</HTML>";
constexpr const char* kMailTable =
    "<TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0\" HEIGHT=\"100%\" WIDTH=\"100%\">\r\n"
    "<TR><TD HEIGHT=\"100%\" WIDTH=\"100%\">\r\n</TD></TR>\r\n</TABLE>";
constexpr const char* kLineBreak = "\r\n";

// Parses fixed markup keeping white space and its "\r\n" line breaks exactly as written (the
// XML service would turn them into "\n").
void ParseMarkup(xml::Document& doc, const char* markup) {
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
    doc.Raw().load_string(markup, options);
}

void AppendLineBreak(xml::Node node) {
    node.append_child(pugi::node_pcdata).set_value(kLineBreak);
}

// An attribute of a node of libxml2's HTML tree, whatever the letter case of its name.
std::optional<QString> HtmlAttribute(xmlNodePtr node, const char* name) {
    for (xmlAttrPtr attribute = node->properties; attribute; attribute = attribute->next) {
        if (xmlStrcasecmp(attribute->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
            xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
            xmlFree(value);
            return text;
        }
    }
    return std::nullopt;
}

bool IsHtmlElement(xmlNodePtr node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The VALUE of the object's PARAM whose NAME is "Content", or nothing.
std::optional<QString> ContentParam(xmlNodePtr object) {
    for (xmlNodePtr child = object->children; child; child = child->next) {
        if (!IsHtmlElement(child, "PARAM")) {
            continue;
        }
        const std::optional<QString> name = HtmlAttribute(child, "NAME");
        if (name &&
            name->compare(QLatin1String(reportset::kContentParamName), Qt::CaseInsensitive) == 0) {
            return HtmlAttribute(child, "VALUE");
        }
    }
    return std::nullopt;
}

} // namespace

QString BuildHtmlPage(const QString& contentText, bool forMail) {
    xml::Document page;
    ParseMarkup(page, kPageTemplate);
    const xml::Node html = page.Root();
    xml::Node holder = xml::Child(html, "BODY");
    if (forMail) {
        xml::Document table;
        ParseMarkup(table, kMailTable);
        holder = xml::ChildPath(xml::AppendCopy(holder, table.Root()), "TR/TD");
    }
    const xml::Node object = xml::AppendElement(holder, "OBJECT");
    xml::SetAttr(object, "CLASSID", reportset::kViewerClassId);
    xml::SetAttr(object, "codeBase",
                 QString::fromLatin1(reportset::kViewerDownloadUrl) +
                     QLatin1String(reportset::kViewerVersionSuffix));
    xml::SetAttr(object, "ID", reportset::kViewerObjectId);
    xml::SetAttr(object, "WIDTH", "100%");
    xml::SetAttr(object, "HEIGHT", "100%");
    AppendLineBreak(object);
    const xml::Node param = xml::AppendElement(object, "PARAM");
    xml::SetAttr(param, "NAME", reportset::kContentParamName);
    xml::SetAttr(param, "VALUE", contentText);
    AppendLineBreak(object);
    return QLatin1String(kDocType) + QLatin1String(kLineBreak) + xml::SerializeHtml(html);
}

std::optional<QString> HtmlPageContent(const QString& pageText) {
    // Pages are read as browsers read them: by an HTML parser, so that pages written by hand or
    // by an editor (a PARAM without its closing slash, say) read as well as the ones written here.
    const QByteArray utf8 = pageText.toUtf8();
    const htmlDocPtr page = htmlReadMemory(
        utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
        HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED);
    if (!page) {
        return std::nullopt;
    }
    std::optional<QString> content;
    xmlNodePtr root = xmlDocGetRootElement(page);
    if (root && !IsHtmlElement(root, "HTML")) {
        root = nullptr; // a page is an HTML document
    }
    // The tree is walked without recursion, so that deeply nested pages cannot exhaust the stack.
    for (xmlNodePtr node = root; node && !content;) {
        if (IsHtmlElement(node, "OBJECT")) {
            content = ContentParam(node);
        }
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            continue;
        }
        while (node && !node->next) {
            node = node->parent && node->parent->type == XML_ELEMENT_NODE ? node->parent : nullptr;
        }
        node = node ? node->next : nullptr;
    }
    xmlFreeDoc(page);
    return content;
}

} // namespace vevezo
