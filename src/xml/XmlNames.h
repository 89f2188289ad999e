#pragma once

#include <QString>

namespace vevezo::xml {

// A column or source name as an element or attribute name. A name that is already a valid XML
// name as the reader judges names (common Chinese included) stays as it is; every character that
// may not stand where it is (ideographs added to Unicode later than 2.0 among them),
// and the "_" of a "_xHHHH_" that the name itself holds, is written "_xHHHH_" (eight digits for
// characters beyond the basic plane): "Line total" -> "Line_x0020_total", "1st" -> "_x0031_st".
// ":" is encoded too, so that no name reads as a namespace prefix. An empty name stays empty.
QString EncodeName(const QString& name);

// The name an encoded name stands for; any name that holds no "_xHHHH_" comes back unchanged.
QString DecodeName(const QString& name);

} // namespace vevezo::xml
