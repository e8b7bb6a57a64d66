/*
 * Places the object at a viewport point plus an offset, at start and again whenever the resolution
 * or the scene changes.
 */
#include "ui/layout/ScreenAdjuster.h"

#include "runtime/render/Camera.h"
#include "runtime/scene/World.h"

namespace quillaby {

void ScreenAdjuster::AdjustPosition() {
    if (adjustToScreenSize) Object().SetPosition(Camera::Instance().ViewportToWorld(edge) + GetOffset());
}

Vec2 ScreenAdjuster::GetOffset() const {
    // The first match wins, so an entry for one scene must stand before a sceneless entry of the
    // same aspect.
    for (const AspectBasedOffset& entry : aspectBasedOverrides) {
        const bool inScene = entry.scene.empty() || entry.scene == World::Instance().SceneName();
        if (inScene && entry.aspect == ScreenResolutionMonitor::GetAspectRatio()) return entry.offset;
    }
    return offset;
}

void ScreenAdjuster::OnStart() {
    ScreenResolutionMonitor::Instance().ResolutionChanged.Subscribe(*this, &ScreenAdjuster::AdjustPosition);
    // The scene's name takes part in choosing the offset, so a load can change it.
    World::Instance().SceneLoaded.Subscribe(*this, &ScreenAdjuster::AdjustPosition);
    AdjustPosition();
}

}  // namespace quillaby
