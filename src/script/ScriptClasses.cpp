/*
 * Keeps a process-wide, mutex-guarded table that maps lower-cased programmatic identifiers to
 * factories. The table is built on first use with the QR code class already in it. Registration,
 * lookup and creation all lower-case the identifier, so any spelling of "VEvEzo.QRCodeX" finds the
 * same entry.
 */
#include "script/ScriptClasses.h"

#include "common/Messages.h"
#include "script/QRCode.h"
#include "script/ScriptError.h"

#include <QHash>
#include <QMutex>

namespace vevezo {

namespace {

// The library's own classes are there from the start; hosts add theirs.
struct ClassRegistry {
    ClassRegistry() {
        factories.insert(QStringLiteral("vevezo.qrcodex"),
                         [] { return std::make_unique<TZXingQRCode>(); });
    }

    QMutex mutex;
    QHash<QString, ScriptClassFactory> factories; // by lower-case identifier
};

ClassRegistry& Classes() {
    static ClassRegistry registry;
    return registry;
}

} // namespace

void RegisterScriptClass(const QString& progId, ScriptClassFactory factory) {
    ClassRegistry& registry = Classes();
    const QMutexLocker lock(&registry.mutex);
    registry.factories.insert(progId.toLower(), std::move(factory));
}

bool IsScriptClass(const QString& progId) {
    ClassRegistry& registry = Classes();
    const QMutexLocker lock(&registry.mutex);
    return registry.factories.contains(progId.toLower());
}

std::unique_ptr<QObject> CreateScriptClass(const QString& progId) {
    ScriptClassFactory factory;
    {
        ClassRegistry& registry = Classes();
        const QMutexLocker lock(&registry.mutex);
        factory = registry.factories.value(progId.toLower());
    }
    // The factory runs after the lock is released, so it may itself register or look up classes
    // without blocking on the mutex. An empty factory or a null object both end in the
    // unknown-class error below.
    std::unique_ptr<QObject> object = factory ? factory() : nullptr;
    if (!object) {
        throw ScriptError(QString::fromUtf8(msg::ScriptClassUnknown).arg(progId));
    }
    return object;
}

} // namespace vevezo
