#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace quillaby {

/// Hears the keys for which it is registered with `EventManager`.
class Subscriber {
public:
    /// Only tells publishers apart.
    using Sender = const void*;
    using Arguments = const std::vector<std::variant<bool, float>>&;

    virtual ~Subscriber() = default;

    virtual void Accept(Sender sender, std::string_view key, Arguments args) = 0;
};

}  // namespace quillaby
