#include "script/JScriptRun.h"

#include "common/Messages.h"
#include "script/JsBridge.h"
#include "script/JsPrelude.h"
#include "script/RunWatchdog.h"
#include "script/ScriptErrorFormat.h"
#include "script/ScriptValues.h"

#include <QJSEngine>
#include <QJSValueIterator>
#include <QMutex>
#include <QRegularExpression>

namespace vevezo {

namespace {

// The engine reads its settings from variables of the environment when it is made (the
// call-depth limit only when the process makes its first engine); they are set around the
// making (one engine at a time) and put back at once.
constexpr const char* kCallDepthVariable = "QV4_MAX_CALL_DEPTH";
// Scripts run in the engine's interpreter: its compiler to machine code, which takes over a
// function after a few calls, crashes on some scripts that use host objects (a report's script
// must never take the process down), and report scripts are short.
constexpr const char* kInterpreterVariable = "QV4_FORCE_INTERPRETER";

// Sets an environment variable for a scope, and puts back what was there.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~EnvironmentScope() {
        if (wasSet_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray saved_;
};

std::unique_ptr<QJSEngine> NewEngine() {
    static QMutex making;
    const QMutexLocker lock(&making);
    const EnvironmentScope depth(kCallDepthVariable, QByteArray::number(kScriptCallDepthLimit));
    const EnvironmentScope interpreter(kInterpreterVariable, "1");
    return std::make_unique<QJSEngine>();
}

// Calls a function and answers {value} or {error}, so that a thrown value of any kind is told
// apart from a returned one.
constexpr const char* kGuardedCall = R"JS((function (fn, args) {
    try {
        return { value: fn.apply(undefined, args) };
    } catch (e) {
        return { error: e };
    }
}))JS";

// The names the engine gives the run's script and the host's own code in stack traces.
const QString kScriptFile = QStringLiteral("vevezo-script");
const QString kPreludeFile = QStringLiteral("vevezo-prelude");

// Where in the script an exception arose: the line (from 1; 0 when not known) and the column
// (from 1, or -1). Frames of the host's own code (the proxies' traps) are passed over, so an
// error a trap raises is placed on the script line that used the object.
struct ScriptPosition {
    int line = 0;
    int column = -1;
};

ScriptPosition PositionOf(const QJSValue& exception, const QStringList& trace) {
    // Trace entries read "function:line:column:file".
    for (const QString& entry : trace) {
        const QStringList fields = entry.split(u':');
        if (fields.size() >= 4 && fields.mid(3).join(u':').contains(kScriptFile)) {
            return {fields[1].toInt(), fields[2].toInt()};
        }
    }
    if (!exception.isError()) {
        return {};
    }
    // Stack lines read "function@file:line".
    static const QRegularExpression frame(QStringLiteral("@(.*):(\\d+)$"));
    for (const QString& line :
         exception.property(QStringLiteral("stack")).toString().split(u'\n')) {
        const QRegularExpressionMatch match = frame.match(line);
        if (match.hasMatch() && match.captured(1).contains(kScriptFile)) {
            return {match.captured(2).toInt(), -1};
        }
    }
    if (exception.property(QStringLiteral("fileName")).toString().contains(kScriptFile)) {
        return {exception.property(QStringLiteral("lineNumber")).toInt(), -1};
    }
    return {};
}

bool IsStackOverflow(const QJSValue& exception) {
    return exception.isError() &&
           exception.property(QStringLiteral("name")).toString() == u"RangeError" &&
           exception.property(QStringLiteral("message"))
               .toString()
               .startsWith(u"Maximum call stack size exceeded");
}

} // namespace

JScriptRun::JScriptRun(const ScriptLimits& limits)
    : limits_(limits), engine_(NewEngine()), bridge_(std::make_unique<JsBridge>(*engine_)) {
    // No extensions are installed: the script sees the language and the host's objects only.
    QJSEngine::setObjectOwnership(bridge_.get(), QJSEngine::CppOwnership);
    prelude_ = engine_->evaluate(JsPreludeSource(), kPreludeFile)
                   .call({engine_->newQObject(bridge_.get())});
    bridge_->SetPrelude(prelude_.property(QStringLiteral("wrap")),
                        prelude_.property(QStringLiteral("unwrap")));
    QJSEngine* engine = engine_.get();
    watchdog_ = std::make_unique<RunWatchdog>(limits.timeLimitMs,
                                              [engine] { engine->setInterrupted(true); });
}

JScriptRun::~JScriptRun() {
    watchdog_.reset();
}

void JScriptRun::AddNamedItem(const QString& name, const ScriptObjectPtr& object) {
    const QJSValue proxy = bridge_->ToJs(QVariant::fromValue(object));
    engine_->globalObject().setProperty(name, proxy);
    prelude_.property(QStringLiteral("addNamedItem")).call({name, proxy});
}

void JScriptRun::SetGlobal(const QString& name, const QVariant& value) {
    const QVariant scriptValue = ToScriptValue(value);
    if (scriptValue.metaType() == QMetaType::fromType<ScriptObjectPtr>() &&
        scriptValue.value<ScriptObjectPtr>()) {
        AddNamedItem(name, scriptValue.value<ScriptObjectPtr>());
        return;
    }
    engine_->globalObject().setProperty(name, bridge_->ToJs(scriptValue));
}

bool JScriptRun::StoppedByLimit() {
    if (!engine_->isInterrupted() && !watchdog_->Fired()) {
        return false;
    }
    AppendError(errors_, QString::fromUtf8(msg::ScriptTimedOut).arg(limits_.timeLimitMs));
    return true;
}

void JScriptRun::ReportException(const QJSValue& exception, const QStringList& trace) {
    const auto [line, column] = PositionOf(exception, trace);
    const QString description =
        IsStackOverflow(exception)
            ? QString::fromUtf8(msg::ScriptTooDeep).arg(kScriptCallDepthLimit)
            : exception.toString();
    if (line <= 0) {
        // Where the error happened is not known.
        AppendError(errors_, FormatScriptError(description, 0, -1, QString()));
        return;
    }
    // The engine counts lines and columns from 1; errors count both from 0.
    const int line0 = line - 1;
    const int position = column > 0 ? column - 1 : -1;
    AppendError(errors_,
                FormatScriptError(description, line0, position, SourceLineOf(text_, line0)));
}

bool JScriptRun::RunText(const QString& text) {
    text_ = text;
    QStringList trace;
    const QJSValue result = engine_->evaluate(text, kScriptFile, 1, &trace);
    if (StoppedByLimit()) {
        return false;
    }
    if (!trace.isEmpty()) {
        ReportException(result, trace);
        return false;
    }
    return true;
}

std::optional<QVariant> JScriptRun::CallProcedure(const QString& name, const QVariantList& args) {
    const QString wanted = name.isEmpty() ? QStringLiteral("Main") : name;
    QJSValue global = engine_->globalObject();
    QJSValue function = global.property(wanted);
    if (!function.isCallable()) {
        for (QJSValueIterator it(global); it.hasNext();) {
            it.next();
            if (it.name().compare(wanted, Qt::CaseInsensitive) == 0 && it.value().isCallable()) {
                function = it.value();
                break;
            }
        }
    }
    if (!function.isCallable()) {
        AppendError(errors_, wanted + u' ' + QString::fromUtf8(msg::ScriptUnknownName));
        return std::nullopt;
    }
    QJSValue jsArgs = engine_->newArray(quint32(args.size()));
    for (int i = 0; i < args.size(); ++i) {
        jsArgs.setProperty(quint32(i), bridge_->ToJs(ToScriptValue(args[i])));
    }
    const QJSValue outcome =
        engine_->evaluate(QString::fromLatin1(kGuardedCall), kPreludeFile).call({function, jsArgs});
    if (StoppedByLimit()) {
        return std::nullopt;
    }
    if (outcome.hasOwnProperty(QStringLiteral("error"))) {
        ReportException(outcome.property(QStringLiteral("error")), {});
        return std::nullopt;
    }
    return bridge_->FromJs(outcome.property(QStringLiteral("value")));
}

} // namespace vevezo
