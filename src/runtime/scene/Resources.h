#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/PerRun.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The scenes by name, and the templates and text files by path. Sprites and clips find themselves.
class Resources {
public:
    static Resources& Instance() { return PerRun<Resources>(); }

    /// A later one takes the place of an earlier one.
    void AddScene(std::string name, Template build) { scenes_[std::move(name)] = std::move(build); }
    void AddTemplate(std::string path, Template build) { templates_[std::move(path)] = std::move(build); }

    /// These two throw for what was never added.
    const Template& GetScene(std::string_view name) const;
    const Template& GetTemplate(std::string_view path) const;

    bool HasScene(std::string_view name) const { return scenes_.contains(name); }
    bool HasTemplate(std::string_view path) const { return templates_.contains(path); }

    /// A built-in file such as "lang/English.txt", or nothing.
    static std::optional<std::string> ReadText(std::string_view path);

    /// The same for a file without which the game cannot run. Throws when it is missing.
    static std::string RequireText(std::string_view path);

private:
    std::map<std::string, Template, std::less<>> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace quillaby
