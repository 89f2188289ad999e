#include "common/Error.h"
#include "common/Messages.h"
#include "providers/ReportSetFiles.h"
#include "xml/ReportSetConstants.h"

namespace vevezo {

namespace {

QString DesignOf(const QList<TRptDoc*>& providers, int index, const QString& frameSource) {
    // The frame replaces only the first provider's design, and an empty frame leaves that design
    // alone.
    return index == 0 && !frameSource.isEmpty() ? frameSource : providers[index]->XML();
}

// Puts a report's design into its item. A design that is no XML cannot go into the set: written
// without it, the set would lose the report's layout, so it is refused with the reason.
void AppendDesign(xml::Node item, const TRptDoc& provider, const QString& design) {
    // A blank design gives an Item with no design element, which ReadReportSet then passes over.
    if (design.trimmed().isEmpty()) {
        return;
    }
    xml::Document parsed;
    if (!parsed.LoadXML(design) || !parsed.Root()) {
        // The message names the provider and the line where the parser stopped.
        throw Error(QString::fromUtf8(msg::DesignNotRead)
                        .arg(provider.Name(),
                             QString::fromUtf8(msg::NotWellFormedXml).arg(parsed.FaultLine())));
    }
    xml::AppendCopy(item, parsed.Root());
}

} // namespace

QString WriteReportSet(const QList<TRptDoc*>& providers, TRptDSOs* shared, bool coPages,
                       const QString& frameSource) {
    if (providers.isEmpty()) {
        return {};
    }
    xml::Document doc;
    xml::Node root = doc.CreateElement(QStringLiteral("BVReports"));
    xml::SetAttr(root, "CopyRight", reportset::kCopyRight);
    xml::SetAttr(root, "url", reportset::kIdentificationUrl);
    if (coPages) {
        xml::SetBoolAttr(root, "CoPages", true);
    }
    // Use is judged against all designs together, so a shared source that any report uses is
    // written once, ahead of the items.
    if (shared) {
        QStringList designs;
        for (int i = 0; i < providers.size(); ++i) {
            designs << DesignOf(providers, i, frameSource);
        }
        WriteDataSources(root, *shared, UsedSources(designs, *shared));
    }
    for (int i = 0; i < providers.size(); ++i) {
        TRptDoc& provider = *providers[i];
        xml::Node item = xml::AppendElement(root, "Item");
        xml::SetAttr(item, "Name", provider.Name());
        xml::SetAttr(item, "ReportID", provider.RptID());
        xml::SetBoolAttr(item, "Default", provider.Default() != 0);
        xml::SetAttr(item, "Tag", provider.Tag());
        const QString design = DesignOf(providers, i, frameSource);
        AppendDesign(item, provider, design);
        // Without shared sources, each provider writes its own, filtered by its own design alone.
        if (!shared) {
            if (TRptDSOs* sources = provider.DataSources()) {
                WriteDataSources(item, *sources, UsedSources({design}, *sources));
            }
        }
    }
    return xml::Serialize(root);
}

} // namespace vevezo
