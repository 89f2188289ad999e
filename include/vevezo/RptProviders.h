#pragma once

#include <QObject>
#include <QString>
#include <vevezo/Enums.h>
#include <vevezo/Export.h>
#include <vevezo/RptSources.h>

namespace vevezo {

class IRptProviders;

// One report of a report set: its name, design, flags, identifiers and data sources. Made by
// its collection.
class VEVEZO_EXPORT IRptProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString XML READ XML WRITE SetXML)
    Q_PROPERTY(int Default READ Default WRITE SetDefault)
    Q_PROPERTY(vevezo::RptProviderState State READ State WRITE SetState)
    Q_PROPERTY(int RptID READ RptID WRITE SetRptID)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int DefaultChanged READ DefaultChanged WRITE SetDefaultChanged)
    Q_PROPERTY(vevezo::IRptSources* DataSources READ DataSources WRITE SetDataSources)
    Q_PROPERTY(vevezo::IRptProviders* Owner READ Owner)

public:
    // A serial number, process-wide: the first provider is 1.
    virtual int ID() const = 0;
    virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;
    // The report's design (BVReport XML).
    virtual QString XML() const = 0;
    virtual void SetXML(const QString& xml) = 0;
    // An automation boolean: any non-zero value is true.
    virtual int Default() const = 0;
    virtual void SetDefault(int value) = 0;
    virtual RptProviderState State() const = 0;
    virtual void SetState(RptProviderState state) = 0;
    virtual int RptID() const = 0;
    virtual void SetRptID(int id) = 0;
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& name) = 0;
    virtual int Tag() const = 0;
    virtual void SetTag(int tag) = 0;
    virtual int DefaultChanged() const = 0;
    virtual void SetDefaultChanged(int value) = 0;
    // The provider's own sources, else its collection's shared ones, else none.
    virtual IRptSources* DataSources() const = 0;
    // Holds sources that another provider of this library holds instead of its own.
    virtual void SetDataSources(vevezo::IRptSources* sources) = 0;
    // Makes an empty collection of its own; false when it already made one.
    Q_INVOKABLE virtual bool CreateDataSources() = 0;
    // Copies name, design, tag, identifiers, file name and flags, and shares the other's data
    // sources unless its collection shares one for all.
    Q_INVOKABLE virtual void AssignFrom(vevezo::IRptProvider* source) = 0;
    // The collection that made the provider.
    virtual IRptProviders* Owner() const = 0;

protected:
    IRptProvider() = default;
};

// The reports of one report set, optionally sharing one data-source collection.
class VEVEZO_EXPORT IRptProviders : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int SingleDataSources READ SingleDataSources WRITE SetSingleDataSources)
    Q_PROPERTY(bool CoPages READ CoPages WRITE SetCoPages)
    Q_PROPERTY(vevezo::IRptSources* DataSources READ DataSources)

public:
    Q_INVOKABLE virtual vevezo::IRptProvider* Add() = 0;
    // A new provider at the index; an index outside the list appends.
    Q_INVOKABLE virtual vevezo::IRptProvider* Insert(int index) = 0;
    virtual int Count() const = 0;
    Q_INVOKABLE virtual void Clear() = 0;
    // Out of range does nothing.
    Q_INVOKABLE virtual void Delete(int index) = 0;
    // The provider at the index, or none.
    Q_INVOKABLE virtual vevezo::IRptProvider* Items(int index) const = 0;
    // The provider at the index copies the given one; out of range does nothing.
    Q_INVOKABLE virtual void SetItems(int index, vevezo::IRptProvider* provider) = 0;
    // The position of the provider, or -1.
    Q_INVOKABLE virtual int IndexOfProvider(vevezo::IRptProvider* provider) const = 0;
    // The first provider with the ID, or none.
    Q_INVOKABLE virtual vevezo::IRptProvider* ProviderByID(int id) const = 0;
    virtual int Tag() const = 0;
    virtual void SetTag(int tag) = 0;
    // Page numbers run on from one report to the next.
    virtual bool CoPages() const = 0;
    virtual void SetCoPages(bool value) = 0;
    // Switching on gives every provider one new, empty shared collection; switching off only
    // clears the flag.
    virtual int SingleDataSources() const = 0;
    virtual void SetSingleDataSources(int value) = 0;
    // The shared collection, or none.
    virtual IRptSources* DataSources() const = 0;

protected:
    explicit IRptProviders(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace vevezo
