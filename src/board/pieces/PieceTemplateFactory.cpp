/*
 * Chooses pieces and icons from GameAssets. The theme's name is read from the settings at each
 * call and nothing is kept here, so a changed setting takes effect with the next lookup.
 */
#include "board/pieces/PieceTemplateFactory.h"

#include <string>

#include "app/Game.h"
#include "runtime/base/Log.h"
#include "runtime/base/Text.h"
#include "ui/themes/LayerThemeManagers.h"

namespace quillaby {

const GameAssets::PieceTheme& PieceTemplateFactory::GetTheme() const {
    const GameAssets& assets = GameAssets::Instance();
    const std::string& name = Game::Instance().GetGameData().ThemeSettings.Pieces;
    if (name == PiecesThemeManager::THEME_CLASSIC1) return assets.classic;
    if (name == PiecesThemeManager::THEME_EGYPT_TORSO) return assets.egyptTorso;
    // An unknown name is logged and then treated as the Egypt set, so the caller gets a usable
    // reference either way.
    if (name != PiecesThemeManager::THEME_EGYPT_1) Log::Error("Failed to find theme: {}", name);
    return assets.egypt;
}

const Template* PieceTemplateFactory::GetTemplate(std::string_view tag) const {
    const GameAssets::PieceTheme& theme = GetTheme();
    // The size comes first, since front() needs a character: "" and "wK" both end in the error.
    if (tag.size() == 1 && theme.contains(tag.front())) return &theme.at(tag.front());
    Log::Error("No template is defined for the piece \"{}\"", tag);
    return nullptr;
}

std::optional<GameAssets::ListingIcon> PieceTemplateFactory::GetListingIcon(std::string_view name) const {
    const GameAssets::ListingIcons& icons = GameAssets::Instance().listingIcons;
    if (const auto found = icons.find(Text::Lower(name)); found != icons.end()) return found->second;
    Log::Warning("No icon found for: {}", name);
    return std::nullopt;
}

}  // namespace quillaby
