/*
 * Fills the shared tables of sounds, piece sets and icons, and sets up the music player.
 * DescribeCatalogues registers one builder for each of the two templates, and the builders do the
 * filling when they are run on a root object.
 */
#include "scenes/shared/Catalogues.h"

#include "runtime/scene/Resources.h"
#include "scenes/board/PieceSets.h"
#include "scenes/levels/Lessons.h"
#include "scenes/startup/LanguageButton.h"
#include "ui/GameAssets.h"
#include "ui/sound/BackGroundMusicPlayer.h"

namespace quillaby {
namespace {

/// Every id but the first, which is silence, has the clip of its name.
template <class Id, class Names>
std::map<Id, AudioClip> ClipsByName(std::string_view folder, const Names& names) {
    std::map<Id, AudioClip> clips;
    for (std::size_t id = 1; id < names.size(); ++id) {
        // The position in the list is cast to the id, so names and enum values must keep the same
        // order. A name "Tap" at index 3 in the folder "Effects" gives id 3 the clip
        // "Sounds/Effects/Tap". A list with no more than the silent entry yields an empty map.
        clips[static_cast<Id>(id)] = fmt::format("Sounds/{}/{}", folder, names[id]);
    }
    return clips;
}

void BuildGameAssets(SceneObject& root) {
    auto& assets = root.Add<GameAssets>();
    assets.languageButtonTemplate = BuildLanguageButton;
    assets.audioClips = ClipsByName<Sound>("Effects", SOUND_NAMES);
    assets.backgroundSounds = ClipsByName<BackgroundSound>("Background", BACKGROUND_SOUND_NAMES);
    AddPieceSets(assets);
    assets.listingIcons = AllListingIcons();
}

void BuildMusicPlayer(SceneObject& root) {
    root.Add<NextTrackScheduler>().Delay = 5;
    root.Add<BackGroundMusicPlayer>().clips = {"Sounds/backgroundMusic/RiverMorning", "Sounds/backgroundMusic/Caravan",
                                               "Sounds/backgroundMusic/StarlitDunes"};
}

}  // namespace

void DescribeCatalogues(Resources& resources) {
    resources.AddTemplate(GameAssets::TEMPLATE, BuildGameAssets);
    resources.AddTemplate(BackGroundMusicPlayer::TEMPLATE, BuildMusicPlayer);
}

}  // namespace quillaby
