/*
 * Creates the concrete provider collection, source collection and design page behind the public
 * interfaces, each after readying the library so its services are in force.
 */
#include "data/sources/RptDSOs.h"
#include "document/RptDesigner.h"
#include "library/LibraryStart.h"
#include "providers/RptDocs.h"

#include <vevezo/Objects.h>

namespace vevezo {

std::unique_ptr<IRptProviders> CreateProviders() {
    StartLibrary();
    return std::make_unique<TRptDocs>();
}

std::shared_ptr<IRptSources> CreateSources() {
    StartLibrary();
    return std::make_shared<TRptDSOs>();
}

std::unique_ptr<IRptPage> CreateReportPage() {
    StartLibrary();
    return std::make_unique<TRptDesigner>();
}

} // namespace vevezo
