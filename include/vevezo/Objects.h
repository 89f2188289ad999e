#pragma once

#include <memory>
#include <vevezo/Export.h>
#include <vevezo/RptPage.h>
#include <vevezo/RptProviders.h>

namespace vevezo {

// The objects a host creates itself; everything else is made by them.

// An empty report-set collection.
VEVEZO_EXPORT std::unique_ptr<IRptProviders> CreateProviders();
// An empty data-source collection; shared, so that providers can hold it too.
VEVEZO_EXPORT std::shared_ptr<IRptSources> CreateSources();
// An empty report page (no paper until a design or the host sets one).
VEVEZO_EXPORT std::unique_ptr<IRptPage> CreateReportPage();

} // namespace vevezo
