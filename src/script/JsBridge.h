#pragma once

#include "script/ScriptObject.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>

class QJSEngine;

namespace vevezo {

// What JScript code sees of the object model in one run: each scriptable object gets a number,
// and the run's prelude (JsPrelude.h) makes a proxy for it whose traps call back here by that
// number, so that members are found ignoring case and values cross as the engine's variants.
// Failures become script errors thrown into the script. Scripts never reach this object: only
// the prelude's closures hold it.
class JsBridge : public QObject {
    Q_OBJECT
    // Messages the prelude's compatibility objects raise.
    Q_PROPERTY(QString notEnumerable READ NotEnumerable CONSTANT)
    Q_PROPERTY(QString notAnArray READ NotAnArray CONSTANT)
public:
    explicit JsBridge(QJSEngine& engine);

    // Gives the bridge the prelude's functions: wrap(number) makes the proxy of an object,
    // unwrap(value) answers the number of a proxy (undefined for anything else).
    void SetPrelude(const QJSValue& wrap, const QJSValue& unwrap);

    // Script values both ways.
    QJSValue ToJs(const QVariant& value);
    QVariant FromJs(const QJSValue& value);

    static QString NotEnumerable();
    static QString NotAnArray();

    // Member kinds answered to the proxies.
    enum Kind { KindNone = 0, KindProperty = 1, KindMethod = 2 };

    Q_INVOKABLE int kind(int handle, const QString& name);
    Q_INVOKABLE QJSValue get(int handle, const QString& name);
    Q_INVOKABLE void put(int handle, const QString& name, const QJSValue& value);
    Q_INVOKABLE QJSValue call(int handle, const QString& name, const QJSValue& args);
    Q_INVOKABLE QJSValue callDefault(int handle, const QJSValue& args);
    Q_INVOKABLE QJSValue putDefault(int handle, const QJSValue& args);
    Q_INVOKABLE QJSValue newEnum(int handle);
    Q_INVOKABLE QJSValue create(const QString& progId);
    Q_INVOKABLE QStringList keys(int handle);

private:
    int HandleOf(const ScriptObjectPtr& object);
    ScriptObjectPtr ObjectAt(int handle) const;
    QVariantList ArgumentsOf(const QJSValue& args);
    // Runs a step, turning a failure into an error thrown into the script.
    template <typename Step> QJSValue Guarded(Step step);

    QJSEngine& engine_;
    QJSValue wrap_;
    QJSValue unwrap_;
    QList<ScriptObjectPtr> objects_;
    QHash<const ScriptObject*, int> handles_;
};

} // namespace vevezo
