#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/host/Preferences.h"

namespace quillaby {

/// Keeps apart what has been flushed from what has only been set, so that a crash can be played.
class MemoryPreferences : public Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// What the next launch finds.
    Values stored;

    void Reopen() { values_ = stored; }

    std::optional<std::string> Get(std::string_view key) const override {
        const auto value = values_.find(key);
        return value == values_.end() ? std::nullopt : std::optional(value->second);
    }
    void Set(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }
    void Delete(std::string_view key) override { values_.erase(std::string(key)); }
    void Flush() override { stored = values_; }

private:
    Values values_;
};

}  // namespace quillaby
