#pragma once

#include "data/records/Recordset.h"
#include "data/sources/SourceInterfaces.h"
#include "data/sources/XmlData.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace vevezo {

class TCustomSumListsProducer;
class PacketIndex;
class TRptDSOs;

// One named data source: an XML document, a data packet or a record set, opened from a source
// text or attached as a ready object. Sources are made by their collection (TRptDSOs).
class TRptDSO : public IRptSource {
    Q_OBJECT

public:
    explicit TRptDSO(TRptDSOs* owner);
    ~TRptDSO() override;

    // The resolved name: the name of the source's field description or XML document, or the
    // plain text given as its name until a description names it.
    QString DataName() const override { return dataName_; }
    // A field description in XML gives the source its description and its name; any other
    // text names the source until a description arrives.
    void SetDataName(const QString& text) override;
    const QString& GivenName() const { return givenName_; }

    QString Source() const override { return source_; }
    void SetSource(const QString& text) override { source_ = text; }
    EnumRptDSType DataType() const override { return dataType_; }
    void SetDataType(EnumRptDSType type) override { dataType_ = type; }
    bool Parsed() const override { return parsed_; }
    bool IsMain() const override { return isMain_; }
    void SetIsMain(bool value) override;
    QString MainDoc() const override { return mainDoc_; }
    void SetMainDoc(const QString& text) override { mainDoc_ = text; }
    bool Borrowed() const { return borrowed_; }

    // Opens the source when it is not open: as XML, as a packet or through the collection's
    // database connection, by its kind. Failures leave it unparsed, the reason in LastError.
    void Open() override;
    // The open data (a RecordsetPtr or an XmlData), opening the source first.
    QVariant Data() override;
    // Attaches a record set (a clone of it), a packet or any XML element; anything else, or a
    // closed record set, leaves the source unparsed.
    void SetData(const QVariant& data) override;
    // Attaches a packet or XML element that lives in a document shared with others, without
    // copying it (a report set's packets stay in the set's document).
    void ShareData(const XmlData& data);
    // Shares another source's data (borrowed: closing this source leaves it open).
    void AssignFrom(IRptSource* other) override;
    // The field description, built from the data when the source has none.
    xml::Node FieldsNode();
    QVariant XMLFields() override;
    // The sum or count of a column over all records, cached until the data changes; 0, the
    // reason in LastError, when the records cannot be read.
    double GetAggregateValue(const QString& dataField, EnumRptAggType aggType) override;
    // A total over the nested records of every record, computed once by `compute` and kept, as
    // the sums are, until the source closes: rows repeated on every page ask for it each time.
    QVariant NestedTotal(const QString& key, const std::function<QVariant()>& compute);
    QString LastError() const override { return lastError_; }

    // The open data, without opening.
    const RecordsetPtr& Records() const { return records_; }
    const XmlData& Document() const { return xml_; }
    // The packet's records, indexed once per open.
    const PacketIndex& Packet();
    // The number of records of the open record set or packet; -1 for an XML document or a
    // source that is not open.
    qint64 CountRecords();

    // The parameters the command of the open records asked for (see QueryParameters).
    const QStringList& AskedParameters() const { return asked_; }
    // Closes records whose command asked for parameters, so that the next Open reads them with
    // the values then set.
    void CloseAsking();

    // The collection that made the source.
    TRptDSOs* Owner() const { return owner_; }

    // The name messages call the source by; one without a name is called by its place among
    // the collection's sources other than System ("#1").
    QString ShownName() const;

private:
    void Close(bool releaseFields);
    bool OpenXml();
    bool OpenPacket();
    bool OpenDatabase();
    void TakePacket(XmlData packet);
    void AttachXml(XmlData data);

    QPointer<TRptDSOs> owner_;
    QString source_;
    QString givenName_;
    QString dataName_;
    XmlData fields_;
    XmlData xml_;          // kinds 1 and 3
    RecordsetPtr records_; // kind 2
    QStringList asked_;    // the parameters records_ were read with
    EnumRptDSType dataType_ = EnumRptDSType::rptDSUnknown;
    bool parsed_ = false;
    bool borrowed_ = false;
    bool isMain_ = false;
    QString mainDoc_;
    QString lastError_;
    std::unique_ptr<TCustomSumListsProducer> sums_;
    QHash<QString, QVariant> nestedTotals_;
    std::unique_ptr<PacketIndex> packet_;
};

} // namespace vevezo
