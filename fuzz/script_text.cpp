// Arbitrary text as JScript, run through the script host with its limits on: a run never
// crashes, raises or outlives its time limit by much, an empty text reports nothing, and the
// host objects stay usable whatever the script did to them.
#include "document/ScriptedDraw.h"
#include "script/ScriptHost.h"
#include "script/StringList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kTimeLimitMs = 300;
// Generous room for a slow (sanitized) engine to notice the interruption.
constexpr qint64 kGraceMs = 5000;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_script_text";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        static QCoreApplication app(argc, argv);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    vevezo::StringList list;
    list.SetCommaText(QStringLiteral("a,b=1,第三"));
    vevezo::ScriptLimits limits;
    limits.timeLimitMs = kTimeLimitMs;
    QElapsedTimer timer;
    timer.start();
    const QString errors =
        vevezo::RunScriptText(text,
                              {{QStringLiteral("list"), QVariant::fromValue<QObject*>(&list)},
                               {QStringLiteral("text"), QStringLiteral("\"\\\r\n值")},
                               {QStringLiteral("number"), 42}},
                              vevezo::langJScript, limits);
    QVariant result;
    const QString procErrors = vevezo::RunScriptProc(
        QStringLiteral("Main"), text, QVariantList{1, QStringLiteral("x")}, result,
        vevezo::langJScript, {{QStringLiteral("list"), &list}}, limits);
    if (timer.elapsed() > 2 * (kTimeLimitMs + kGraceMs)) {
        std::abort();
    }
    if (text.isEmpty() && (!errors.isEmpty() || procErrors.isEmpty())) {
        // Nothing to run reports nothing; calling Main of nothing reports the unknown name.
        std::abort();
    }
    // Whatever the script did, the list is still a list.
    if (list.Count() != list.Text().count(QStringLiteral("\r\n"))) {
        std::abort();
    }
    return 0;
}
