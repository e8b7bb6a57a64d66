#pragma once

#include <algorithm>
#include <vector>

#include "runtime/base/PerRun.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Base of a component whose live instances the runtime goes through every frame, without searching the scene.
template <class T>
class Rostered : public Component {
public:
    static const std::vector<T*>& Live() { return PerRun<std::vector<T*>>(); }

    void OnEnable() override { PerRun<std::vector<T*>>().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(PerRun<std::vector<T*>>(), this); }
};

}  // namespace quillaby
