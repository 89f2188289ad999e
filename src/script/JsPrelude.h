#pragma once

#include <QString>

namespace vevezo {

// The JScript code every run starts with: a function of the run's bridge (JsBridge.h) that
// installs the compatibility objects (Enumerator, VBArray, ActiveXObject, CreateObject) and
// answers an object with the functions the host uses: wrap(handle), unwrap(value),
// addNamedItem(name, proxy), whose members also become global names, ignoring case.
QString JsPreludeSource();

} // namespace vevezo
