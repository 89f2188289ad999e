#pragma once

#include <QString>
#include <vevezo/Export.h>

namespace vevezo {

// Whether a text can name a report parameter: ASCII letters, digits and '_', not a digit first,
// as a database command names it after a colon (":customer") and a design reads it as a field
// of the built-in source "Parameters" ({Parameters.customer}).
VEVEZO_EXPORT bool IsParameterName(const QString& name);

} // namespace vevezo
