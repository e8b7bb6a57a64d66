/*
 * Turns the command line into options through CLI11. Help and version requests are answered here
 * and yield nothing, while a bad option leaves as a single exception whose message points to the
 * help.
 */
#include "hosts/desktop/program/Options.h"

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "hosts/desktop/window/SdlWindow.h"

namespace quillaby {
namespace {

// Reading must stop exactly at the end of the text: "1280x720" gives 1280, 'x' and 720 and passes,
// but "1280x720p" leaves a letter behind and is refused. The error thrown here is a ParseError, so
// Parse words it like any other bad option.
Vec2 ParseSize(const std::string& text) {
    constexpr Rect ALLOWED{SdlWindow::SMALLEST, {7680, 4320}};
    std::istringstream reader(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    reader >> width >> cross >> height;
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    if (cross == 'x' && reader.eof() && ALLOWED.Contains(size)) return size;
    throw CLI::ValidationError(fmt::format("--size takes WxH from {}x{} to {}x{}, not '{}'", ALLOWED.min.x,
                                           ALLOWED.min.y, ALLOWED.max.x, ALLOWED.max.y, text));
}

}  // namespace

std::optional<Options> Options::Parse(int count, const char* const* arguments, std::string_view usualScene) {
    Options options{.scene = std::string(usualScene)};
    CLI::App app("Quillaby Chess teaches chess to children of four to nine.", "quillaby");
    app.set_version_flag("--version", "Quillaby Chess " QUILLABY_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size, such as 1280x720")
        ->type_name("WxH");
    app.add_option("--scene", options.scene, "The scene that opens first")->type_name("NAME");
    app.add_flag("--developer", options.developer, "Show the controls and scenes for developers");
    app.add_flag("--verbose", options.verbose, "Print the debug log");
    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it has to be caught first. The exit call prints the
        // requested text.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (try --help)", error.what()));
    }
    return options;
}

}  // namespace quillaby
