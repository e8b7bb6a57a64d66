/*
 * Finds and reads assets below one folder. Clips, videos and plain reads all go through the same
 * path check, and two essential files are looked up at the start, so that a broken installation
 * fails at once.
 */
#include "hosts/desktop/services/FileAssets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace quillaby {

FileAssets::FileAssets(const std::filesystem::path& folder) : folder_(folder) {
    for (const char* essential : {"art/manifest.json", "lang/English.txt"}) {
        if (!Locate(essential)) {
            throw std::runtime_error(
                fmt::format("the game's assets are missing: there is no {} in {}", essential, folder.string()));
        }
    }
}

std::filesystem::path FileAssets::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::filesystem::path> FileAssets::Locate(std::string_view path) const {
    const std::filesystem::path relative(path);
    // Joining an absolute path would replace the folder altogether. A ".." is refused wherever it
    // stands as a whole component, even if the path would end inside, while a name such as "a..b"
    // passes.
    const bool leadsOutside =
        relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (leadsOutside || path.find('\0') != std::string_view::npos) return std::nullopt;

    // With an error code, a missing or unreachable file yields nothing instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder_ / relative, error)) return std::nullopt;
    return folder_ / relative;
}

std::optional<std::filesystem::path> FileAssets::LocateClip(std::string_view clip) const {
    return Locate(fmt::format("sound/{}.ogg", clip));
}

std::optional<std::filesystem::path> FileAssets::LocateVideo(std::string_view video) const {
    return Locate(fmt::format("sound/{}.webm", video));
}

std::optional<std::string> FileAssets::Read(std::string_view path) {
    const auto location = Locate(path);
    if (!location) return std::nullopt;
    const std::ifstream file(*location, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace quillaby
