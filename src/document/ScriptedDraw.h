#pragma once

#include "canvas/PixelRect.h"
#include "data/sources/ValueBinding.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vevezo {

class Canvas;
class IRptDesignProvider;
class IRptPageInfoEnumerator;
class TRptDesigner;

// The languages of report and element scripts, by their ScriptType numbers.
enum ScriptLanguage : int { langVBScript = 0, langJScript = 1 };

// The script an element's drawing runs: a language (a ScriptLanguage), the script text and the
// procedure to call (none: the text runs as a whole).
struct ElementScript {
    int language = langVBScript;
    QString text;
    QString procedure;
};

// The script a procedure setting selects. "n:Name" calls Name in the report's script (the page's;
// nothing without a page); anything else names a procedure of the element's own script. Nothing
// when the selected script text is empty.
std::optional<ElementScript> SelectElementScript(const QString& scriptProc, int ownType,
                                                 const QString& ownCode, const TRptDesigner* page);

// One element drawing handed to a script.
struct ScriptedDrawRequest {
    ElementScript script;
    QVariant value;
    ValueBinding binding;
    PixelRect rect; // inside border and padding, device pixels
    Canvas* canvas = nullptr;
    double scaleX = 1.0;
    double scaleY = 1.0;
    QObject* element = nullptr;
    TRptDesigner* page = nullptr;
    IRptDesignProvider* provider = nullptr;
    IRptPageInfoEnumerator* pageInfo = nullptr;
};

// What the script decided.
struct ScriptedDrawResult {
    // The script drew the element itself: the element draws nothing of its own value.
    bool breakDrawing = true;
    // Everything the run reported, lines joined with CR LF.
    QString errors;
    // The value the script gave the element, when it gave one.
    std::optional<QVariant> value;
};

// Runs element drawing scripts: builds the drawing object the script sees as "Drawer", runs the
// script and reads back its decision.
class ScriptedDrawer {
public:
    virtual ~ScriptedDrawer() = default;
    virtual ScriptedDrawResult Run(const ScriptedDrawRequest& request) = 0;
};

// Runs the request through the drawer of the services in force (common/Services.h). Without one no
// script engine exists: the script's errors say so, Break stays set and the value is unchanged.
ScriptedDrawResult ScriptedDraw(const ScriptedDrawRequest& request);

// The text an element shows for a script that failed after giving the drawing back to it.
QString ScriptErrorText(const QString& errors);

// Runs an element's drawing script (the request's provider and page information taken from its
// page) and answers what the element shows: the error text when the run reported errors
// (whether or not the script kept the drawing), nothing when the script drew the element itself,
// else the value the script gave or the one the element had. `errors` receives what the run
// reported.
std::optional<QVariant> RunElementScript(ScriptedDrawRequest request, QString& errors);

} // namespace vevezo
