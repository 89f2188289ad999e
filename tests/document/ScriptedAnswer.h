#pragma once

#include "document/ScriptedDraw.h"

#include <optional>

// A script drawer that answers what it is told and keeps the request it was given.
struct ScriptedAnswer : vevezo::ScriptedDrawer {
    vevezo::ScriptedDrawResult answer;
    std::optional<vevezo::ScriptedDrawRequest> seen;
    vevezo::ScriptedDrawResult Run(const vevezo::ScriptedDrawRequest& request) override {
        seen = request;
        return answer;
    }
};

// Installs a drawer for the lifetime of a test.
struct InstalledDrawer {
    explicit InstalledDrawer(vevezo::ScriptedDrawer& drawer) {
        vevezo::InstallScriptedDrawer(&drawer);
    }
    ~InstalledDrawer() { vevezo::InstallScriptedDrawer(nullptr); }
};
