/*
 * Takes the build number out of the manifest among the resources, keeps it for the run, and can
 * append a number to a separate text list. Reading and writing use different files, so a number
 * that is written does not change what GetBuildNumber returns.
 */
#include "core/BuildInfo.h"

#include <cstdio>

#include "runtime/base/Text.h"
#include "runtime/scene/Resources.h"

namespace quillaby::BuildInfo {
namespace {

constexpr std::string_view RESOURCES_PATH = "Assets/Resources";
constexpr std::string_view BUILD_INFO_PATH = "buildInfo/info";
constexpr std::string_view MANIFEST_PATH = "buildInfo/manifest.json";

struct BuildNumber {
    std::string text;

    BuildNumber() {
        const auto manifest = Resources::ReadText(MANIFEST_PATH);
        if (!manifest) Log::Debug("Manifest is null");
        text = ExtractKey(manifest.value_or(""), "buildNumber");
    }
};

}  // namespace

const std::string& GetBuildNumber() {
    return PerRun<BuildNumber>().text;
}

std::string ExtractKey(std::string_view manifest, std::string_view key) {
    const auto pieces = Text::Split(manifest, '"');
    // Splitting {"buildNumber": "42"} at the quotes gives the key at 1, the colon at 2 and the
    // value at 3. The bound asks for one more piece, which proves that the value's closing quote
    // is there; an unquoted number is not found.
    for (std::size_t index = 1; index + 3 < pieces.size(); ++index) {
        if (Text::Lower(pieces[index]) == Text::Lower(key) && Text::Trim(pieces[index + 1]) == ":") {
            return pieces[index + 2];
        }
    }
    return {};
}

void WriteBuildNumber(std::string_view buildNumber) {
    std::FILE* file = std::fopen(fmt::format("{}/{}", RESOURCES_PATH, BUILD_INFO_PATH).c_str(), "a");
    if (!file) return;
    static_cast<void>(std::fputs(fmt::format("{}\n", buildNumber).c_str(), file));
    static_cast<void>(std::fclose(file));
}

}  // namespace quillaby::BuildInfo
