#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/media/AudioClip.h"
#include "runtime/scene/World.h"
#include "ui/sound/Sound.h"

namespace quillaby {

/// The tables of clips, pieces and icons that components choose from. Its template fills them.
class GameAssets : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/GameAssets/GA";

    /// The twelve piece templates of a set, by FEN letter.
    using PieceTheme = std::map<char, Template>;

    /// A lesson's picture, for its listing at rest and under the pointer.
    struct ListingIcon {
        Sprite normal;
        Sprite large;
    };
    using ListingIcons = std::map<std::string, ListingIcon>;
    Template languageButtonTemplate;

    std::map<Sound, AudioClip> audioClips;
    std::map<BackgroundSound, AudioClip> backgroundSounds;

    PieceTheme egypt;
    PieceTheme egyptTorso;
    PieceTheme classic;
    /// By lower-case key, such as "t5_fork1".
    ListingIcons listingIcons;

    static GameAssets& Instance() { return PersistentTemplate<GameAssets>(TEMPLATE); }
};

}  // namespace quillaby
