/*
 * Runs one element's drawing script against a drawing object, then packs what the object reports
 * into a ScriptedDrawResult. The object lives only for this call and is deleted when Run returns.
 */
#include "script/ScriptDrawHook.h"

#include "script/DrawObject.h"
#include "script/ScriptHost.h"

namespace vevezo {

namespace {

constexpr const char* kDrawerName = "Drawer";

} // namespace

ScriptDrawHook::ScriptDrawHook(DrawObjectFactory factory, ScriptLimits limits)
    : factory_(std::move(factory)), limits_(limits) {}

ScriptedDrawResult ScriptDrawHook::Run(const ScriptedDrawRequest& request) {
    std::unique_ptr<QObject> drawer =
        factory_ ? factory_(request) : std::make_unique<DrawObject>(request);
    const QList<NamedItem> items{{QString::fromLatin1(kDrawerName), drawer.get()}};
    ScriptedDrawResult result;
    // Without a procedure, the drawer goes in as a global value holding the object pointer. With
    // one, it is a named item, the procedure gets no arguments and its answer is discarded.
    if (request.script.procedure.isEmpty()) {
        result.errors =
            RunScriptText(request.script.text,
                          {{QString::fromLatin1(kDrawerName), QVariant::fromValue(drawer.get())}},
                          request.script.language, limits_);
    } else {
        QVariant answer;
        result.errors = RunScriptProc(request.script.procedure, request.script.text, QVariant(),
                                      answer, request.script.language, items, limits_);
    }
    result.breakDrawing = drawer->property("Break").toBool();
    if (drawer->property("DataDirty").toBool()) {
        result.value = drawer->property("Data");
    }
    return result;
}

} // namespace vevezo
