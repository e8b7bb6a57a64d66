#pragma once

#include "app/SceneChanger.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Leads to the scene before. Back from a puzzle, that scene opens on the grid from which it was picked.
class GoBackScript : public Component {
public:
    void OnRelease() override;
};

class GoToCityButton : public Component {
public:
    void OnRelease() override { SceneChanger::LoadMain(); }
};

}  // namespace quillaby
