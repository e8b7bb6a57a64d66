/*
 * Looks up scenes and templates in the two maps and reads text files through the current host's
 * assets. A failed look-up throws with the requested name in its message, so it ends at the call
 * that asked.
 */
#include "runtime/scene/Resources.h"

#include <stdexcept>

#include "runtime/host/Host.h"

namespace quillaby {

const Template& Resources::GetScene(std::string_view name) const {
    const auto scene = scenes_.find(name);
    if (scene == scenes_.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return scene->second;
}

const Template& Resources::GetTemplate(std::string_view path) const {
    const auto entry = templates_.find(path);
    if (entry == templates_.end()) throw std::invalid_argument(fmt::format("There is no template \"{}\"", path));
    return entry->second;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    return Host::Current().assets.Read(path);
}

std::string Resources::RequireText(std::string_view path) {
    auto text = ReadText(path);
    // An empty file passes, since only an absent optional counts as missing.
    if (!text) throw std::runtime_error(fmt::format("The game's file \"{}\" is missing", path));
    return std::move(*text);
}

}  // namespace quillaby
