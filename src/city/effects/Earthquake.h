#pragma once

#include "city/buildings/AbstractMainBuilding.h"
#include "city/effects/CameraShake.h"

namespace quillaby {

/// A demonstration: each tap shows the whole city at the next stage, and it falls to ruins with a quake. The stages
/// that the child has earned are not touched.
class Earthquake : public Component {
public:
    void OnCreate() override;
    void OnRelease() override;

private:
    static constexpr float DURATION = 5;
    static constexpr float MAGNITUDE = 0.1F;

    StageCycle stages_;
    Ref<CameraShake> shake_;
};

}  // namespace quillaby
