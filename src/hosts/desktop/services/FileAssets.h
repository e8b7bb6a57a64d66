#pragma once

#include <filesystem>

#include "runtime/host/Assets.h"

namespace quillaby {

/// The assets as files in a folder. Every pack is installed with the game, so nothing is ever downloaded.
class FileAssets : public Assets {
public:
    /// Throws when the folder does not hold the game's assets.
    explicit FileAssets(const std::filesystem::path& folder = ProgramFolder().parent_path() / "assets");

    /// Where the running executable lies.
    static std::filesystem::path ProgramFolder();

    /// Where an asset lies; nothing when there is no such file or the path leads out of the folder.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    std::optional<std::filesystem::path> LocateClip(std::string_view clip) const;
    std::optional<std::filesystem::path> LocateVideo(std::string_view video) const;

    /// Safe on any thread.
    std::optional<std::string> Read(std::string_view path) override;

    bool IsOnDevice(std::string_view clip) override { return LocateClip(clip).has_value(); }
    Pending<bool> Fetch(std::string_view clip, std::string_view /*sha256*/) override {
        return Pending<bool>::Done(IsOnDevice(clip));
    }
    void Release(std::string_view /*clip*/) override {}

private:
    std::filesystem::path folder_;
};

}  // namespace quillaby
