#pragma once

#include <set>
#include <string>
#include <string_view>

#include "runtime/base/PerRun.h"
#include "runtime/base/Ref.h"

namespace quillaby {

/// The usage beacon: tells the backend, once in a run, of each scene, menu page and lesson that is opened.
class ConfigManager : public Tracked {
public:
    static constexpr const char* CONFIG_PATH = "/api/config";

    ConfigManager();
    static ConfigManager& Instance() { return PerRun<ConfigManager>(); }

    /// Never fails, and nothing waits for it.
    void GetConfig(std::string_view sceneName);

private:
    /// The board is reported by its lesson and mode.
    static std::string BeaconName(std::string_view sceneName);

    std::set<std::string> sceneConfig_;
};

}  // namespace quillaby
