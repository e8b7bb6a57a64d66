#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/World.h"

/// What a finger could reach, for whoever plays the game from outside it.
namespace quillaby::Reachable {

inline std::string PathOf(const SceneObject& object) {
    return (object.Parent() ? PathOf(*object.Parent()) : "") + '/' + object.name;
}

/// A point of the view at which a press goes to the object or one of its descendants; the middle, where that will do.
inline std::optional<Vec2> PointOf(SceneObject& object) {
    constexpr std::array SHARES{0.5F, 0.3F, 0.7F, 0.1F, 0.9F, 0.02F, 0.98F};
    const Rect view = Camera::Instance().View();
    for (const Collider* collider : object.FindAllInChildren<Collider>()) {
        const Rect bounds = collider->Bounds();
        for (const float y : SHARES) {
            for (const float x : SHARES) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2{x, y};
                if (view.Contains(point) && Collider::FrontMostAt(point) == &collider->Object()) return point;
            }
        }
    }
    return std::nullopt;
}

/// The object with a name, or whose path ends so, such as "Login/Submit". One that can be reached comes first.
inline SceneObject* Find(std::string_view path) {
    const std::string ending = '/' + std::string(path);
    SceneObject* first = nullptr;
    for (SceneObject* object : World::Instance().Top().Subtree()) {
        if (!path.ends_with(object->name) || !PathOf(*object).ends_with(ending)) continue;
        if (PointOf(*object)) return object;
        if (!first) first = object;
    }
    return first;
}

}  // namespace quillaby::Reachable
