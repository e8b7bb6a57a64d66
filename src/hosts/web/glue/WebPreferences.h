/*
 * Keeps the game's preferences in the page's `store` object, with each call passed straight on and
 * nothing cached here.
 */
#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Preferences.h"

namespace quillaby {

class WebPreferences : public Preferences {
public:
    explicit WebPreferences(const Script& page) : store_(page["store"]) {}

    std::optional<std::string> Get(std::string_view key) const override {
        // Whatever isn't a text comes back as nullopt, so a missing key differs from one that
        // holds an empty text.
        return OptionalText(store_.call<Script>("get", std::string(key)));
    }
    void Set(std::string_view key, std::string_view value) override {
        store_.call<void>("set", std::string(key), std::string(value));
    }
    void Delete(std::string_view key) override { store_.call<void>("remove", std::string(key)); }
    void Flush() override { store_.call<void>("flush"); }

private:
    Script store_;
};

}  // namespace quillaby
