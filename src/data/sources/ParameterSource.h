#pragma once

#include "data/records/QueryParameters.h"
#include "xml/XmlDocument.h"

#include <QString>

namespace vevezo {

// The built-in source whose fields are the report's parameters.
inline constexpr const char* kParameterSourceName = "Parameters";

// The XML of a Parameters source holding the values, each an element named after its parameter:
// <Parameters Caption="参数"><customer Caption="customer">O'Brien</customer></Parameters>.
// Throws Error for a value XML cannot hold.
QString ParameterSourceText(const QueryParameters& parameters);
// The parameters a Parameters source's document holds, in its order.
QueryParameters ParametersOf(xml::Node root);

// Whether a design reads a parameter, as a field of the Parameters source.
bool MentionsParameter(const QString& design, const QString& name);

} // namespace vevezo
