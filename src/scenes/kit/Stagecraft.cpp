/*
 * Sets up what surrounds a scene's content: scenery, sounds, veils, pinned objects, pointing hands
 * and twinkling stars. Part of it adapts to narrow screens, either through overrides on a
 * ScreenAdjuster or through a component that follows changes of resolution. Both ways use one list
 * of aspect ratios, so they agree on what counts as narrow.
 */
#include "scenes/kit/Stagecraft.h"

#include <algorithm>
#include <array>

#include "app/ScreenResolutionMonitor.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/blink/HinterScript.h"
#include "ui/layout/ScreenAdjuster.h"
#include "ui/layout/Stars.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {
namespace {

constexpr std::array NARROW_SCREENS{AspectRatio::_3x2, AspectRatio::_4x3, AspectRatio::_1x1};

/// Takes its object's size and place when it starts as those of a wide screen.
class NarrowLook : public Component {
public:
    NarrowLook(float share, std::optional<Vec2> place) : share_(share), narrowPlace_(place) {}

    // The wide look is read here and not in the constructor, so a caller may still place or scale
    // the object after ResizeWhenNarrow, as long as that happens before the start. It has to be
    // read before the first Adjust, which overwrites it.
    void OnStart() override {
        wideScale_ = Object().localScale;
        widePlace_ = Object().Position();
        ScreenResolutionMonitor::Instance().ResolutionChanged.Subscribe(*this, &NarrowLook::Adjust);
        Adjust();
    }

private:
    void Adjust() {
        const bool narrow = IsNarrowScreen();
        // Works from the saved scale and not the present one, so repeated changes do not add up: a
        // share of 0.8 stays 0.8 and does not become 0.64.
        Object().localScale = wideScale_ * (narrow ? share_ : 1);
        // Without a narrow place the position is left alone, so other code may move the object.
        if (narrowPlace_) Object().SetPosition(narrow ? *narrowPlace_ : widePlace_);
    }

    float share_;
    std::optional<Vec2> narrowPlace_;
    Vec2 wideScale_;
    Vec2 widePlace_;
};

}  // namespace

bool IsNarrowScreen() {
    const AspectRatio aspect = ScreenResolutionMonitor::GetAspectRatio();
    return std::find(NARROW_SCREENS.begin(), NARROW_SCREENS.end(), aspect) != NARROW_SCREENS.end();
}

SceneObject& AddScenery(SceneObject& scene, Sprite picture) {
    return scene.Child("Scenery").Picture(picture).InLayer(Layer::Background);
}

void AddSceneSounds(SceneObject& scene, Sound greeting, BackgroundSound loop) {
    scene.Child("Sounds").Add<SoundLoader>(greeting, loop);
}

SceneObject& AddVeil(SceneObject& parent, Color color) {
    SceneObject& veil = parent.Child("Veil").Tappable();
    veil.Add<BoxRenderer>(Camera::WIDEST_VIEW * 4, color);  // ample, for a parent that is off centre or still growing
    return veil;
}

SceneObject& PinToScreen(SceneObject& object, Vec2 edge, Vec2 offset) {
    auto& adjuster = object.Add<ScreenAdjuster>();
    adjuster.edge = edge;
    adjuster.offset = offset;
    return object;
}

// The object must have been through PinToScreen, which adds the adjuster fetched here. Each call
// appends one override for each narrow ratio, so calls for different scenes add to one another.
void PinElsewhereWhenNarrow(SceneObject& pinned, Vec2 offset, const std::string& scene) {
    auto& adjuster = pinned.Get<ScreenAdjuster>();
    for (const AspectRatio narrow : NARROW_SCREENS) {
        adjuster.aspectBasedOverrides.push_back({narrow, offset, scene});
    }
}

void ResizeWhenNarrow(SceneObject& object, float share, std::optional<Vec2> place) {
    object.Add<NarrowLook>(share, place);
}

SceneObject& AddPointingHand(SceneObject& parent, Vec2 position) {
    SceneObject& pointer = parent.Child("Pointer").At(position).InLayer(Layer::Tutorial);
    SceneObject& hand = pointer.Child("Hand").Picture("ui/hand");
    // The clip moves the inner hand and leaves the pointer's own position to its owner. The hand
    // starts 0.3 below the origin, reaches it at 0.4 seconds and is back at 0.8, so the loop
    // closes without a jump.
    pointer.Add<Animator>(AnimationClip(0.8F).Looping().Move(hand, {{0, {0, -0.3F}}, {0.4F, {}}, {0.8F, {0, -0.3F}}}));
    return pointer;
}

SceneObject& AddHintPointer(SceneObject& parent, std::string key, Vec2 position) {
    SceneObject& hint = parent.Child("Hint").At(position);
    auto& hinter = hint.Add<HinterScript>();
    hinter.Event = std::move(key);
    hinter.pointer = AddPointingHand(hint, {}).Hidden();
    return hint;
}

SceneObject& AddTwinkles(SceneObject& parent, Vec2 position, Vec2 area, float interval) {
    SceneObject& sky = parent.Child("Twinkles").At(position);
    // The area is passed on only through the size of this clear box.
    sky.Add<BoxRenderer>(area, Color::Clear());
    auto& emitter = sky.Add<StarEmitter>();
    emitter.interval = interval;
    emitter.startTemplate = [](SceneObject& star) {
        // A star starts fully transparent. The picture comes first, because the renderer is
        // fetched right after it.
        star.Picture("ui/star").Get<Renderer>().color.a = 0;
        star.Add<StarEffect>();
    };
    return sky;
}

}  // namespace quillaby
