#pragma once

#include <string>
#include <string_view>

/// What the build has noted about itself.
namespace quillaby::BuildInfo {

/// Read once per run; empty when the build's manifest does not give one.
const std::string& GetBuildNumber();

/// The quoted value of a key, whatever its letter case, or the empty text.
std::string ExtractKey(std::string_view manifest, std::string_view key);

/// For the development machine: appends the number to a list below the working directory, if that folder exists.
void WriteBuildNumber(std::string_view buildNumber);

}  // namespace quillaby::BuildInfo
