#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Assets.h"

namespace quillaby {

/// The texts, which have all arrived before the game starts, and the clips, which are downloaded when it asks.
class WebAssets : public Assets {
public:
    explicit WebAssets(const Script& page) : texts_(page["texts"]), clips_(page["clips"]) {}

    std::optional<std::string> Read(std::string_view path) override { return OptionalText(texts_[std::string(path)]); }

    bool IsOnDevice(std::string_view clip) override { return clips_.call<bool>("holds", std::string(clip)); }

    Pending<bool> Fetch(std::string_view clip, std::string_view sha256) override {
        Pending<bool> fetched;
        Then(clips_.call<Script>("fetchChecked", std::string(clip), std::string(sha256)),
             [fetched](const Script& succeeded) { fetched.Complete(succeeded.as<bool>()); });
        return fetched;
    }

    void Release(std::string_view clip) override { clips_.call<void>("release", std::string(clip)); }

private:
    Script texts_;
    Script clips_;
};

}  // namespace quillaby
