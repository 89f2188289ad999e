#pragma once

#include "data/sources/SourceInterfaces.h"

#include <QString>
#include <vevezo/Enums.h>

namespace vevezo {

// What a report page needs of the report provider whose design it shows.
class IRptDesignProvider {
public:
    virtual ~IRptDesignProvider() = default;
    virtual QString XML() const = 0;
    virtual void SetXML(const QString& xml) = 0;
    virtual RptProviderState State() const = 0;
    virtual void SetState(RptProviderState state) = 0;
    // The provider's data sources as a value lookup, or none when they offer no lookup.
    virtual IRptSourcesValues* SourcesValues() = 0;
    // Opens every data source that is not open yet; only database-bound ones when asked.
    virtual void OpenUnparsedSources(bool databaseOnly) = 0;
};

} // namespace vevezo
