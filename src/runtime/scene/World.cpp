/*
 * Owns the object tree and carries out the work that must not happen in the middle of a frame.
 * Objects and components queue themselves for starting or deletion, and `Settle` works through the
 * queues in rounds, because the notices it gives can queue more. Raw pointers in `running_` are
 * valid only because they are dropped before their components are deleted.
 */
#include "runtime/scene/World.h"

#include <algorithm>

#include "runtime/scene/Resources.h"

namespace quillaby {

World::World() {
    top_.container_ = true;
    // The top has no parent to take this from, and the containers made next copy it.
    top_.activeInScene_ = true;
    kept_ = &NewContainer("Kept across scenes");
    scene_ = &NewContainer("");
}

void World::LoadScene(std::string_view name) {
    // Looked up only for its exception, so a wrong name fails at the caller and not at the end of
    // the frame.
    Resources::Instance().GetScene(name);
    nextScene_ = name;
}

SceneObject& World::Instantiate(std::string_view path, SceneObject* parent) {
    const Template& build = Resources::Instance().GetTemplate(path);
    // "a/b/Coin" gives "Coin". Without a slash, `rfind` returns `npos`, which plus one wraps to 0,
    // and the whole path is the name.
    return (parent ? *parent : Scene()).Child(std::string(path.substr(path.rfind('/') + 1)), build);
}

SceneObject* World::FindNamed(std::string_view name, Search search) {
    for (SceneObject* object : top_.Subtree(search)) {
        // The scene's container bears the scene's name and would otherwise be found by it.
        if (!object->container_ && object->name == name) return object;
    }
    return nullptr;
}

SceneObject* World::FindTagged(std::string_view tag, Search search) {
    for (SceneObject* object : top_.Subtree(search)) {
        if (object->tag == tag) return object;
    }
    return nullptr;
}

void World::NotifyAll(void (Component::*notice)()) {
    // Components that join during the round are left out. An earlier notice may have switched off
    // a later component, hence the check of `live_` for each.
    const std::size_t count = running_.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = running_[index];
        if (component->live_) Guarded([&] { (component->*notice)(); });
    }
}

void World::Settle() {
    do {
        StartNewComponents();
        DeleteDestroyed();
        if (nextScene_) SwitchScene();
    } while (!unstarted_.empty() || !destroyed_.empty() || !removed_.empty() || nextScene_);
}

SceneObject& World::NewContainer(std::string name) {
    SceneObject& container = top_.Child(std::move(name));
    container.container_ = true;
    return container;
}

void World::Enlist(Component& component) {
    // One that is enabled again goes straight back to the updates, without a second `OnStart`.
    if (component.started_) {
        running_.push_back(&component);
    } else {
        unstarted_.emplace_back(component);
    }
}

void World::StartNewComponents() {
    while (!unstarted_.empty()) {
        // The list is emptied before the loop, so that an `OnStart` can enlist further components
        // without disturbing it; they form the next batch.
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (!component) continue;
            // One that was switched off before its start leaves the list unstarted.
            component->listed_ = component->live_;
            if (!component->live_) continue;
            component->started_ = true;
            running_.push_back(component.Get());
            Guarded([&] { component->OnStart(); });
        }
    }
}

// Everything that goes hears of it while all of it is still there. What those notices destroy goes in the next round.
void World::DeleteDestroyed() {
    const auto objects = std::exchange(destroyed_, {});
    const auto removed = std::exchange(removed_, {});
    std::vector<Component*> going;
    for (const auto& component : removed) {
        if (component) going.push_back(component.Get());
    }
    for (const auto& object : objects) {
        if (object) object->CollectComponents(going);
    }
    Retire(going);

    // Also brings `listed_` in line with `live_`. This has to precede the deletions below, which
    // would leave dangling pointers here.
    std::erase_if(running_, [](Component* component) { return !(component->listed_ = component->live_); });
    for (const auto& component : removed) {
        if (!component) continue;
        auto& siblings = component->object_->components_;
        siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == component.Get(); }));
    }
    for (const auto& object : objects) {
        // The returned owner is discarded, which deletes the object with its descendants. If one
        // of those was queued as well, its `Ref` is empty by its turn.
        if (object) object->Detach();
    }
}

void World::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // A component can be listed twice, as when it was removed and its object destroyed.
        // Clearing `created_` first gives it one `OnDestroy`, and none if it was never created.
        if (std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
    }
}

void World::SwitchScene() {
    const std::string previous = SceneName();
    // Cleared before the switch, so a `LoadScene` called during it is kept for the next round.
    const std::string name = *std::exchange(nextScene_, std::nullopt);
    scene_->Destroy();
    // The old scene is gone before the new one is built, so the two never coexist.
    DeleteDestroyed();
    scene_ = &NewContainer(name);
    if (!previous.empty()) SceneUnloaded.Raise(previous);
    // If the template throws, the container stays with whatever was built, and `SceneLoaded` is
    // still raised.
    Guarded([&] { scene_->Build(Resources::Instance().GetScene(name)); });
    SceneLoaded.Raise(name);
}

}  // namespace quillaby
