#pragma once

#include "document/ScriptedDraw.h"
#include "script/ScriptLimits.h"

#include <QObject>
#include <functional>
#include <memory>

namespace vevezo {

// Makes the object a drawing script sees as "Drawer" for one element drawing. The object
// publishes at least Break, Data and DataDirty (as DrawObject.h does), which the hook reads back.
using DrawObjectFactory = std::function<std::unique_ptr<QObject>(const ScriptedDrawRequest&)>;

// The script host as the engine's scripted-drawing hook: runs an element's script with the
// drawing object as the named item "Drawer" (a procedure when one is named, else the whole
// text) and reads back Break, DataDirty and Data. Without a factory the drawing object is a
// DrawObject.
class ScriptDrawHook : public ScriptedDrawer {
public:
    explicit ScriptDrawHook(DrawObjectFactory factory = {}, ScriptLimits limits = {});
    ScriptedDrawResult Run(const ScriptedDrawRequest& request) override;

private:
    DrawObjectFactory factory_;
    ScriptLimits limits_;
};

} // namespace vevezo
