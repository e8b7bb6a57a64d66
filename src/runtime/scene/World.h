#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/PerRun.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// All the objects there are: those of the current scene, and those that are kept across scenes.
class World {
public:
    /// With the scene's name, when its objects have been created and before they start.
    Event<std::string> SceneLoaded;
    Event<std::string> SceneUnloaded;

    World();
    static World& Instance() { return PerRun<World>(); }

    /// The parent of the scene's top-level objects: `Scene().Child("Name")` makes one.
    SceneObject& Scene() { return *scene_; }

    /// The same for the objects that last for the run.
    SceneObject& Kept() { return *kept_; }

    const std::string& SceneName() const { return scene_->name; }

    /// Replaces the scene at the end of the frame; the last call wins. Throws for a name that is not a scene's.
    void LoadScene(std::string_view name);

    /// Makes the template of a resource path, named as the path ends. Throws for a path that is not a template's.
    SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);

    /// The first object with this name or tag, or null.
    SceneObject* FindNamed(std::string_view name, Search search = Search::Active);
    SceneObject* FindTagged(std::string_view tag, Search search = Search::Active);

    template <class T>
    T* Find(Search search = Search::Active) {
        return top_.FindInChildren<T>(search);
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) {
        return top_.FindAllInChildren<T>(search);
    }

    /// The ancestor of everything.
    SceneObject& Top() { return top_; }

    /// Gives a notice to every live component that has started.
    void NotifyAll(void (Component::*notice)());

    /// Carries out what has been put off: starts, deletions and a scene load, until nothing is left.
    void Settle();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& NewContainer(std::string name);
    void Enlist(Component& component);
    void StartNewComponents();
    void DeleteDestroyed();
    void SwitchScene();
    static void Retire(const std::vector<Component*>& components);

    SceneObject top_;
    SceneObject* kept_ = nullptr;
    SceneObject* scene_ = nullptr;
    std::optional<std::string> nextScene_;

    std::vector<Component*> running_;  ///< Started, and live when the last frame ended or since.
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> removed_;
    std::vector<Ref<SceneObject>> destroyed_;
};

/// The run's one `T`, made on first use on an object of this name that is kept across scenes.
template <class T>
T& PersistentComponent(std::string_view objectName) {
    auto& instance = PerRun<Ref<T>>();
    if (!instance) {
        World::Instance().Kept().Child(std::string(objectName), [&](SceneObject& root) { instance = root.Add<T>(); });
    }
    return *instance;
}

/// The same for a `T` that is part of a template.
template <class T>
T& PersistentTemplate(std::string_view path) {
    auto& instance = PerRun<Ref<T>>();
    if (!instance) {
        // The holder keeps the template inactive until its components can ask for the instance.
        SceneObject& holder = World::Instance().Kept().Child("Holder").Hidden();
        SceneObject& root = World::Instance().Instantiate(path, &holder);
        instance = root.FindInChildren<T>(Search::All);
        root.KeepAcrossScenes();
        holder.Destroy();
    }
    return *instance;
}

}  // namespace quillaby
