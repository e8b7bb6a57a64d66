/*
 * Passes scene changes to World while keeping the names to return to and the templates to add.
 * LoadScene can push the scene being left and GoBack pops it; templates wait under a scene's name
 * until World reports that scene loaded.
 */
#include "app/SceneChanger.h"

#include "runtime/scene/World.h"

namespace quillaby {

SceneChanger::SceneChanger() {
    World::Instance().SceneLoaded.Subscribe(*this, &SceneChanger::OnSceneLoaded);
}

void SceneChanger::LoadScene(std::string_view sceneName, bool saveCurrent, std::optional<Templates> templates) {
    World& world = World::Instance();
    world.LoadScene(sceneName);
    // Counts on World::LoadScene not changing the scene at once: the name read here must still be
    // that of the scene being left, and the templates below must be stored before the load ends.
    const std::string& current = world.SceneName();
    if (saveCurrent && !current.empty() && GetLastSceneName() != current) Instance().history_.push_back(current);
    if (templates) SetTemplatesForScene(sceneName, std::move(*templates));
    Instance().Loading.Raise(std::string(sceneName));
}

void SceneChanger::ShowLoginSPage() {
    Instance().LoginPageWanted.Raise();
    LoadScene("Tent");
}

void SceneChanger::SetTemplatesForScene(std::string_view sceneName, Templates templates) {
    Instance().sceneTemplates_[std::string(sceneName)] = std::move(templates);
}

void SceneChanger::GoBack() {
    if (!IsHistory()) {
        Log::Error("Cannot Go back, there is not enough history. Make sure the scenes are called through SceneChanger");
        return;
    }
    // The name is handed over before pop_back destroys it.
    World::Instance().LoadScene(Instance().history_.back());
    Instance().history_.pop_back();
}

std::optional<std::string> SceneChanger::GetLastSceneName() {
    return IsHistory() ? std::optional(Instance().history_.back()) : std::nullopt;
}

void SceneChanger::OnSceneLoaded(const std::string& sceneName) {
    Loaded.Raise();
    if (const auto entry = sceneTemplates_.extract(sceneName)) {
        for (const std::string& path : entry.mapped()) World::Instance().Instantiate(path);
    }
}

}  // namespace quillaby
