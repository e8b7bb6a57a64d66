#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/host/Pending.h"

namespace quillaby {

/// The files that come with the game. A path such as "lang/English.txt" never leads outside their folder.
class Assets {
public:
    virtual ~Assets() = default;

    /// The bytes of a built-in file, or nothing when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) = 0;

    /// Whether a clip of an asset pack can be played without a download.
    virtual bool IsOnDevice(std::string_view clip) = 0;

    /// Makes a clip of an asset pack playable. A download that does not have this hexadecimal digest fails.
    virtual Pending<bool> Fetch(std::string_view clip, std::string_view sha256) = 0;

    /// Gives back whatever memory a fetched clip takes.
    virtual void Release(std::string_view clip) = 0;
};

}  // namespace quillaby
