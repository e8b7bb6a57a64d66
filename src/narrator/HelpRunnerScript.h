#pragma once

#include <string>

#include "narrator/HelperManager.h"
#include "runtime/scene/World.h"

namespace quillaby {

/// Names the script of its scene, and has it told at the first visit.
class HelpRunnerScript : public Component {
public:
    bool IsRunOnStartup = true;
    std::string HelpKey;

    void Run() const { HelperManager::Instance().Show(HelpKey); }
    void RunForce() const { HelperManager::Instance().Show(HelpKey, true); }

    void OnStart() override {
        if (IsRunOnStartup) Run();
    }
};

/// Has the scene's script told again.
class HelpButtonScrip : public Component {
public:
    void OnRelease() override {
        if (const auto* runner = World::Instance().Find<HelpRunnerScript>()) runner->RunForce();
    }
};

}  // namespace quillaby
