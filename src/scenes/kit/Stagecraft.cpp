#include "scenes/kit/Stagecraft.h"

#include "runtime/animation/Animator.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/blink/HinterScript.h"
#include "ui/layout/ScreenAdjuster.h"
#include "ui/layout/Stars.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {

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

void PinElsewhereWhenNarrow(SceneObject& pinned, Vec2 offset, const std::string& scene) {
    auto& adjuster = pinned.Get<ScreenAdjuster>();
    for (const AspectRatio narrow : {AspectRatio::_4x3, AspectRatio::_1x1}) {
        adjuster.aspectBasedOverrides.push_back({narrow, offset, scene});
    }
}

SceneObject& AddPointingHand(SceneObject& parent, Vec2 position) {
    SceneObject& pointer = parent.Child("Pointer").At(position).InLayer(Layer::Tutorial);
    SceneObject& hand = pointer.Child("Hand").Picture("ui/hand");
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
    sky.Add<BoxRenderer>(area, Color::Clear());
    auto& emitter = sky.Add<StarEmitter>();
    emitter.interval = interval;
    emitter.startTemplate = [](SceneObject& star) {
        star.Picture("ui/star").Get<Renderer>().color.a = 0;
        star.Add<StarEffect>();
    };
    return sky;
}

}  // namespace quillaby
