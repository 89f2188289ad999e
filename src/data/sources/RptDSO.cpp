/*
 * A report data source that holds a database recordset, a parsed XML document or an XML data
 * packet, told apart by dataType_. Data, FieldsNode and GetAggregateValue call Open, which reads
 * the source once and sets parsed_. Close drops loaded data, cached sums, nested totals and the
 * packet index, resetting the type to unknown when data was held. SetData, ShareData and
 * AssignFrom replace the data from outside; AssignFrom marks it borrowed so Close does not close
 * the shared recordset. The field description in fields_ is derived on demand and survives
 * Close(false); lastError_ keeps the latest failure message and is cleared on success.
 */
#include "data/sources/RptDSO.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "data/packets/DataPacket.h"
#include "data/packets/FieldDescription.h"
#include "data/packets/PacketIndex.h"
#include "data/records/Connection.h"
#include "data/sources/RptDSOs.h"
#include "data/sources/SumListsProducer.h"
#include "data/sources/SystemSource.h"
#include "xml/XmlNames.h"

#include <cstring>

namespace vevezo {

TRptDSO::TRptDSO(TRptDSOs* owner) : owner_(owner) {}

TRptDSO::~TRptDSO() = default;

// givenName_ always keeps the raw text; text that parses as XML replaces the description, while a
// plain name applies only as long as no description is held.
void TRptDSO::SetDataName(const QString& text) {
    givenName_ = text;
    XmlData description = XmlData::Parse(text);
    if (description) {
        // A description names the source as an XML name.
        dataName_ = xml::DecodeName(xml::NodeName(description.node));
        fields_ = std::move(description);
    } else if (!fields_) {
        // A plain name names the source until a field description does.
        dataName_ = text;
    }
}

void TRptDSO::SetIsMain(bool value) {
    if (value == isMain_) {
        return;
    }
    // Turning main on is refused for a plain XML source; only unknown, database and packet sources
    // may become main, while turning it off is always allowed.
    if (value && dataType_ != EnumRptDSType::rptDSUnknown && dataType_ != EnumRptDSType::rptDSdb &&
        dataType_ != EnumRptDSType::rptDSxmldb) {
        return;
    }
    isMain_ = value;
}

void TRptDSO::Close(bool releaseFields) {
    if (releaseFields) {
        fields_ = {};
    }
    sums_.reset();
    nestedTotals_.clear();
    packet_.reset();
    // Taken before the resets so the type is cleared only when something was loaded; a source
    // never opened keeps its declared type, which Open uses to pick the reader.
    const bool hadData = records_ || xml_;
    // A borrowed recordset is shared with another source through AssignFrom, so it is released
    // without being closed.
    if (records_ && !borrowed_ && records_->IsOpen()) {
        records_->Close();
    }
    records_.reset();
    asked_.clear();
    xml_ = {};
    if (hadData) {
        dataType_ = EnumRptDSType::rptDSUnknown;
    }
}

void TRptDSO::Open() {
    if (parsed_) {
        return;
    }
    // The type is read before Close because Close resets dataType_ to unknown whenever data was
    // loaded.
    const EnumRptDSType type = dataType_;
    Close(false);
    // Cleared so that only a reader that succeeds below sets it again.
    parsed_ = false;
    switch (type) {
    case EnumRptDSType::rptDSUnknown:
        // Nothing to read, such as a stored item whose content was no data.
        if (source_.trimmed().isEmpty()) {
            lastError_ = QString::fromUtf8(msg::SourceWithoutData).arg(ShownName());
        } else if (OpenXml()) {
            dataType_ = EnumRptDSType::rptDSxml;
        } else if (OpenDatabase()) {
            dataType_ = EnumRptDSType::rptDSdb;
        }
        break;
    case EnumRptDSType::rptDSxml:
        dataType_ = OpenXml() ? EnumRptDSType::rptDSxml : EnumRptDSType::rptDSUnknown;
        break;
    case EnumRptDSType::rptDSdb:
        dataType_ = OpenDatabase() ? EnumRptDSType::rptDSdb : EnumRptDSType::rptDSUnknown;
        break;
    case EnumRptDSType::rptDSxmldb:
        dataType_ = OpenPacket() ? EnumRptDSType::rptDSxmldb : EnumRptDSType::rptDSUnknown;
        break;
    default:
        break;
    }
    if (parsed_) {
        lastError_.clear();
    }
}

QString TRptDSO::ShownName() const {
    if (!dataName_.isEmpty() || !givenName_.isEmpty()) {
        return dataName_.isEmpty() ? givenName_ : dataName_;
    }
    // Without any name the source is shown by its place among the owner's non-system sources: for
    // items [system, A, this] the places run 0, 1, 2, giving "#2".
    int place = 0;
    for (int i = 0; owner_ && i < owner_->Count(); ++i) {
        const TRptDSO* source = owner_->Items(i);
        place += source->DataName() != QLatin1String(kSystemSourceName) ? 1 : 0;
        if (source == this) {
            return QStringLiteral("#%1").arg(place);
        }
    }
    return {};
}

bool TRptDSO::OpenXml() {
    // The system source text is recognised by equality and its data taken from SystemSourceData
    // instead of being parsed.
    XmlData document = source_ == SystemSourceText() ? SystemSourceData() : XmlData::Parse(source_);
    if (!document) {
        lastError_ = QString::fromUtf8(msg::SourceNotXml).arg(ShownName());
        return false;
    }
    dataName_ = xml::NodeName(document.node);
    xml_ = std::move(document);
    parsed_ = true;
    borrowed_ = false;
    return true;
}

bool TRptDSO::OpenPacket() {
    XmlData packet = XmlData::Parse(source_);
    // Any document whose root is BVDataPacket counts as a packet here, unlike AttachXml, which
    // also requires MetaData/Fields.
    if (!packet || std::strcmp(packet.node.name(), "BVDataPacket") != 0) {
        lastError_ = QString::fromUtf8(msg::SourceNotPacket).arg(ShownName());
        return false;
    }
    TakePacket(std::move(packet));
    return true;
}

void TRptDSO::TakePacket(XmlData packet) {
    xml_ = std::move(packet);
    SetDataName(DescriptionFromPacket(xml_.node));
    parsed_ = true;
    borrowed_ = false;
}

bool TRptDSO::OpenDatabase() {
    try {
        const std::shared_ptr<Connection> connection =
            owner_ ? owner_->DatabaseConnection() : nullptr;
        if (!connection) {
            lastError_ = QString::fromUtf8(msg::SourceWithoutConnection).arg(ShownName());
            return false;
        }
        if (source_.trimmed().isEmpty()) {
            lastError_ = QString::fromUtf8(msg::SourceWithoutCommand);
            return false;
        }
        // A copy of the owner's parameters is passed so the query can record which ones it asked
        // for; asked_ keeps those names for CloseAsking.
        QueryParameters parameters = owner_->Parameters();
        records_ = connection->Execute(source_, parameters);
        asked_ = parameters.Asked();
    } catch (const Error& e) {
        records_.reset();
        lastError_ = e.text();
        return false;
    }
    parsed_ = true;
    borrowed_ = false;
    return true;
}

void TRptDSO::CloseAsking() {
    if (!asked_.isEmpty()) {
        // Dropping the data and restoring the database type makes the next Open run the query
        // again and ask for the parameters anew.
        SetData(QVariant());
        dataType_ = EnumRptDSType::rptDSdb;
    }
}

QVariant TRptDSO::Data() {
    Open();
    // A recordset is preferred over XML; an empty variant means Open found nothing.
    if (records_) {
        return QVariant::fromValue(records_);
    }
    if (xml_) {
        return QVariant::fromValue(xml_);
    }
    return {};
}

void TRptDSO::SetData(const QVariant& data) {
    parsed_ = false;
    Close(false);
    if (!data.isValid()) {
        return;
    }
    borrowed_ = false;
    // Only a variant holding exactly RecordsetPtr is taken, and only when open; the source then
    // works on a Clone, otherwise it stays without data.
    if (data.canConvert<RecordsetPtr>() && data.metaType() == QMetaType::fromType<RecordsetPtr>()) {
        const RecordsetPtr records = data.value<RecordsetPtr>();
        if (records && records->IsOpen()) {
            records_ = records->Clone();
            dataType_ = EnumRptDSType::rptDSdb;
            parsed_ = true;
        }
        return;
    }
    if (data.metaType() == QMetaType::fromType<XmlData>()) {
        const XmlData given = data.value<XmlData>();
        // Given XML is attached as XmlData::CopyOf of its node, whereas ShareData attaches the
        // caller's data itself.
        AttachXml(given ? XmlData::CopyOf(given.node) : XmlData());
        return;
    }
    // Any other kind of variant leaves the source without data and typed unknown.
    dataType_ = EnumRptDSType::rptDSUnknown;
}

void TRptDSO::ShareData(const XmlData& data) {
    parsed_ = false;
    Close(false);
    borrowed_ = false;
    AttachXml(data);
}

void TRptDSO::AttachXml(XmlData data) {
    if (!data) {
        dataType_ = EnumRptDSType::rptDSUnknown;
        return;
    }
    if (std::strcmp(data.node.name(), "BVDataPacket") == 0 &&
        xml::ChildPath(data.node, "MetaData/Fields")) {
        TakePacket(std::move(data));
        dataType_ = EnumRptDSType::rptDSxmldb;
        return;
    }
    dataName_ = xml::NodeName(data.node);
    xml_ = std::move(data);
    dataType_ = EnumRptDSType::rptDSxml;
    parsed_ = true;
}

void TRptDSO::AssignFrom(IRptSource* source) {
    auto* other = qobject_cast<TRptDSO*>(source);
    // Self-assignment is ignored because Close(true) would wipe the data before it is copied.
    if (!other || other == this) {
        return;
    }
    Close(true);
    dataType_ = other->dataType_;
    records_ = other->records_;
    xml_ = other->xml_;
    dataName_ = other->dataName_;
    source_ = other->source_;
    mainDoc_ = other->mainDoc_;
    if (other->fields_) {
        // The serialized description becomes the given name, so ShownName and later SetDataName
        // see it.
        givenName_ = xml::Serialize(other->fields_.node);
        fields_ = XmlData::CopyOf(other->fields_.node);
    }
    parsed_ = other->parsed_;
    borrowed_ = true;
}

xml::Node TRptDSO::FieldsNode() {
    if (fields_) {
        return fields_.node;
    }
    Open();
    if (!parsed_) {
        source_.clear();
        return {};
    }
    if (dataType_ == EnumRptDSType::rptDSdb && records_) {
        // The description is named after the data name, else the given name, else the query text
        // itself.
        QString name = dataName_.isEmpty() ? givenName_ : dataName_;
        if (name.isEmpty()) {
            name = source_;
        }
        SetDataName(DescriptionFromRecordSet(*records_, name));
    } else if (dataType_ == EnumRptDSType::rptDSxmldb && xml_) {
        SetDataName(DescriptionFromPacket(xml_.node));
    }
    // fields_ can still be empty, for example for plain XML or when the derived description did
    // not parse.
    return fields_ ? fields_.node : xml::Node();
}

QVariant TRptDSO::XMLFields() {
    const xml::Node node = FieldsNode();
    return node ? QVariant::fromValue(fields_) : QVariant();
}

const PacketIndex& TRptDSO::Packet() {
    if (!packet_) {
        // Built once on first use from xml_ and dropped by Close.
        packet_ = std::make_unique<PacketIndex>(xml_.node);
    }
    return *packet_;
}

qint64 TRptDSO::CountRecords() {
    if (dataType_ == EnumRptDSType::rptDSdb && records_) {
        return RecordCount(*records_);
    }
    if (dataType_ == EnumRptDSType::rptDSxmldb && xml_) {
        return Packet().RecordCount();
    }
    // -1 means no count is known: plain XML or no loaded data.
    return -1;
}

QVariant TRptDSO::NestedTotal(const QString& key, const std::function<QVariant()>& compute) {
    auto found = nestedTotals_.constFind(key);
    if (found == nestedTotals_.cend()) {
        // compute runs only for a key not yet cached; Close clears the cache, so totals are
        // recomputed after data changes.
        found = nestedTotals_.insert(key, compute());
    }
    return *found;
}

double TRptDSO::GetAggregateValue(const QString& dataField, EnumRptAggType aggType) {
    Open();
    if (!parsed_) {
        return 0;
    }
    if (dataType_ == EnumRptDSType::rptDSdb && records_) {
        // One producer is built per loaded data and reused for later fields until Close resets it.
        if (!sums_) {
            auto producer = std::make_unique<TRSSumListsProducer>();
            producer->SetData(records_);
            sums_ = std::move(producer);
        }
    } else if (dataType_ == EnumRptDSType::rptDSxmldb && xml_) {
        if (!sums_) {
            auto producer = std::make_unique<TXmlDBSumListsProducer>();
            producer->SetData(xml_.node);
            sums_ = std::move(producer);
        }
    } else {
        // Plain XML or unknown data gives 0 without setting an error.
        return 0;
    }
    try {
        const double value = sums_->GetValue(dataField, aggType);
        lastError_.clear();
        return value;
    } catch (const Error& e) {
        // A failed aggregate also answers 0, so only lastError_ tells it apart from a real zero.
        lastError_ = e.text();
        return 0;
    }
}

} // namespace vevezo
