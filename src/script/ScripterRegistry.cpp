/*
 * Keeps an ordered, mutex-guarded list of class-to-wrapper factories and picks the wrapper for
 * each object. RegisterScripterClass places a new entry relative to an existing class's entry.
 * ScriptObjectFor scans the list in order, uses the first entry whose class the object inherits,
 * and falls back on the generic ScriptObject. Because the scan stops at the first match, an entry
 * for a subclass is only used when it comes before the entry for its base, which Before placement
 * allows.
 */
#include "script/ScripterRegistry.h"

#include "script/Collection.h"
#include "script/ListScripters.h"
#include "script/ObjectList.h"
#include "script/StringList.h"

#include <QList>
#include <QMutex>

namespace vevezo {

namespace {

struct ScripterEntry {
    const QMetaObject* wrapped;
    ScripterFactory factory;
};

// The factory downcasts statically; this holds because ScriptObjectFor calls it only for objects
// whose class inherits Wrapped.
template <typename Wrapper, typename Wrapped> ScripterEntry EntryOf() {
    return {&Wrapped::staticMetaObject, [](QObject* object, bool owned) -> ScriptObjectPtr {
                return std::make_shared<Wrapper>(static_cast<Wrapped*>(object), owned);
            }};
}

// The registry, made on first use with the three wrappers every script has.
struct Registry {
    QMutex mutex;
    QList<ScripterEntry> entries{EntryOf<StringsScripter, StringList>(),
                                 EntryOf<CollectionScripter, Collection>(),
                                 EntryOf<ListScripter, ObjectList>()};
};

Registry& TheRegistry() {
    // A function-local static is built once, on the first call and without a race, so the built-in
    // entries exist before any registration or lookup.
    static Registry registry;
    return registry;
}

} // namespace

void RegisterScripterClass(const QMetaObject* wrapped, ScripterFactory factory,
                           ScripterPlacement placement, const QMetaObject* existing) {
    Registry& registry = TheRegistry();
    const QMutexLocker lock(&registry.mutex);
    qsizetype at = -1;
    // Without an existing class the loop does not run and `at` stays -1.
    for (qsizetype i = 0; existing && i < registry.entries.size(); ++i) {
        if (registry.entries[i].wrapped == existing) {
            at = i;
            break;
        }
    }
    ScripterEntry entry{wrapped, std::move(factory)};
    // An existing class that has no entry also ends up appended.
    if (at < 0 || placement == ScripterPlacement::Append) {
        registry.entries.append(std::move(entry));
    } else if (placement == ScripterPlacement::Before) {
        registry.entries.insert(at, std::move(entry));
    } else {
        // Replace keeps the matched entry's place in the search order.
        registry.entries[at] = std::move(entry);
    }
}

ScriptObjectPtr ScriptObjectFor(QObject* object, bool owned) {
    if (!object) {
        return nullptr;
    }
    // The factory is copied out under the lock and called only after the lock is released, so a
    // factory that asks for other wrappers does not block on the non-recursive mutex.
    ScripterFactory factory;
    {
        Registry& registry = TheRegistry();
        const QMutexLocker lock(&registry.mutex);
        for (const ScripterEntry& entry : registry.entries) {
            if (object->metaObject()->inherits(entry.wrapped)) {
                factory = entry.factory;
                break;
            }
        }
    }
    return factory ? factory(object, owned) : std::make_shared<ScriptObject>(object, owned);
}

} // namespace vevezo
