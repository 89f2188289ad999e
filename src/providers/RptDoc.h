#pragma once

#include "data/sources/RptDSOs.h"
#include "document/RptInterfaces.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vevezo/RptProviders.h>

namespace vevezo {

class TRptDocs;

// One report of a report set: its name, design, flags, identifiers and data sources. Providers
// are made by their collection; the link back to it does not keep the collection alive.
class TRptDoc : public IRptProvider, public IRptDesignProvider {
    Q_OBJECT

public:
    TRptDoc();
    ~TRptDoc() override;

    // A serial number, process-wide: the first provider is 1.
    int ID() const override { return id_; }
    QString Name() const override { return name_; }
    void SetName(const QString& name) override { name_ = name; }
    QString XML() const override { return xml_; }
    void SetXML(const QString& xml) override;
    // An automation boolean: any non-zero value is true; a value of the same truth is not stored.
    int Default() const override { return default_; }
    void SetDefault(int value) override;
    RptProviderState State() const override { return state_; }
    void SetState(RptProviderState state) override { state_ = state; }
    int RptID() const override { return rptId_; }
    void SetRptID(int id) override { rptId_ = id; }
    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& name) override { fileName_ = name; }
    int Tag() const override { return tag_; }
    void SetTag(int tag) override { tag_ = tag; }
    int DefaultChanged() const override { return defaultChanged_; }
    void SetDefaultChanged(int value) override { defaultChanged_ = value; }

    // The provider's own sources, else its collection's shared ones, else none.
    TRptDSOs* DataSources() const override { return SharedSources().get(); }
    std::shared_ptr<TRptDSOs> SharedSources() const;
    // Holds the given sources instead of its own (none drops them).
    void SetDataSources(std::shared_ptr<TRptDSOs> sources);
    // Holds the sources of another provider of this library (found through its collection's
    // providers); anything else drops the own sources.
    void SetDataSources(IRptSources* sources) override;
    // Makes an empty collection of its own; false when it already made one.
    bool CreateDataSources() override;
    // Copies name, design, tag, identifiers, file name and flags, and shares the other's data
    // sources unless its collection shares one for all.
    void AssignFrom(IRptProvider* source) override;

    IRptProviders* Owner() const override;
    void SetOwner(TRptDocs* owner) { owner_ = owner; }

    // IRptDesignProvider
    IRptSourcesValues* SourcesValues() override { return DataSources(); }
    void OpenUnparsedSources(bool databaseOnly) override;

private:
    int id_;
    QPointer<TRptDocs> owner_;
    QString name_;
    QString xml_;
    int default_ = 0;
    RptProviderState state_ = RptProviderState::rpsUnspecial;
    int rptId_ = 0;
    QString fileName_;
    int tag_ = 0;
    int defaultChanged_ = 0;
    std::shared_ptr<TRptDSOs> sources_;
    bool ownsSources_ = false;
};

using RptDocPtr = std::shared_ptr<TRptDoc>;

} // namespace vevezo
