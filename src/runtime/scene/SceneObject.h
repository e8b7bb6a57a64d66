#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/Geometry.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Sorting.h"

namespace quillaby {

/// Describes an object, or a whole scene, by building on the root that it is given.
using Template = std::function<void(SceneObject& root)>;

/// Whether a look-up also sees objects that are not active in the scene. None ever sees destroyed ones.
enum class Search { Active, All };

/// A node of the scene: a place, children, and the components that give it a look and behaviour.
///
/// Its parent owns it; everyone else holds a `Ref`.
class SceneObject : public Tracked {
public:
    std::string name;
    std::string tag;

    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;  ///< Degrees, counter-clockwise.
    float localDepth = 0;     ///< Lower is nearer.

    /// These hold for the descendants too: opacities multiply, and an unset layer or order is the parent's.
    float opacity = 1;
    std::optional<Layer> layer;
    std::optional<int> order;

    /// Drawn just before its parent instead of after it, as a shadow or a halo is.
    bool behindParent = false;

    /// A new, empty child, in front of its elder siblings.
    SceneObject& Child(std::string childName);

    /// A new child that is built while inactive, and then comes to life.
    SceneObject& Child(std::string childName, const Template& build);

    /// A new component. On an object that is already active it is created and enabled before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    // These return the object, so that a template describes it in one line.
    SceneObject& At(Vec2 position);
    SceneObject& Scaled(float scale) { return Scaled({scale, scale}); }
    SceneObject& Scaled(Vec2 scale);
    SceneObject& Rotated(float degrees);
    SceneObject& InLayer(Layer sortingLayer, int sortingOrder = 0);
    SceneObject& Hidden();
    /// Shows a sprite, through a `SpriteRenderer` that is added when missing.
    SceneObject& Picture(Sprite sprite);
    /// Takes the pointer over its sprite, or over an area of this size, through a `Collider`.
    SceneObject& Tappable();
    SceneObject& Tappable(Vec2 size);

    /// The object's first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (T* found = component->removed_ ? nullptr : dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The same for the object's look, without a cast for each component: a frame asks it of every object.
    Renderer* FindRenderer() const {
        for (const auto& component : components_) {
            if (Renderer* found = component->removed_ ? nullptr : component->AsRenderer()) return found;
        }
        return nullptr;
    }

    /// The same, for a component that must be there. Throws when it is not.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing("component");
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest `T` on this object or an ancestor, or null.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// The first `T` of each of this object and its descendants, in scene order.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) {
        std::vector<T*> all;
        for (SceneObject* object : Subtree(search)) {
            if (T* found = object->Find<T>()) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* FindInChildren(Search search = Search::Active) {
        const auto all = FindAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    /// The descendant at a path of names such as "Case/button", active or not, or null.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject& GetChild(std::string_view path) const;
    std::vector<SceneObject*> Children() const;
    /// Visits the children as `Children` lists them, without the list, for what runs in every frame. Nothing may add
    /// or remove children meanwhile.
    template <class Visit>
    void ForEachChild(const Visit& visit) const {
        for (const auto& child : children_) {
            if (!child->destroyed_) visit(std::as_const(*child));
        }
    }

    /// This object and then its descendants in scene order. `Active` leaves out the switched-off branches below it.
    std::vector<SceneObject*> Subtree(Search search = Search::Active);

    /// Null for an object at the top of the scene.
    SceneObject* Parent() const;
    SceneObject& Root();

    /// Moves the object below another, or to the top of the scene for null, keeping its place and size in the world.
    void SetParent(SceneObject* parent);

    /// Moves the object out of its scene, so that it lasts for the run.
    void KeepAcrossScenes();

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }

    /// Deactivates the object and its descendants for good. They are deleted at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }

    Affine LocalTransform() const { return Affine::Of(localPosition, localScale, localRotation); }
    Affine Transform() const;
    Vec2 Position() const { return parent_ ? parent_->Transform()(localPosition) : localPosition; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return parent_ ? parent_->Scale() * localScale : localScale; }

    Sorting EffectiveSorting() const { return SortingBelow(parent_ ? parent_->EffectiveSorting() : Sorting{}); }
    Sorting SortingBelow(const Sorting& parent) const;
    bool IsBehind(const SceneObject& other) const;

    /// Gives a notice to each live component. Components that it adds do not get it.
    void Notify(const std::function<void(Component&)>& notice);

private:
    friend class World;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void MoveBelow(SceneObject& parent);
    void Build(const Template& build);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void CollectSubtree(Search search, std::vector<SceneObject*>& objects);
    void CollectComponents(std::vector<Component*>& components) const;
    std::vector<std::ptrdiff_t> PlaceInScene() const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool underConstruction_ = false;
    bool destroyed_ = false;
    bool container_ = false;  ///< One of the world's own nodes, which hold the top-level objects.
};

}  // namespace quillaby
