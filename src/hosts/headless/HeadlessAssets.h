#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "runtime/host/Assets.h"

namespace quillaby {

/// The real assets, some of which can be replaced, taken away or made to need a download.
class HeadlessAssets : public Assets {
public:
    /// Built-in files by path; nothing stands for a missing one.
    std::map<std::string, std::optional<std::string>, std::less<>> replaced;

    bool packsInstalled = true;
    bool downloadsSucceed = true;
    std::set<std::string, std::less<>> fetched;

    /// While set, downloads stay under way until this is completed.
    std::optional<Pending<bool>> slowDownloads;

    explicit HeadlessAssets(Assets& files) : files_(files) {}

    std::optional<std::string> Read(std::string_view path) override {
        const auto replacement = replaced.find(path);
        return replacement == replaced.end() ? files_.Read(path) : replacement->second;
    }

    bool IsOnDevice(std::string_view clip) override { return packsInstalled || fetched.contains(clip); }

    Pending<bool> Fetch(std::string_view clip, std::string_view /*sha256*/) override {
        if (slowDownloads) return *slowDownloads;
        const bool succeeds = downloadsSucceed || IsOnDevice(clip);
        if (succeeds) fetched.emplace(clip);
        return Pending<bool>::Done(succeeds);
    }

    void Release(std::string_view clip) override { fetched.erase(std::string(clip)); }

private:
    Assets& files_;
};

}  // namespace quillaby
