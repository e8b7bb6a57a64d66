#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quillaby {

/// How far a level's building in the city has been rebuilt.
enum class Stage { Ruin = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4 };

/// The name under which a stage is stored and sent.
constexpr std::string_view StageName(Stage stage) {
    constexpr std::array NAMES{"Ruin", "Bronze", "Silver", "Gold", "Platinum"};
    return NAMES.at(static_cast<std::size_t>(stage));
}

/// Nothing for a text that is not exactly a stage's name.
constexpr std::optional<Stage> ParseStage(std::string_view name) {
    for (const Stage stage : {Stage::Ruin, Stage::Bronze, Stage::Silver, Stage::Gold, Stage::Platinum}) {
        if (StageName(stage) == name) return stage;
    }
    return std::nullopt;
}

}  // namespace quillaby
