/*
 * Keeps the tree of scene objects and works out from it what is active, where things lie and what
 * covers what. Each change of activity goes through `RefreshActivity`, which first updates the
 * flags of a branch and then synchronises its components. Transforms, scales and sorting are not
 * stored but computed up the chain of parents on each request. Destroying only marks and queues an
 * object; the world deletes it later, so pointers to it last until then.
 */
#include "runtime/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/input/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/World.h"

namespace quillaby {

SceneObject& SceneObject::Child(std::string childName) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>());
    child.name = std::move(childName);
    // Copied directly, without a refresh: the new child has no components that would have to hear
    // of it.
    child.activeInScene_ = activeInScene_;
    return child;
}

SceneObject& SceneObject::Child(std::string childName, const Template& build) {
    SceneObject& child = Child(std::move(childName));
    child.Build(build);
    return child;
}

SceneObject& SceneObject::At(Vec2 position) {
    localPosition = position;
    return *this;
}

SceneObject& SceneObject::Scaled(Vec2 scale) {
    localScale = scale;
    return *this;
}

SceneObject& SceneObject::Rotated(float degrees) {
    localRotation = degrees;
    return *this;
}

SceneObject& SceneObject::InLayer(Layer sortingLayer, int sortingOrder) {
    layer = sortingLayer;
    order = sortingOrder;
    return *this;
}

SceneObject& SceneObject::Hidden() {
    SetActive(false);
    return *this;
}

SceneObject& SceneObject::Picture(Sprite sprite) {
    GetOrAdd<SpriteRenderer>().sprite = sprite;
    return *this;
}

SceneObject& SceneObject::Tappable() {
    GetOrAdd<Collider>();
    return *this;
}

SceneObject& SceneObject::Tappable(Vec2 size) {
    GetOrAdd<Collider>().area = Rect::Around({}, size);
    return *this;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->destroyed_ || child->name != path.substr(0, slash)) continue;
        // For "Case/button" this goes into the first child named "Case" and looks there for
        // "button". A second child named "Case" is not tried when that fails.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject& SceneObject::GetChild(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) ThrowMissing(fmt::format("child \"{}\"", path));
    return *child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : children_) {
        if (!child->destroyed_) children.push_back(child.get());
    }
    return children;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    CollectSubtree(search, objects);
    return objects;
}

SceneObject* SceneObject::Parent() const {
    // The world's containers stay hidden from callers, while code in this class that needs the
    // real chain uses `parent_`.
    return parent_ && !parent_->container_ ? parent_ : nullptr;
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent_->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent) {
    MoveBelow(parent ? *parent : World::Instance().Scene());
}

void SceneObject::KeepAcrossScenes() {
    MoveBelow(World::Instance().Kept());
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // A second call returns here, so an object is queued for deletion only once.
    if (std::exchange(destroyed_, true)) return;
    World::Instance().destroyed_.emplace_back(*this);
    RefreshActivity();
}

Affine SceneObject::Transform() const {
    return parent_ ? parent_->Transform() * LocalTransform() : LocalTransform();
}

void SceneObject::SetPosition(Vec2 position) {
    localPosition = parent_ ? parent_->Transform().Preimage(position) : position;
}

Sorting SceneObject::SortingBelow(const Sorting& parent) const {
    // Layer and order replace the inherited ones, but depths add up: below a parent with order 5
    // and depth 1, an unset order and a local depth of -0.5 give order 5 and depth 0.5.
    return {layer.value_or(parent.layer), order.value_or(parent.order), parent.depth + localDepth};
}

bool SceneObject::IsBehind(const SceneObject& other) const {
    const Sorting mine = EffectiveSorting();
    const Sorting theirs = other.EffectiveSorting();
    // The place in the scene breaks a tie. Places compare element by element, and a prefix is the
    // smaller: {0, 2} comes before its child {0, 2, 0}, so the parent is behind.
    return mine.IsBehind(theirs) || (!theirs.IsBehind(mine) && PlaceInScene() < other.PlaceInScene());
}

void SceneObject::Notify(const std::function<void(Component&)>& notice) {
    // The count is fixed beforehand and the list is read by index, because a notice may add
    // components and so move the vector's storage. The components themselves stay where they are.
    const std::size_t count = components_.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component& component = *components_[index];
        if (component.live_) Guarded([&] { notice(component); });
    }
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent; the root of the tree must not be detached.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before `Synchronise`, whose notices may already ask for `Object()`.
    added.object_ = this;
    added.Synchronise();
    return added;
}

void SceneObject::MoveBelow(SceneObject& parent) {
    if (&parent == parent_ || IsDestroyed()) return;
    // Checked before anything moves. An object below its own descendant would form a loop, and
    // each walk up to the root would go on without end.
    for (const SceneObject* ancestor = &parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", name));
    }
    // World values have to be read while the old parent is still in place, since they are computed
    // through it.
    const Vec2 position = Position();
    const Vec2 scale = Scale();
    const Vec2 parentScale = parent.Scale();
    parent.Adopt(Detach());
    SetPosition(position);
    // A world scale of 2 below a parent of scale 4 becomes a local 0.5. With a zero in the
    // parent's scale there is nothing to divide by, and the local scale stays. `localRotation` is
    // not converted either way.
    if (parentScale.x != 0 && parentScale.y != 0) localScale = scale / parentScale;
    RefreshActivity();
}

void SceneObject::Build(const Template& build) {
    // Holds the whole branch inactive while the template runs, so components get their notices
    // only once all fields and neighbours are set. The flag is lowered without notices, which
    // suits an object that has no components yet.
    underConstruction_ = true;
    activeInScene_ = false;
    try {
        build(*this);
    } catch (...) {
        // Destroyed while still under construction, a failed object never becomes active, so the
        // refresh below wakes nothing. A container is spared, because the world goes on using it;
        // what was built in it so far comes to life.
        if (!container_) Destroy();
        underConstruction_ = false;
        RefreshActivity();
        throw;
    }
    underConstruction_ = false;
    RefreshActivity();
}

// The whole branch changes before any component hears of it, so each finds its neighbours in their new state.
void SceneObject::RefreshActivity() {
    // Plain pointers suffice: notices may change the tree again, but deletion waits for
    // `World::Settle`.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Synchronise();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !underConstruction_ && !destroyed_ && (!parent_ || parent_->activeInScene_);
    // Descendants depend on this flag alone from above, so when it has not changed the branch
    // below needs no visit.
    if (std::exchange(activeInScene_, active) == active) return;
    for (const auto& component : components_) {
        // Routines end here, before any component of the branch is synchronised.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::CollectSubtree(Search search, std::vector<SceneObject*>& objects) {
    // The starting object is included even when it is inactive or destroyed; the conditions below
    // apply to descendants only.
    objects.push_back(this);
    for (const auto& child : children_) {
        if (!child->destroyed_ && (child->active_ || search == Search::All)) child->CollectSubtree(search, objects);
    }
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    // Nothing is filtered, neither removed components nor destroyed children, since the world uses
    // this list to tell everything that is about to go.
    for (const auto& component : components_) components.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(components);
}

std::vector<std::ptrdiff_t> SceneObject::PlaceInScene() const {
    if (!parent_) return {};
    auto place = parent_->PlaceInScene();
    const auto siblings = parent_->Children();
    // One index for each level from the top down, counted among the children that are not
    // destroyed.
    place.push_back(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    return place;
}

void SceneObject::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("\"{}\" lacks an expected {}", name, what));
}

}  // namespace quillaby
