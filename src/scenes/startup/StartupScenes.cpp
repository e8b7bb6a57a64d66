/*
 * Builds the opening screen and the scene that has just a film. Both start with covering scenery
 * and share AddIntroFilm and AddSkipFilmButton, but they differ in the script that steers them and
 * in the skip action. On the opening screen, StartScreenScript receives the logo, the language
 * bar, the film and a skip button that is hidden at first.
 */
#include "scenes/startup/StartupScenes.h"

#include "app/Localized.h"
#include "menus/startup/StartScreenScript.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {
namespace {

/// These scenes lie in front of the purse and the other buttons that last for the run, and keep the pointer from them.
void AddCoveringScenery(SceneObject& scene, Sprite picture) {
    scene.InLayer(Layer::Tutorial);
    AddScenery(scene, picture).InLayer(Layer::Tutorial).Tappable();
}

VideoPlayerScript& AddIntroFilm(SceneObject& scene) {
    // Within the Tutorial layer the surround has order 3, the film 4 and the skip button 5, so the
    // button stays in front of the film. Keep these three in step.
    SceneObject& film = scene.Child("Film").InLayer(Layer::Tutorial, 4);
    film.Add<VideoPlayer>();
    auto& script = film.Add<VideoPlayerScript>();
    script.clipReference = "Video/Intro";
    script.surround = film.Child("Surround").Picture("backdrop/film").InLayer(Layer::Tutorial, 3).Hidden();
    return script;
}

SceneObject& AddSkipFilmButton(SceneObject& scene, Action skip) {
    SceneObject& button = AddRoundButton(scene, "Skip", "skip", {}, std::move(skip)).Object().Scaled(1.15F);
    return PinToScreen(button.InLayer(Layer::Tutorial, 5), {1, 0}, {-0.95F, 0.85F});
}

/// A hand points at the device's language, for a child who cannot read the buttons.
void AddLanguageBar(StartScreenScript& screen) {
    SceneObject& bar = screen.Object().Child("Languages").At({0, -3.3F});
    screen.languageBar = bar;
    // No button is made here: the loop records the languages and steps x along the row to find
    // where the hand belongs. The third language is at FIRST_BUTTON_X + 2 * BUTTON_SPACING. If the
    // current language is not among the supported ones, no hand appears.
    for (float x = StartScreenScript::FIRST_BUTTON_X; const Lang& language : SUPPORTED_LANGUAGES) {
        screen.languages.push_back({std::string(language.Value), std::string(language.Name)});
        if (language.Language == Localized::Instance().getCurrentLanguage()) {
            AddPointingHand(bar, {x + 0.55F, -0.65F}).InLayer(Layer::Tutorial, 2).Rotated(45).Scaled(0.7F);
        }
        x += StartScreenScript::BUTTON_SPACING;
    }
    AddText(bar, "CHOOSE_LANGUAGE", {0, 1.27F},
            {.size = 0.55F, .box = {7, 0.8F}, .outline = 0.13F, .outlineColor = Palette::TEXT}, Palette::WHITE);
}

void BuildStartupScreen(SceneObject& scene) {
    AddCoveringScenery(scene, "backdrop/startup");
    AddTwinkles(scene, {0, 2}, {12, 5}, 0.4F);

    SceneObject& root = scene.Child("StartScreen");
    auto& screen = root.Add<StartScreenScript>();
    screen.Logo = root.Child("Logo").At({0, 1.3F}).Picture("logo/emblem").Get<SpriteRenderer>();
    AddLanguageBar(screen);
    screen.videoPlayerScript = AddIntroFilm(scene);
    screen.SkipBtn = AddSkipFilmButton(scene, StartScreenScript::Skip).Hidden();

    // Any change of language while this is subscribed plays the sound, whichever control caused
    // it.
    Localized::Instance().LanguageChanged.Subscribe(root, [] { SoundManager::Play(Sound::TempleEnter); });
}

void BuildVideoScene(SceneObject& scene) {
    AddCoveringScenery(scene, "backdrop/film");
    // The scene's script goes on the film's own object, beside the player.
    AddIntroFilm(scene).Object().Add<VideoSceneScript>();
    // Unlike on the opening screen, the button is left visible from the start.
    AddSkipFilmButton(scene, VideoSceneScript::Skip);
}

}  // namespace

void DescribeStartup(Resources& resources) {
    resources.AddScene("StartupScreen", BuildStartupScreen);
    resources.AddScene("Video", BuildVideoScene);
}

}  // namespace quillaby
