#pragma once

#include <optional>
#include <string_view>

#include "runtime/base/PerRun.h"
#include "runtime/scene/SceneObject.h"
#include "ui/GameAssets.h"

namespace quillaby {

/// Hands out the pieces of the set that the settings name at the moment, and the lessons' icons.
class PieceTemplateFactory {
public:
    static PieceTemplateFactory& Instance() { return PerRun<PieceTemplateFactory>(); }

    const GameAssets::PieceTheme& GetTheme() const;
    const GameAssets::PieceTheme& GetCurrentTheme() const { return GetTheme(); }

    /// A picture with the tag and a collider of one square. Null, with an error, for any text but a FEN letter.
    const Template* GetTemplate(std::string_view tag) const;

    /// By a key such as "t5_fork1", in any case. None, with a warning, for an unknown one.
    std::optional<GameAssets::ListingIcon> GetListingIcon(std::string_view name) const;
};

}  // namespace quillaby
