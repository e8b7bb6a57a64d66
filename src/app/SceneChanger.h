#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// Moves between scenes and remembers the way back.
class SceneChanger : public Tracked {
public:
    /// The resource paths of templates that are made, once, when a scene has loaded.
    using Templates = std::vector<std::string>;

    /// With the scene's name, before every load but going back.
    Event<std::string> Loading;
    Event<> Loaded;
    /// The next menu that opens should show its login page.
    Event<> LoginPageWanted;

    SceneChanger();
    static SceneChanger& Instance() { return PerRun<SceneChanger>(); }

    /// With `saveCurrent`, going back will lead to the scene that is being left.
    static void LoadScene(std::string_view sceneName, bool saveCurrent = true,
                          std::optional<Templates> templates = std::nullopt);
    static void LoadMain() { LoadScene("Main"); }
    static void ShowLoginSPage();
    static void SetTemplatesForScene(std::string_view sceneName, Templates templates);

    static void GoBack();
    static void GoBackOrMain() { IsHistory() ? GoBack() : LoadMain(); }
    static bool IsHistory() { return !Instance().history_.empty(); }
    static std::optional<std::string> GetLastSceneName();

private:
    void OnSceneLoaded(const std::string& sceneName);

    std::vector<std::string> history_;
    std::map<std::string, Templates> sceneTemplates_;
};

}  // namespace quillaby
