#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/Geometry.h"

namespace quillaby {

/// What the command line asks for.
struct Options {
    std::optional<Vec2> size;
    std::string scene;
    bool developer = false;
    bool verbose = false;

    /// Nothing when the command line asked for the help or the version, and got it. Throws on a bad option.
    static std::optional<Options> Parse(int count, const char* const* arguments, std::string_view usualScene);
};

}  // namespace quillaby
