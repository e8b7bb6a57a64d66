/*
 * A frame is made by walking the scene tree from the top, gathering the renderers in sight with
 * their inherited transform, sorting and opacity, and then sorting them and letting each append
 * its draws. The backdrop goes in first and the bars last, so that they cover whatever sticks out
 * of the view.
 */
#include "runtime/render/FrameComposer.h"

#include <algorithm>

#include "runtime/host/Host.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/World.h"

namespace quillaby {
namespace {

constexpr Color EMPTY_SCREEN = Color::Hex(0x4A2A18);

/// Where a frame looks: it draws what overlaps the camera's view, and what lies wholly outside the window but `near`
/// it.
struct Sight {
    Rect view;
    Rect window;
    Rect near;

    bool Takes(const Rect& pixels) const {
        // For Reach::View, near equals view and the second half adds nothing. For Reach::Ahead,
        // what lies wholly under the bars is still left out.
        return pixels.Overlaps(view) || (pixels.Overlaps(near) && !pixels.Overlaps(window));
    }
};

/// An object with all that it inherits from its ancestors.
struct Placed {
    Affine toPixels;
    Sorting sorting;
    float opacity = 1;
    const Renderer* renderer = nullptr;
};

void CollectVisible(const SceneObject& object, const Placed& parent, const Sight& sight, std::vector<Placed>& visible) {
    // An opacity of 0.5 under a parent of 0.5 gives 0.25.
    const Placed placed{parent.toPixels * object.LocalTransform(), object.SortingBelow(parent.sorting),
                        parent.opacity * object.opacity, object.FindRenderer()};
    // The whole branch ends here, since its children would inherit the zero.
    if (placed.opacity <= 0 || placed.toPixels.Determinant() == 0) return;

    const auto collectChildren = [&](bool behind) {
        object.ForEachChild([&](const SceneObject& child) {
            if (child.IsActiveInScene() && child.behindParent == behind) CollectVisible(child, placed, sight, visible);
        });
    };
    collectChildren(true);
    const Renderer* renderer = placed.renderer;
    // A hidden renderer does not hide the children.
    const bool shown = renderer && renderer->IsLive() && renderer->color.a > 0;
    if (shown && sight.Takes(placed.toPixels(renderer->LocalBounds()))) visible.push_back(placed);
    collectChildren(false);
}

/// Covers whatever lies outside the view in a window that is too narrow or too wide for it.
void AddBars(Frame& frame, const Rect& window, const Rect& view) {
    // A window of 3000 by 900 pixels has a view 2500 wide, and so a bar of 250 on either side.
    for (const Rect bar : {Rect{window.min, {view.min.x, window.max.y}}, Rect{{view.max.x, 0}, window.max},
                           Rect{window.min, {window.max.x, view.min.y}}, Rect{{0, view.max.y}, window.max}}) {
        if (bar.Width() >= 1 && bar.Height() >= 1) frame.emplace_back(BoxDraw{bar, EMPTY_SCREEN});
    }
}

}  // namespace

Frame ComposeFrame(Reach reach) {
    const Camera& camera = Camera::Instance();
    const Rect window{{}, Host::Current().window.Size()};
    const Rect view = camera.WorldToPixels()(camera.View());
    const Sight sight{view, window, reach == Reach::Ahead ? window.Grown(window.Size()) : view};

    std::vector<Placed> visible;
    CollectVisible(World::Instance().Top(), {camera.WorldToPixels()}, sight, visible);
    // Equals keep the order of the walk: children behind, the parent, then its other children.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Placed& one, const Placed& other) { return one.sorting.IsBehind(other.sorting); });

    Frame frame{BoxDraw{window, EMPTY_SCREEN}};
    frame.reserve(visible.size() + 1);
    for (const Placed& placed : visible) {
        placed.renderer->AddTo(frame, placed.toPixels, placed.opacity);
        if (reach == Reach::Ahead) placed.renderer->AddLooksTo(frame, placed.toPixels);
    }
    AddBars(frame, window, view);
    return frame;
}

}  // namespace quillaby
