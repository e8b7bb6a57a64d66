#pragma once

#include "runtime/base/Color.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Paints the dots of an arrow's body.
class Tail : public Component {
public:
    Sprite body;

    void Draw(SceneObject& parent, Vec2 position, Color color) const;
};

/// Paints an arrow's tip, which is hidden until then.
class Head : public Component {
public:
    Ref<SceneObject> shpitz;

    void Draw(Vec2 position, float rotation, Color color);

    void OnCreate() override { shpitz->SetActive(false); }
};

/// A row of dots that runs from one square to another and ends in a tip.
class Arrow : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/Board/Arrows/Arrow";

    quillaby::Color Color;
    Ref<Head> head;
    Ref<Tail> tail;

    void Draw(const SceneObject& from, const SceneObject& to, quillaby::Color color);

    /// Makes it an arrow of the moment, which a rebuilt board does not draw again.
    void DestroyAfter(float seconds);
    bool IsFleeting() const { return isFleeting_; }

private:
    static constexpr float STEP_SIZE = 0.6F;
    static constexpr float HEAD_STEP_SIZE = 0.5F;
    static constexpr float DOT_INTERVAL = 0.02F;

    Routine DoDrawArrow(Vec2 from, Vec2 to);

    bool isFleeting_ = false;
};

}  // namespace quillaby
