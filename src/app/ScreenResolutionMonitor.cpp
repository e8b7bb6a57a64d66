/*
 * Compares the camera's aspect and the full-screen state with the last ones seen on each update,
 * and raises ResolutionChanged when either differs.
 */
#include "app/ScreenResolutionMonitor.h"

#include "runtime/host/Host.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/World.h"

namespace quillaby {

ScreenResolutionMonitor& ScreenResolutionMonitor::Instance() {
    return PersistentComponent<ScreenResolutionMonitor>("ResolutionChangeMonitor");
}

float ScreenResolutionMonitor::GetAspect() {
    return Camera::Aspect();
}

AspectRatio ScreenResolutionMonitor::GetAspectRatio() {
    const double aspect = GetAspect();
    // Checked from widest to narrowest, so each limit is the lower bound of its shape: 1920x1080
    // is about 1.78 and gives _16x9, 1280x800 is 1.6 and gives _3x2.
    if (aspect >= 2.8) return AspectRatio::Over25x9;
    if (aspect >= 2.7) return AspectRatio::_25x9;
    if (aspect >= 2.2) return AspectRatio::_20x9;
    if (aspect >= 1.7) return AspectRatio::_16x9;
    if (aspect >= 1.48) return AspectRatio::_3x2;
    return aspect >= 1.3 ? AspectRatio::_4x3 : AspectRatio::_1x1;
}

void ScreenResolutionMonitor::OnStart() {
    lastAspect_ = GetAspect();
    isFullscreen_ = Host::Current().window.IsFullScreen();
}

void ScreenResolutionMonitor::OnUpdate() {
    if (GetAspect() == lastAspect_ && Host::Current().window.IsFullScreen() == isFullscreen_) return;
    // Takes the new values as the last seen, or the event would be raised again on the next
    // update.
    OnStart();
    Log::Debug("Aspect Ratio Changed: ");
    Log::Debug("Current Aspect: {}", lastAspect_);
    ResolutionChanged.Raise();
}

}  // namespace quillaby
