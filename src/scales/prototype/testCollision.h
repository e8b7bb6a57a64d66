#pragma once

#include "runtime/base/Log.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Logs what passes through its object's trigger.
class testCollision : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override { Log::Debug("Enter: {}=>{}", other.name, Object().name); }
    void OnTriggerExit(SceneObject& other) override { Log::Debug("Exit: {}", other.name); }
};

}  // namespace quillaby
