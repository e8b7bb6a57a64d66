/// Writes a screenshot of every scene, menu page and overlay, in every language, at the screen shapes of tablets and
/// phones, each reached by taps from an empty store.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Tour.h"

namespace {

// The names are also the values that --shape accepts, and they identify the screen in a failure
// message.
constexpr std::array<quillaby::Tour::Screen, 3> SCREENS{
    {{"4x3", {1024, 768}}, {"16x9", {1280, 720}}, {"20x9", {1600, 720}}}};
constexpr std::array LANGUAGES{"en", "he", "ar", "ru", "uk"};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes screenshots of the whole game into a folder for each language and screen shape.");
    std::filesystem::path folder;
    // Both lists start out full, so leaving an option out selects everything: five languages at
    // three shapes make 15 tours. IsMember keeps its own copy of the list, so parsing can
    // overwrite the vector without changing what is accepted.
    std::vector<std::string> languages(LANGUAGES.begin(), LANGUAGES.end());
    std::vector<std::string> shapes;
    shapes.reserve(SCREENS.size());
    for (const quillaby::Tour::Screen& screen : SCREENS) shapes.emplace_back(screen.name);
    app.add_option("folder", folder, "Where the folders go")->required();
    app.add_option("--language", languages, "Only these languages")->check(CLI::IsMember(languages));
    app.add_option("--shape", shapes, "Only these screen shapes")->check(CLI::IsMember(shapes));
    CLI11_PARSE(app, argc, argv);

    int status = EXIT_SUCCESS;
    for (const std::string& language : languages) {
        for (const quillaby::Tour::Screen& screen : SCREENS) {
            // Walking SCREENS rather than the chosen shapes keeps the table's order and takes a
            // shape named twice only once.
            if (std::find(shapes.begin(), shapes.end(), screen.name) == shapes.end()) continue;
            // Catching inside both loops means that a failed tour costs only its own language and
            // shape; the rest still run, and the exit status stays a failure.
            try {
                quillaby::Tour(folder, language, screen).Take();
            } catch (const std::exception& fault) {
                fmt::print(stderr, "tour: {} at {}: {}\n", language, screen.name, fault.what());
                status = EXIT_FAILURE;
            }
        }
    }
    const auto files = std::filesystem::recursive_directory_iterator(folder);
    // The walk also yields the folders themselves, which must not be counted.
    const auto shots = std::count_if(begin(files), end(files), [](const auto& file) { return file.is_regular_file(); });
    fmt::print("tour: {} screenshots in {}\n", shots, folder.string());
    return status;
}
