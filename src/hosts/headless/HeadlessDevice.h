/*
 * Stands in for the machine and the window in memory: what the game asks for lands in public
 * fields, and whoever runs it sets other fields to decide what the game is told. Nothing here
 * changes by itself, neither the clock nor the window's size or focus.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/host/Device.h"
#include "runtime/host/Window.h"

namespace quillaby {

/// A machine whose clock moves only when it is told to, and that notes what the game asks of it.
class HeadlessDevice : public Device {
public:
    struct Line {
        LogLevel level = LogLevel::Debug;
        std::string text;
    };

    DeviceInfo info{.systemLanguage = "en"};
    std::map<std::string, std::string, std::less<>> settings;
    double unixSeconds = 1'800'000'000;

    std::vector<Line> log;
    std::vector<std::string> openedAddresses;

    const DeviceInfo& Info() const override { return info; }
    // What is below a millisecond is cut off: 12.3456 seconds give 12345.
    std::int64_t UnixMilliseconds() const override { return static_cast<std::int64_t>(unixSeconds * 1000); }
    void WriteLog(LogLevel level, std::string_view line) override { log.push_back({level, std::string(line)}); }
    void OpenAddress(std::string_view address) override { openedAddresses.emplace_back(address); }

    // A name that was never put into settings gives nullopt, which differs from one set to an
    // empty text.
    std::optional<std::string> Setting(std::string_view name) const override {
        const auto setting = settings.find(name);
        return setting == settings.end() ? std::nullopt : std::optional(setting->second);
    }
};

class HeadlessWindow : public Window {
public:
    Vec2 size{1280, 720};
    bool fullScreen = false;
    bool focus = true;

    std::string cursor;
    std::string clipboard;
    std::optional<TextEntry> textEntry;

    Vec2 Size() const override { return size; }
    bool IsFullScreen() const override { return fullScreen; }
    bool HasFocus() const override { return focus; }
    // Only the path is kept, and a null picture leaves the empty text.
    void SetCursor(const SpriteInfo* picture) override { cursor = picture ? picture->path : ""; }
    void SetTextEntry(const std::optional<TextEntry>& entry) override { textEntry = entry; }
    void SetClipboard(std::string_view text) override { clipboard = text; }

    void SetResolution(int width, int height, bool wholeScreen) override {
        // The size holds at once, in full screen too, with no display mode to find and no event to
        // wait for.
        size = {static_cast<float>(width), static_cast<float>(height)};
        fullScreen = wholeScreen;
    }
};

}  // namespace quillaby
