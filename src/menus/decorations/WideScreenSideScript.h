#pragma once

#include "runtime/scene/World.h"

namespace quillaby {

/// Keeps the first copy of the side decorations for the whole run. Those of later scenes remove themselves.
class WideScreenSideScript : public Component {
public:
    static bool amAlreadyRunning() { return World::Instance().FindAll<WideScreenSideScript>().size() > 1; }

    void OnCreate() override { amAlreadyRunning() ? Object().Destroy() : Object().KeepAcrossScenes(); }
};

}  // namespace quillaby
