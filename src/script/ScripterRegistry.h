#pragma once

#include "script/ScriptObject.h"

#include <functional>

struct QMetaObject;

namespace vevezo {

// Makes the wrapper of an object: (object, owned) → wrapper.
using ScripterFactory = std::function<ScriptObjectPtr(QObject* object, bool owned)>;

// Where a registered wrapper goes among those already registered.
enum class ScripterPlacement { Append, Before, Replace };

// Registers the wrapper for objects of a class (and its subclasses). The registry is searched in
// order and the first entry whose class the object's class descends from wraps it; it starts
// with string lists, collections and object lists. With Before or Replace the entry goes before,
// or in place of, the entry of `existing` (appended when that class has none).
void RegisterScripterClass(const QMetaObject* wrapped, ScripterFactory factory,
                           ScripterPlacement placement = ScripterPlacement::Append,
                           const QMetaObject* existing = nullptr);

// The wrapper a script gets for an object: the first registered wrapper that fits, else the
// generic one. None for no object. With `owned`, the wrapper deletes the object when it goes.
ScriptObjectPtr ScriptObjectFor(QObject* object, bool owned = false);

} // namespace vevezo
