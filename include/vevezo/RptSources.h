#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <vevezo/Enums.h>
#include <vevezo/Export.h>

namespace vevezo {

class IRptSources;

// One named data source of a report: an XML document, a data packet or a database record set,
// opened from its source text or attached as a ready object. Made by its collection.
// Members never throw; an open or aggregate that fails leaves its reason in LastError.
class VEVEZO_EXPORT IRptSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DataName READ DataName WRITE SetDataName)
    Q_PROPERTY(QString Source READ Source WRITE SetSource)
    Q_PROPERTY(QVariant Data READ Data WRITE SetData)
    Q_PROPERTY(vevezo::EnumRptDSType DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(bool Parsed READ Parsed)
    Q_PROPERTY(QVariant XMLFields READ XMLFields)
    Q_PROPERTY(bool IsMain READ IsMain WRITE SetIsMain)
    Q_PROPERTY(QString MainDoc READ MainDoc WRITE SetMainDoc)
    Q_PROPERTY(QString LastError READ LastError)

public:
    // The resolved name: the name of the source's field description or XML document, or the
    // text given as its name until a description names it.
    virtual QString DataName() const = 0;
    // A field description in XML names the source and describes its fields; any other text
    // only names it.
    virtual void SetDataName(const QString& text) = 0;
    // The source text: XML, a data packet, or a database command.
    virtual QString Source() const = 0;
    virtual void SetSource(const QString& text) = 0;
    virtual EnumRptDSType DataType() const = 0;
    virtual void SetDataType(EnumRptDSType type) = 0;
    // Whether the data is open.
    virtual bool Parsed() const = 0;
    // Opens the source by its kind; a failure leaves it unparsed with the reason in LastError.
    Q_INVOKABLE virtual void Open() = 0;
    // The open data, opening the source first; empty when it does not open.
    virtual QVariant Data() = 0;
    // Attaches ready data (a record set, a data packet or any XML element).
    virtual void SetData(const QVariant& data) = 0;
    // Shares the data and copies the settings of another source.
    Q_INVOKABLE virtual void AssignFrom(vevezo::IRptSource* other) = 0;
    // The field description, built from the data when the source has none.
    virtual QVariant XMLFields() = 0;
    virtual bool IsMain() const = 0;
    virtual void SetIsMain(bool value) = 0;
    virtual QString MainDoc() const = 0;
    virtual void SetMainDoc(const QString& text) = 0;
    // The sum or count of a column over all records.
    Q_INVOKABLE virtual double GetAggregateValue(const QString& dataField,
                                                 vevezo::EnumRptAggType aggType) = 0;
    // Why the last open or aggregate failed, in the database's own words where it gave them;
    // empty after success.
    virtual QString LastError() const = 0;

protected:
    IRptSource() = default;
};

// The data sources of a report (or of a whole report set): their database connection, the
// built-in System source, the conversions between record sets and data packets, and the lookup
// of every bound value. Members never throw; a conversion that fails leaves its reason in
// LastError.
class VEVEZO_EXPORT IRptSources : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(QString ConnectionString READ ConnectionString WRITE SetConnectionString)
    Q_PROPERTY(QString DBDocXML READ DBDocXML WRITE SetDBDocXML)
    Q_PROPERTY(int MainIndex READ MainIndex)
    Q_PROPERTY(QString LastError READ LastError)

public:
    // A new source at the end.
    Q_INVOKABLE virtual vevezo::IRptSource* Add() = 0;
    // A new source at the index; an index outside the list appends.
    Q_INVOKABLE virtual vevezo::IRptSource* Insert(int index) = 0;
    virtual int Count() const = 0;
    Q_INVOKABLE virtual void Clear() = 0;
    // Out of range does nothing.
    Q_INVOKABLE virtual void Delete(int index) = 0;
    // The source at the index, or none.
    Q_INVOKABLE virtual vevezo::IRptSource* Items(int index) const = 0;
    // The source at the index copies the given one; out of range does nothing.
    Q_INVOKABLE virtual void SetItems(int index, vevezo::IRptSource* source) = 0;
    // The index of the first source of that resolved name, letter case ignored; -1 for none.
    Q_INVOKABLE virtual int IndexOf(const QString& name) const = 0;
    // The index of the first main source, or -1.
    virtual int MainIndex() const = 0;
    // The source named "System", added when there is none.
    Q_INVOKABLE virtual vevezo::IRptSource* AddSystemSource() = 0;
    // Clears this collection and copies the other's connection and sources.
    Q_INVOKABLE virtual void AssignFrom(vevezo::IRptSources* other) = 0;
    // The database sources open through, by connection string (see the README).
    virtual QString ConnectionString() const = 0;
    virtual void SetConnectionString(const QString& text) = 0;
    virtual QString DBDocXML() const = 0;
    virtual void SetDBDocXML(const QString& text) = 0;
    // A record set as a data packet; empty when it cannot be converted.
    Q_INVOKABLE virtual QString TransAdoToXml(const QVariant& records,
                                              const QVariant& description) = 0;
    // A data packet (text or parsed) as a record set; empty when it is not a packet.
    Q_INVOKABLE virtual QVariant TransXmlToAdo(const QVariant& packet) = 0;
    // Why the last conversion failed; empty after success.
    virtual QString LastError() const = 0;
    // Sets a named parameter, replacing the value of one of that name (letter case ignored):
    // database commands name it as ":name", and the driver binds its value, never pasting it
    // into the command; values and expressions read it as field `name` of the built-in source
    // "Parameters" ({Parameters.name}), added when there is none. Sources whose records were
    // read with parameters read them again when next opened. False, the reason in LastError,
    // for a name that is no parameter name (IsParameterName) or a value XML cannot hold.
    Q_INVOKABLE virtual bool SetParameter(const QString& name, const QString& value) = 0;

protected:
    explicit IRptSources(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace vevezo
