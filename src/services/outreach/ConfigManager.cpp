/*
 * Reports each scene name to the backend with a GET request, and a set of names already seen drops
 * the repeats. The constructor subscribes to scene loads, so loads are reported only once an
 * instance exists.
 */
#include "services/outreach/ConfigManager.h"

#include "app/Game.h"
#include "core/EDebug.h"
#include "puzzles/levels/Level.h"
#include "runtime/scene/World.h"
#include "services/backend/HttpManager.h"
#include "services/backend/Url.h"

namespace quillaby {

ConfigManager::ConfigManager() {
    World::Instance().SceneLoaded.Subscribe(*this, &ConfigManager::GetConfig);
}

void ConfigManager::GetConfig(std::string_view sceneName) {
    try {
        const std::string name = BeaconName(sceneName);
        // The name is recorded before the request goes out, so a request that throws is not tried
        // again for that name.
        if (!sceneConfig_.insert(name).second) return;
        HttpManager::Instance().Get(fmt::format("{}?scene={}", CONFIG_PATH, Url::PercentEncode(name)));
    } catch (const std::exception& exception) {
        EDebug::Log(exception.what());
    }
}

std::string ConfigManager::BeaconName(std::string_view sceneName) {
    // With a sublevel named "fork" the result is "fork_" and the mode's name; with no current
    // level or sublevel it starts with the bare underscore.
    if (sceneName != "BoardScene") return std::string(sceneName);
    const Game& game = Game::Instance();
    const SubLevel* subLevel = game.CurrentLevel ? game.CurrentLevel->GetCurrentSublevel() : nullptr;
    return fmt::format("{}_{}", subLevel ? subLevel->Name : "", NameOf(game.GameMode));
}

}  // namespace quillaby
