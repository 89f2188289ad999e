#pragma once

#include "data/sources/RptDSOs.h"

#include <vevezo/ReportSet.h>

namespace vevezo {

// Binds database sources in a collection as a host does through the automation objects: the
// connection string is set, a source of the same name is replaced, others are added; the first
// becomes the main source when the collection has none. Throws Error, with the database's own
// reason, when a source does not open.
void BindDatabaseSources(TRptDSOs& sources, const QString& connection,
                         const QList<SourceCommand>& commands);

} // namespace vevezo
