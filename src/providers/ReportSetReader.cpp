/*
 * Reads a BVReports element back into a provider collection. The root must be named BVReports,
 * carry attributes and carry the report-set url. Then CoPages is set, and shared sources are read
 * when the collection starts empty. Each child that holds a BVReport becomes a new provider with
 * its name, numbers, design and sources.
 */
#include "common/Error.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "providers/ReportSetFiles.h"
#include "xml/ReportSetConstants.h"

#include <cstring>
#include <vevezo/Automation.h>

namespace vevezo {

namespace {

// "-1", "0", "1", "True" or "False" in any letter case; missing or empty is false.
bool BooleanText(const std::optional<QString>& text) {
    // E.g. "TRUE" is true, "-1" and "2" are true, and "0" is false; any other text throws
    // ConvertError.
    if (!text || text->isEmpty()) {
        return false;
    }
    if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    const auto number = TryStrictInt(*text);
    if (!number) {
        throw ConvertError(QString::fromUtf8(msg::NotABoolean).arg(*text));
    }
    return *number != 0;
}

void ReadIntIfGiven(xml::Node node, const char* name, const std::function<void(int)>& set) {
    const QString text = xml::AttrOr(node, name);
    // A missing or empty attribute leaves the provider's value as it was.
    if (!text.isEmpty()) {
        set(StrictInt(text));
    }
}

} // namespace

bool ReadReportSet(TRptDocs& providers, const XmlData& set) {
    const xml::Node root = set.node;
    if (!root || std::strcmp(root.name(), "BVReports") != 0 || !xml::HasAttributes(root)) {
        return false;
    }
    const auto url = xml::Attr(root, "url");
    if (!url ||
        url->compare(QLatin1String(reportset::kIdentificationUrl), Qt::CaseInsensitive) != 0) {
        return false;
    }
    providers.SetCoPages(BooleanText(xml::Attr(root, "CoPages")));
    const xml::Node shared = xml::Child(root, "DataSources");
    // Shared sources are taken only into an empty collection. Loading into one that already holds
    // providers leaves the shared element unread, and each item's own sources are used instead.
    const bool sharing = shared && providers.Count() == 0;
    if (sharing) {
        providers.SetSingleDataSources(kAutomationTrue);
        ReadDataSources(*providers.DataSources(), XmlData{set.doc, shared});
    }
    // Every child element is tried. The DataSources element has no BVReport child, so it is
    // skipped like any other non-report child.
    for (const xml::Node item : xml::ChildElements(root)) {
        const xml::Node design = xml::Child(item, "BVReport");
        if (!design) {
            continue;
        }
        // The provider is added before its attributes are read, so one whose number throws stays
        // in the collection.
        TRptDoc* provider = providers.Add();
        const QString name = xml::AttrOr(item, "Name");
        provider->SetName(name.isEmpty() ? QStringLiteral("Untitled") : name);
        ReadIntIfGiven(item, "ReportID", [&](int id) { provider->SetRptID(id); });
        ReadIntIfGiven(item, "Tag", [&](int tag) { provider->SetTag(tag); });
        ReadIntIfGiven(item, "Default", [&](int value) { provider->SetDefault(value); });
        provider->SetXML(xml::Serialize(design));
        if (sharing) {
            provider->SetDataSources(providers.SharedSources());
        } else if (const xml::Node own = xml::Child(item, "DataSources")) {
            // When no own sources can be created, the item's DataSources are left unread.
            if (provider->CreateDataSources()) {
                ReadDataSources(*provider->DataSources(), XmlData{set.doc, own});
            }
        }
    }
    return true;
}

} // namespace vevezo
