#include "document/ScriptedDraw.h"

#include "common/Messages.h"
#include "common/Services.h"
#include "document/RptDesigner.h"

namespace vevezo {

namespace {

QString EngineIdentifier(int language) {
    return language == langJScript ? QStringLiteral("JScript") : QStringLiteral("VBScript");
}

} // namespace

std::optional<ElementScript> SelectElementScript(const QString& scriptProc, int ownType,
                                                 const QString& ownCode, const TRptDesigner* page) {
    ElementScript script;
    const qsizetype colon = scriptProc.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        // The number before the colon only marks the report's script.
        script.procedure = scriptProc.mid(colon + 1);
        if (page) {
            script.language = page->ScriptType();
            script.text = page->ScriptCode();
        }
    } else {
        script.procedure = scriptProc;
        script.language = ownType;
        script.text = ownCode;
    }
    if (script.text.isEmpty()) {
        return std::nullopt;
    }
    return script;
}

ScriptedDrawResult ScriptedDraw(const ScriptedDrawRequest& request) {
    if (ScriptedDrawer* drawer = CurrentServices().scriptedDrawer) {
        return drawer->Run(request);
    }
    ScriptedDrawResult result;
    result.errors =
        QString::fromUtf8(msg::ScriptEngineMissing).arg(EngineIdentifier(request.script.language));
    return result;
}

QString ScriptErrorText(const QString& errors) {
    return QString::fromUtf8(msg::ScriptErrorValue) + errors;
}

std::optional<QVariant> RunElementScript(ScriptedDrawRequest request, QString& errors) {
    request.provider = request.page ? request.page->Provider() : nullptr;
    request.pageInfo = request.page;
    const ScriptedDrawResult result = ScriptedDraw(request);
    errors = result.errors;
    // A failed script shows its errors even when it kept the drawing: an element that silently
    // draws nothing would hide the fault from whoever wrote the script.
    if (!result.errors.isEmpty()) {
        return QVariant(ScriptErrorText(result.errors));
    }
    if (result.breakDrawing) {
        return std::nullopt;
    }
    return result.value.value_or(request.value);
}

} // namespace vevezo
