#pragma once

#include "common/Services.h"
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

// Puts a drawer in force for the lifetime of a test.
class InstalledDrawer {
public:
    explicit InstalledDrawer(vevezo::ScriptedDrawer& drawer) : scope_(With(drawer)) {}

private:
    static vevezo::Services With(vevezo::ScriptedDrawer& drawer) {
        vevezo::Services services = vevezo::CurrentServices();
        services.scriptedDrawer = &drawer;
        return services;
    }
    vevezo::ScopedServices scope_;
};

// Puts no drawer in force for the lifetime of a test: no script engine exists.
class WithoutDrawer {
public:
    WithoutDrawer() : scope_(Without()) {}

private:
    static vevezo::Services Without() {
        vevezo::Services services = vevezo::CurrentServices();
        services.scriptedDrawer = nullptr;
        return services;
    }
    vevezo::ScopedServices scope_;
};
