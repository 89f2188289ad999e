/*
 * Works out which data sources the report designs use, writes those sources into a DataSources
 * element, and reads such an element back. Use is found by a case-insensitive text search of each
 * design for the source's name in binding and expression forms. WriteDataSources writes each
 * opened, parsed source as an Item by its data type. ReadDataSources rebuilds a collection from
 * those Items and shares the element's document rather than copying packets.
 */
#include "common/Numbers.h"
#include "data/packets/DataPacket.h"
#include "data/sources/SystemSource.h"
#include "providers/ReportSetFiles.h"

namespace vevezo {

namespace {

// E.g. for the name "Orders", a design holding DataField="orders.Amount" or SUM(Orders.Qty)
// matches. The quote, bracket, brace or parenthesis before the name anchors its start, and the
// dot, bracket or quote after it anchors its end.
bool MentionsSource(const QString& design, const QString& name) {
    // Bindings name a source, field paths begin with it, and the variables of expressions refer
    // to it as {N.field}, {[N].field}, [N.field] or inside SUM(N.field) and the like.
    const QString forms[] = {
        QStringLiteral("DataSource=\"%1\"").arg(name),
        QStringLiteral("DataField=\"%1.").arg(name),
        QStringLiteral("DataField=\"[%1].").arg(name),
        QStringLiteral("([%1]").arg(name),
        QStringLiteral("{[%1]").arg(name),
        QStringLiteral("{%1.").arg(name),
        QStringLiteral("[%1.").arg(name),
        QStringLiteral("(%1.").arg(name),
    };
    for (const QString& form : forms) {
        if (design.contains(form, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void WriteSource(xml::Node parent, TRptDSO& source) {
    xml::Node item = xml::AppendElement(parent, "Item");
    // IsMain is written only when set, and its absence reads back as not main.
    if (source.IsMain()) {
        xml::SetBoolAttr(item, "IsMain", true);
    }
    switch (source.DataType()) {
    case EnumRptDSType::rptDSxml:
        xml::SetAttr(item, "DataType", EnumRptDSType::rptDSxml);
        // A document attached as data has no source text: its open document is written.
        if (source.Document()) {
            xml::AppendCopy(item, source.Document().node);
        } else {
            xml::AppendParsedText(item, source.Source());
        }
        break;
    case EnumRptDSType::rptDSdb:
        // Record sets travel as data packets, named by their field description.
        xml::SetAttr(item, "DataType", EnumRptDSType::rptDSxmldb);
        // A source without records gives an Item with only its DataType.
        if (source.Records()) {
            PacketFromRecordSet(*source.Records(), source.FieldsNode(), item);
        }
        break;
    case EnumRptDSType::rptDSxmldb:
        xml::SetAttr(item, "DataType", EnumRptDSType::rptDSxmldb);
        // The open document is copied as it stands.
        xml::AppendCopy(item, source.Document().node);
        break;
    // Other types give an Item with no DataType.
    default:
        break;
    }
}

} // namespace

QStringList UsedSources(const QStringList& designs, TRptDSOs& sources) {
    QStringList used;
    // A source with no name yet is opened first, since its name is known only then; one still
    // unnamed is never counted.
    for (int i = 0; i < sources.Count(); ++i) {
        TRptDSO* source = sources.Items(i);
        if (source->DataName().isEmpty()) {
            source->Open();
        }
        const QString name = source->DataName();
        for (const QString& design : designs) {
            if (!name.isEmpty() && MentionsSource(design, name)) {
                used << name;
                // The search stops at the first design that mentions the source, so each source
                // appears at most once.
                break;
            }
        }
    }
    return used;
}

void WriteDataSources(xml::Node parent, TRptDSOs& sources, const std::optional<QStringList>& used) {
    xml::Node element = xml::AppendElement(parent, "DataSources");
    for (int i = 0; i < sources.Count(); ++i) {
        TRptDSO& source = *sources.Items(i);
        // Open is called on every source. Unparsed ones and the System source, which the reader
        // adds itself, are left out.
        source.Open();
        if (!source.Parsed() || source.DataName() == QLatin1String(kSystemSourceName)) {
            continue;
        }
        // The filter compares names without regard to case. An empty list writes no sources, and
        // no filter writes them all.
        if (used && !used->contains(source.DataName(), Qt::CaseInsensitive)) {
            continue;
        }
        WriteSource(element, source);
    }
}

void ReadDataSources(TRptDSOs& sources, const XmlData& data) {
    const xml::Node element = data.node;
    sources.Clear();
    // The System source always comes first, and the sources read from the items follow it.
    sources.AddSystemSource();
    for (const xml::Node item : xml::Children(element, "Item")) {
        // A missing or non-integer DataType is read as 0, and types outside rptDSxml..rptDSxmldb
        // skip the item.
        const auto number = TryStrictInt(xml::AttrOr(item, "DataType"));
        const auto type = static_cast<EnumRptDSType>(number.value_or(0));
        if (type < EnumRptDSType::rptDSxml || type > EnumRptDSType::rptDSxmldb) {
            continue;
        }
        TRptDSO* source = sources.Add();
        // The first child element is the source's content; without one, the source is left empty.
        const xml::Node first =
            xml::ChildElements(item).empty() ? xml::Node() : xml::ChildElements(item).front();
        switch (type) {
        case EnumRptDSType::rptDSxml:
            source->SetSource(first ? xml::Serialize(first) : QString());
            source->SetDataType(EnumRptDSType::rptDSxml);
            break;
        case EnumRptDSType::rptDSdb: {
            // Only the first element inside DataName is taken as the name. A packet that yields no
            // record set leaves the source without data.
            const std::vector<xml::Node> names = xml::ChildElements(xml::Child(item, "DataName"));
            if (!names.empty()) {
                source->SetDataName(xml::Serialize(names.front()));
            }
            const std::vector<xml::Node> data = xml::ChildElements(xml::Child(item, "Data"));
            if (!data.empty()) {
                if (RecordsetPtr records = RecordSetFromPacket(data.front())) {
                    source->SetData(QVariant::fromValue(records));
                }
            }
            break;
        }
        case EnumRptDSType::rptDSxmldb:
            // A packet comes back as an XML source that shares the element's node, so a record set
            // written by WriteSource reloads as XML data, not as records.
            source->SetDataType(EnumRptDSType::rptDSxml);
            source->ShareData(XmlData{data.doc, first});
            break;
        default:
            break;
        }
        const QString isMain = xml::AttrOr(item, "IsMain");
        // Any nonzero integer, e.g. "-1", marks the main source.
        if (!isMain.isEmpty()) {
            source->SetIsMain(StrictInt(isMain) != 0);
        }
    }
}

QList<TRptDoc*> ListLiveProviders(const TRptDocs& providers) {
    QList<TRptDoc*> live;
    for (int i = 0; i < providers.Count(); ++i) {
        // Order is kept, and only rptDeleted providers are dropped.
        if (providers.Items(i)->State() != RptProviderState::rptDeleted) {
            live << providers.Items(i);
        }
    }
    return live;
}

} // namespace vevezo
