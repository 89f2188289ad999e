#pragma once

#include "common/IndexEnumerator.h"
#include "data/records/QueryParameters.h"
#include "data/sources/RptDSO.h"
#include "data/sources/SourceInterfaces.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

namespace vevezo {

class Connection;
class TRptDSOs;

// Walks the sources of a collection; a clone starts at the beginning.
class TRptDSOsEnumerator : public IndexEnumerator<TRptDSOs, TRptDSO> {
public:
    using IndexEnumerator::IndexEnumerator;
    TRptDSOsEnumerator Clone() const { return TRptDSOsEnumerator(Source()); }
};

// The data sources of a report (or of a whole report set): their database connection, the
// built-in System source, conversions between record sets and packets, and the lookup that
// answers every bound value of the report's elements.
class TRptDSOs : public IRptSources,
                 public IRptSourcesValues,
                 public std::enable_shared_from_this<TRptDSOs> {
    Q_OBJECT

public:
    explicit TRptDSOs(QObject* parent = nullptr);
    ~TRptDSOs() override;

    TRptDSO* Add() override;
    TRptDSO* Insert(int index) override;
    int Count() const override { return static_cast<int>(items_.size()); }
    void Clear() override;
    void Delete(int index) override;
    TRptDSO* Items(int index) const override;
    // The source at the index copies the given one; out of range does nothing.
    void SetItems(int index, IRptSource* source) override;
    TRptDSOsEnumerator NewEnum() const { return TRptDSOsEnumerator(this); }
    // Index of the first source whose resolved name equals the name, letter case ignored.
    int IndexOf(const QString& name) const override;
    int MainIndex() const override;
    // The source named exactly "System", added when there is none.
    TRptDSO* AddSystemSource() override;
    // Clears this collection and copies the other's connection and sources.
    void AssignFrom(IRptSources* other) override;
    // Opens every source not yet open; only database-bound ones when asked.
    void OpenUnparsed(bool databaseOnly);

    // Sets a parameter in the source "Parameters" (see IRptSources).
    bool SetParameter(const QString& name, const QString& value) override;
    // The parameters the source "Parameters" holds; none without it.
    QueryParameters Parameters();

    // The shared connection object; setting a different one clears the connection string.
    void SetConnection(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> GetConnection() const { return connection_; }
    QString ConnectionString() const override { return connectionString_; }
    // Setting a different text clears the connection object.
    void SetConnectionString(const QString& text) override;
    // The connection sources open databases through: the connection object, or one opened
    // (once) from the connection string; none when neither is set. Throws Error when the
    // connection string cannot be opened.
    std::shared_ptr<Connection> DatabaseConnection();
    QString DBDocXML() const override { return dbDocXml_; }
    void SetDBDocXML(const QString& text) override { dbDocXml_ = text; }

    // Records as a RecordsetPtr, descriptions and packets as text or XmlData.
    QString TransAdoToXml(const QVariant& records, const QVariant& description) override;
    QVariant TransXmlToAdo(const QVariant& packet) override;
    QString LastError() const override { return lastError_; }

    // The value of a binding for a record (see SourceLookup.cpp).
    QVariant LookupValue(const ValueBinding& binding, RecordPosition at,
                         IRptPageInfoEnumerator* pageInfo) override;

    // The parts of a field path (SplitFieldPath), cached: reports ask for the same paths again
    // and again.
    const QStringList& PathParts(const QString& field);

private:
    // The index of the source Parameters, or -1.
    int ParameterSourceIndex();

    QList<TRptDSO*> items_;
    std::shared_ptr<Connection> connection_;
    QString connectionString_;
    std::shared_ptr<Connection> opened_; // opened from the connection string
    QString dbDocXml_;
    QString lastError_;
    QHash<QString, QStringList> paths_;
};

} // namespace vevezo
