#pragma once

#include <optional>
#include <set>
#include <vector>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Lets a few of its lights glow up and fade at random, for the rest of the run.
class SideScript : public Component {
public:
    static constexpr int MAX_CONCURRENT = 3;

    std::vector<Ref<SceneObject>> lights;
    float alphaStep = 0.1F;

    void OnStart() override;

private:
    static constexpr float LONGEST_DELAY = 2;
    static constexpr float STEP_TIME = 0.1F;
    static constexpr float HOLD_TIME = 0.5F;

    Routine DoAlternate();
    static float GetAppearanceDelay();

    /// Any light that is dark, or none.
    std::optional<std::size_t> GetNext() const;
    bool IsBusy(std::size_t index) const { return taken_.contains(index); }
    SceneObject& Take(std::size_t index);
    void Free(std::size_t index);
    void SetAlpha(std::size_t index, float alpha) const;

    std::set<std::size_t> taken_;
};

}  // namespace quillaby
