/*
 * Implements the collection of a report's data sources: it owns a list of TRptDSO objects (each
 * also a QObject child of the collection), finds them by resolved name and keeps the database
 * connection, either a shared object given to it or one opened lazily from the connection string
 * and cached in opened_. Setting a parameter rewrites the XML text of the source named by
 * kParameterSourceName and then closes every source whose records asked for parameters, so that
 * their next Open reads the new values. The record set and packet conversions catch Error and
 * report it through LastError instead of throwing. Field paths are split once and cached for the
 * lookups in SourceLookup.cpp.
 */
#include "data/sources/RptDSOs.h"

#include "common/Error.h"
#include "common/Messages.h"
#include "data/packets/DataPacket.h"
#include "data/records/Connection.h"
#include "data/sources/FieldPath.h"
#include "data/sources/ParameterSource.h"
#include "data/sources/SystemSource.h"

namespace vevezo {

TRptDSOs::TRptDSOs(QObject* parent) : IRptSources(parent) {}

TRptDSOs::~TRptDSOs() {
    Clear();
}

TRptDSO* TRptDSOs::Add() {
    return Insert(Count());
}

TRptDSO* TRptDSOs::Insert(int index) {
    // The source gets the collection both as its owner and as its QObject parent.
    auto* source = new TRptDSO(this);
    source->setParent(this);
    // An index that is negative or not below Count appends, so Insert(-1) and Insert(Count())
    // behave alike; Add relies on this.
    if (index < 0 || index >= Count()) {
        items_.append(source);
    } else {
        items_.insert(index, source);
    }
    return source;
}

void TRptDSOs::Clear() {
    // items_ is emptied before any source is deleted, so while sources are being destroyed the
    // collection already counts none.
    const QList<TRptDSO*> items = std::exchange(items_, {});
    qDeleteAll(items);
}

void TRptDSOs::Delete(int index) {
    if (index >= 0 && index < Count()) {
        // takeAt removes the pointer from the list before it is deleted; an index out of range is
        // ignored.
        delete items_.takeAt(index);
    }
}

TRptDSO* TRptDSOs::Items(int index) const {
    return index >= 0 && index < Count() ? items_[index] : nullptr;
}

void TRptDSOs::SetItems(int index, IRptSource* source) {
    if (TRptDSO* item = Items(index)) {
        item->AssignFrom(source);
    }
}

// Only the first match is returned, so of two sources with the same name in any letter case the
// later one cannot be reached by name.
int TRptDSOs::IndexOf(const QString& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[i]->DataName().compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int TRptDSOs::MainIndex() const {
    for (int i = 0; i < Count(); ++i) {
        if (items_[i]->IsMain()) {
            return i;
        }
    }
    return -1;
}

// This search compares the name case-sensitively, unlike IndexOf, so a source named "system" does
// not count and a second source is added.
TRptDSO* TRptDSOs::AddSystemSource() {
    for (TRptDSO* source : items_) {
        if (source->DataName() == QLatin1String(kSystemSourceName)) {
            return source;
        }
    }
    TRptDSO* source = Add();
    source->SetDataName(QString::fromLatin1(kSystemSourceName));
    source->SetSource(SystemSourceText());
    source->SetDataType(EnumRptDSType::rptDSxml);
    return source;
}

// Only another TRptDSOs is copied; any other collection, or this one itself, leaves everything
// unchanged. The connection object takes precedence over the string, and each source is copied
// through TRptDSO::AssignFrom.
void TRptDSOs::AssignFrom(IRptSources* sources) {
    auto* other = qobject_cast<TRptDSOs*>(sources);
    if (!other || other == this) {
        return;
    }
    Clear();
    if (other->connection_) {
        SetConnection(other->connection_);
    } else {
        SetConnectionString(other->connectionString_);
    }
    for (TRptDSO* source : other->items_) {
        Add()->AssignFrom(source);
    }
}

// With databaseOnly set, only rptDSdb and rptDSxmldb sources that are not parsed are opened;
// without it, every source that is not parsed is opened.
void TRptDSOs::OpenUnparsed(bool databaseOnly) {
    for (TRptDSO* source : items_) {
        if (!source->Parsed() && (!databaseOnly || source->DataType() == EnumRptDSType::rptDSdb ||
                                  source->DataType() == EnumRptDSType::rptDSxmldb)) {
            source->Open();
        }
    }
}

bool TRptDSOs::SetParameter(const QString& name, const QString& value) {
    lastError_.clear();
    if (!IsParameterName(name)) {
        lastError_ = QString::fromUtf8(msg::NotAParameterName).arg(name);
        return false;
    }
    QueryParameters parameters = Parameters();
    // An unchanged value returns true early, so no source is closed and none is reread.
    if (parameters.Value(name) == value) {
        return true;
    }
    parameters.Set(name, value);
    QString text;
    try {
        // The new text is built before any source is touched, so a failure leaves the Parameters
        // source and every other source as they were.
        text = ParameterSourceText(parameters);
    } catch (const Error& e) {
        lastError_ = e.text();
        return false;
    }
    const int index = ParameterSourceIndex();
    TRptDSO* source = index >= 0 ? items_[index] : Add();
    // Clearing the attached data detaches anything attached to the source, so its next Open reads
    // the new source text.
    source->SetData(QVariant());
    source->SetDataName(QString::fromLatin1(kParameterSourceName));
    source->SetSource(text);
    source->SetDataType(EnumRptDSType::rptDSxml);
    for (TRptDSO* item : items_) {
        item->CloseAsking();
    }
    return true;
}

int TRptDSOs::ParameterSourceIndex() {
    // An XML document read from a set is named by its element once open.
    for (TRptDSO* source : items_) {
        // Opening an unnamed XML source is a side effect of this lookup: it is needed because the
        // element it reads supplies its name.
        if (source->DataName().isEmpty() && source->DataType() == EnumRptDSType::rptDSxml) {
            source->Open();
        }
    }
    return IndexOf(QString::fromLatin1(kParameterSourceName));
}

QueryParameters TRptDSOs::Parameters() {
    const int index = ParameterSourceIndex();
    if (index < 0) {
        return {};
    }
    TRptDSO& source = *items_[index];
    source.Open();
    // An open that failed leaves the document empty, and then no parameters are returned.
    return source.Document() ? ParametersOf(source.Document().node) : QueryParameters();
}

void TRptDSOs::SetConnection(std::shared_ptr<Connection> connection) {
    // Passing the same pointer is a no-op; any other value drops the connection string and the
    // connection cached from it.
    if (connection == connection_) {
        return;
    }
    connection_ = std::move(connection);
    connectionString_.clear();
    opened_.reset();
}

void TRptDSOs::SetConnectionString(const QString& text) {
    if (text == connectionString_) {
        return;
    }
    connectionString_ = text;
    connection_.reset();
    opened_.reset();
}

std::shared_ptr<Connection> TRptDSOs::DatabaseConnection() {
    if (connection_) {
        return connection_;
    }
    if (connectionString_.isEmpty()) {
        return nullptr;
    }
    // The connection built from the string is created on first use and reused until the string or
    // the connection object changes.
    if (!opened_) {
        opened_ = std::make_shared<Connection>(connectionString_);
    }
    return opened_;
}

QString TRptDSOs::TransAdoToXml(const QVariant& records, const QVariant& description) {
    lastError_.clear();
    // Anything other than a RecordsetPtr returns an empty string and leaves LastError empty.
    if (records.metaType() != QMetaType::fromType<RecordsetPtr>()) {
        return {};
    }
    try {
        if (description.metaType() == QMetaType::fromType<XmlData>()) {
            return vevezo::TransAdoToXml(records.value<RecordsetPtr>(),
                                         description.value<XmlData>().node);
        }
        // A description that is neither XmlData nor a string is passed on as an empty text.
        const QString text =
            description.metaType().id() == QMetaType::QString ? description.toString() : QString();
        return vevezo::TransAdoToXml(records.value<RecordsetPtr>(), text);
    } catch (const Error& e) {
        lastError_ = e.text();
        return {};
    }
}

QVariant TRptDSOs::TransXmlToAdo(const QVariant& packet) {
    lastError_.clear();
    RecordsetPtr records;
    try {
        if (packet.metaType() == QMetaType::fromType<XmlData>()) {
            records = vevezo::TransXmlToAdo(packet.value<XmlData>().node);
        } else if (packet.metaType().id() == QMetaType::QString) {
            records = vevezo::TransXmlToAdo(packet.toString());
        }
    } catch (const Error& e) {
        lastError_ = e.text();
    }
    // A packet that is neither XmlData nor a string gives a null QVariant, again with LastError
    // empty.
    return records ? QVariant::fromValue(records) : QVariant();
}

const QStringList& TRptDSOs::PathParts(const QString& field) {
    auto found = paths_.find(field);
    if (found != paths_.end()) {
        return *found;
    }
    // Designs hold a bounded set of paths; anything beyond is an unusual caller, not growth.
    if (paths_.size() > 4096) {
        paths_.clear();
    }
    return *paths_.insert(field, SplitFieldPath(field));
}

} // namespace vevezo
