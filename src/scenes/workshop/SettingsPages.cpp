/*
 * Fills the three pages of the settings menu with rows, bands and cards. The Fill functions place
 * things at fixed heights and leave most lines to helpers, which make the objects and tie them to
 * a script or to a Settings function. Sliders are handed back and stored in the Settings object
 * passed in, while tracks, resolutions and most theme panels call static Settings functions. Where
 * a group is mirrored for right-to-left, that comes last, once its children are in place.
 */
#include "scenes/workshop/SettingsPages.h"

#include <array>

#include "app/Game.h"
#include "menus/settings/AdvancedSettingsScript.h"
#include "menus/settings/PiecesScript.h"
#include "menus/settings/SettingsDisplays.h"
#include "menus/settings/SoundBtnScript.h"
#include "runtime/base/Text.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/PageParts.h"
#include "scenes/startup/LanguageButton.h"
#include "ui/sound/BackGroundMusicPlayer.h"
#include "ui/sound/SceneSounds.h"

namespace quillaby {
namespace {

constexpr float LONGEST_REPLY_SECONDS = 3;

/// The place of one among several things in a centred row.
float PlaceInRow(std::size_t index, std::size_t count, float pitch) {
    // Offsets are counted from the middle of the row: three things at a pitch of 2.1 land at -2.1,
    // 0 and 2.1, two at -1.05 and 1.05. Halving in float keeps the half step for an even count.
    // The count must be at least 1, since count - 1 is unsigned; the callers ask only from inside
    // a loop over the row.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

void AddLanguageRow(SceneObject& page, float y) {
    SceneObject& row = page.Child("Languages").At({0, y});
    for (std::size_t index = 0; index < SUPPORTED_LANGUAGES.size(); ++index) {
        AddLanguageButton(row, SUPPORTED_LANGUAGES[index], {PlaceInRow(index, SUPPORTED_LANGUAGES.size(), 2.1F), 0});
    }
}

/// A switch named after the key, its caption, and a slider.
SliderScript& AddVolumeLine(SceneObject& volumes, SoundType type, const std::string& key, float y) {
    volumes.Child("Band").At({0, y}).Picture("ui/menu/row").Scaled({0.95F, 1.15F});
    // One key gives all the names of a line: SOUND names the button and the caption, its lower
    // case sound picks the symbol, and the slider becomes SOUND_VOLUME.
    SceneObject& button = AddRoundButton(volumes, key, Text::Lower(key), {-4.6F, y}, {}).Object().Scaled(0.92F);
    auto& soundSwitch = button.Add<SoundBtnScript>();
    soundSwitch.SoundType = type;
    soundSwitch.disabled = button.Child("Off").Picture("ui/button/off").Hidden();
    AddCaption(volumes, key, {-1.95F, y}, 3.8F);
    return AddSlider(volumes, key + "_VOLUME", {2.6F, y});
}

void AddTrackRow(SceneObject& page, float y) {
    // The order matters: a track's place in this list is the number given to ChangeMusic and to
    // IsPlaying.
    constexpr std::array TRACKS{"TRACK_RIVER_MORNING", "TRACK_CARAVAN", "TRACK_STARLIT_DUNES"};
    SceneObject& row = page.Child("Tracks").At({0, y}).Scaled(0.9F);
    for (std::size_t index = 0; index < TRACKS.size(); ++index) {
        // The number is captured by value below, as the button is pressed long after the loop has
        // ended.
        const int track = static_cast<int>(index);
        const Vec2 position{PlaceInRow(index, TRACKS.size(), 3.93F), 0};
        auto& button = AddSymbolButton(row, TRACKS[index], "plain_medium", "music", position,
                                       [track] { Settings::ChangeMusic(track); });
        SceneObject& marker = button.Object().GetChild("Symbol").Child("Marker").Picture("ui/button/ok").Scaled(0.85F);
        // The marker is given a question and not an answer, because the playing track can change
        // after the row is built.
        button.Object().Add<ChoiceMarker>(marker,
                                          [track] { return BackGroundMusicPlayer::Instance().IsPlaying(track); });
    }
    MirrorForRightToLeft(row);
}

// One choice in a theme panel. The theme is both the name of the card's object and the value
// handed to the binding; the picture is a name under board/theme.
struct ThemeCard {
    const char* theme;
    const char* picture;
    const char* captionKey;
};

/// Ties a card's object and its marker to a theme.
using CardBinding = std::function<void(SceneObject& card, SceneObject& marker, const std::string& theme)>;

void BindPieces(SceneObject& card, SceneObject& marker, const std::string& theme) {
    auto& pieces = card.Add<PiecesScript>();
    pieces.Pieces = theme;
    pieces.active = marker;
}

// Makes a binding for a theme that is a plain string in ThemeSettings, so one function serves
// squares, frame and background. The member pointer says which string to compare, and change is
// called on a press.
CardBinding BindLayer(std::string ThemeSettings::*setting, void (*change)(const std::string&)) {
    return [setting, change](SceneObject& card, SceneObject& marker, const std::string& theme) {
        // The theme is copied into both lambdas, because the reference points to a temporary
        // string that is gone once the binding returns. The card must already have its
        // ButtonWithShadow, which AddThemePanel adds before it calls the binding.
        card.Get<ButtonWithShadow>().onClick = [change, theme] { change(theme); };
        card.Add<ChoiceMarker>(
            marker, [setting, theme] { return Game::Instance().GetGameData().ThemeSettings.*setting == theme; });
    };
}

/// A heading over a row of cards, each named after its theme, whose captions it adds to the others.
void AddThemePanel(SceneObject& panels, const std::string& key, Vec2 position, const std::vector<ThemeCard>& cards,
                   const CardBinding& bind, std::vector<Ref<Label>>& captions) {
    // Three cards stand at -1.68, 0 and 1.68, two at -1.05 and 1.05.
    const float pitch = cards.size() > 2 ? 1.68F : 2.1F;
    SceneObject& panel = panels.Child(key).At(position);
    panel.Child("Back").Picture("ui/menu/panel").Scaled({1.02F, 0.93F});
    AddText(panel, key, {0, 1.1F}, {.size = 0.46F, .box = {4.6F, 0}});
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const ThemeCard& look = cards[index];
        const float x = PlaceInRow(index, cards.size(), pitch);
        SceneObject& card = panel.Child(look.theme).At({x, -0.1F}).Scaled(1.08F);
        card.Picture(fmt::format("board/theme/{}", look.picture)).Tappable().Add<ButtonSounds>();
        card.Add<ButtonWithShadow>().onMouseOverScale = 1.05F;
        bind(card, card.Child("Marker").Picture("board/theme/selected").Hidden(), look.theme);
        // Captions are 0.15 narrower than the pitch, 1.53 or 1.95, so neighbours keep a gap.
        const TextStyle style{.size = 0.3F, .box = {pitch - 0.15F, 0}};
        captions.emplace_back(AddText(panel, look.captionKey, {x, -1.17F}, style).Object().Get<Label>());
    }
    MirrorForRightToLeft(panel);
}

/// A band across the page with a symbol and a caption, for a control on its far half.
SceneObject& AddSettingBand(SceneObject& page, const std::string& key, std::string_view symbol, float y) {
    // The names of the children matter to other functions: AddPlayOption looks up Band, and
    // FillOptionsPage looks up Text. Mirroring is left to the caller, which has still to add its
    // control.
    SceneObject& band = page.Child(key).At({0, y});
    band.Child("Band").Picture("ui/menu/row").Scaled({0.95F, 1.25F});
    AddSymbol(band, symbol, {-4.6F, 0});
    AddCaption(band, key, {-1.95F, 0}, 4.2F);
    return band;
}

SliderScript& AddReplySpeed(SceneObject& page, float y) {
    SceneObject& band = AddSettingBand(page, "REPLY_SPEED", "speed", y);
    SliderScript& slider = AddSlider(band, "ReplySpeed", {2.7F, 0}, LONGEST_REPLY_SECONDS);
    MirrorForRightToLeft(band);
    return slider;
}

/// A press anywhere on the band ticks its box.
CheckboxScript& AddPlayOption(SceneObject& page, const std::string& key, std::string_view symbol, float y) {
    SceneObject& band = AddSettingBand(page, key, symbol, y);
    CheckboxScript& checkbox = AddCheckbox(band, "Box", {4.6F, 0});
    TickOnPress(band.GetChild("Band").Tappable(), checkbox);
    MirrorForRightToLeft(band);
    return checkbox;
}

void AddResolutions(SceneObject& page, float y) {
    SceneObject& band = AddSettingBand(page, "RESOLUTION", "screen", y);
    band.Add<ShowOnMobileOnly>();
    const auto addChoice = [&band](const char* shape, float x) {
        // The shape is a string literal, so the pointer kept for the press stays valid; it is both
        // the button's key and the value for ChangeResolution.
        auto& button =
            AddWideButton(band, shape, "plain_short", {x, 0}, [shape] { Settings::ChangeResolution(shape); });
        button.Object().Scaled(0.85F);
    };
    addChoice("4:3", 1.7F);
    addChoice("16:9", 3.95F);
    MirrorForRightToLeft(band);
}

}  // namespace

void FillSoundPage(SceneObject& page, Settings& settings) {
    AddLanguageRow(page, 2.5F);
    SceneObject& volumes = page.Child("Volumes");
    settings.soundSlider = AddVolumeLine(volumes, SoundType::Sound, "SOUND", 0.85F);
    settings.ambientSlider = AddVolumeLine(volumes, SoundType::Ambient, "AMBIENT", -0.25F);
    settings.musicSlider = AddVolumeLine(volumes, SoundType::Music, "MUSIC", -1.35F);
    MirrorForRightToLeft(volumes);
    AddTrackRow(page, -2.5F);
}

void FillThemePage(SceneObject& page) {
    SceneObject& panels = page.Child("Panels").At({0, 0.22F});
    // Gathers nine captions from four panels. It is moved away at the end, so a new panel has to
    // be added before that.
    std::vector<Ref<Label>> captions;
    AddThemePanel(panels, "PIECES", {-2.8F, 1.65F},
                  {{PiecesThemeManager::THEME_CLASSIC1, "pieces_classic", "PIECES_CLASSIC"},
                   {PiecesThemeManager::THEME_EGYPT_1, "pieces_egypt", "PIECES_EGYPT"},
                   {PiecesThemeManager::THEME_EGYPT_TORSO, "pieces_torso", "PIECES_EGYPT_TORSO"}},
                  BindPieces, captions);
    AddThemePanel(panels, "SQUARES", {2.8F, 1.65F},
                  {{SquaresThemeManager::THEME_LIGHT, "squares_light", "SQUARES_LIGHT"},
                   {SquaresThemeManager::THEME_DARK, "squares_dark", "SQUARES_DARK"}},
                  BindLayer(&ThemeSettings::Squares, Settings::ChangeSquares), captions);
    AddThemePanel(panels, "BOARD_FRAME", {-2.8F, -1.65F},
                  {{BoardFrameThemeManager::THEME_WOODEN, "frame_wooden", "FRAME_WOODEN"},
                   {BoardFrameThemeManager::THEME_METAL, "frame_metal", "FRAME_METAL"}},
                  BindLayer(&ThemeSettings::Frame, Settings::ChangeBoardFrame), captions);
    AddThemePanel(panels, "BACKGROUND", {2.8F, -1.65F},
                  {{BackgoundThemeManager::THEME_COLUMNS, "background_columns", "BACKGROUND_COLUMNS"},
                   {BackgoundThemeManager::THEME_ARCHS, "background_archs", "BACKGROUND_ARCHES"}},
                  BindLayer(&ThemeSettings::Background, Settings::ChangeBackground), captions);
    // A long name shrinks to the width of its card, and all the others with it.
    ShareOneSize(panels, std::move(captions));
    MirrorForRightToLeft(panels);
}

void FillOptionsPage(SceneObject& page, Settings& settings) {
    // The five bands stand 1.05 apart, from 2.9 down to -1.3.
    settings.replySpeedSlider = AddReplySpeed(page, 2.9F);
    auto& options = page.Add<AdvancedSettingsScript>();
    options.showUnsolved = AddPlayOption(page, "SHOW_NEXT_UNSOLVED", "skip", 1.85F);
    options.showFeedback = AddPlayOption(page, "SHOW_SUCCESS_DIALOG", "star", 0.8F);
    options.autoShowHint = AddPlayOption(page, "SHOW_HINT", "hint", -0.25F);
    AddResolutions(page, -1.3F);
    // A caption too long for its band shrinks, and the others with it.
    std::vector<Ref<Label>> captions;
    // These are the keys that the bands above were made with. A renamed band must be renamed here
    // too, and a new one joins the shared size only when listed.
    for (const char* band : {"REPLY_SPEED", "SHOW_NEXT_UNSOLVED", "SHOW_SUCCESS_DIALOG", "SHOW_HINT", "RESOLUTION"}) {
        captions.emplace_back(page.GetChild(band).GetChild("Text").Get<Label>());
    }
    ShareOneSize(page, std::move(captions));

    SceneObject& undo = page.Child("Undo").At({0, -2.47F}).Scaled(0.88F);
    AddSymbolButton(undo, "RELOAD_SETTINGS", "blue_long", "reload", {-3.05F, 0}, Settings::LoadGameData);
    AddSymbolButton(undo, "RESET_SETTINGS", "red_long", "reset", {3.05F, 0}, Settings::ClearSettings);
    MirrorForRightToLeft(undo);

    page.Add<VersionScript>().label =
        AddText(page, "", {4.5F, -3.85F}, {.size = 0.28F, .weight = FontWeight::Regular, .box = {1.9F, 0}});
}

}  // namespace quillaby
