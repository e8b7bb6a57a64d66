#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillaby {

/// Texts under keys, kept from one launch to the next.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;

    /// Stores every change since the last flush, all or none. When that fails the host says so, keeps the changes in
    /// memory and tries again with the next flush.
    virtual void Flush() = 0;
};

}  // namespace quillaby
