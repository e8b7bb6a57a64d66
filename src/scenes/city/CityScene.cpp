#include "scenes/city/CityScene.h"

#include "app/SceneChanger.h"
#include "city/NextLevelHinter.h"
#include "city/StartMusicPlayer.h"
#include "core/EventManager.h"
#include "core/PlatformUtils.h"
#include "runtime/animation/Animator.h"
#include "runtime/scene/Resources.h"
#include "scenes/city/Town.h"
#include "scenes/developer/DeveloperScene.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/Navigation.h"
#include "scenes/narrator/Help.h"
#include "ui/blink/Blinker.h"

namespace quillaby {
namespace {

/// The next building blinks under a hopping arrow, and a hand points at it when the narrators have had their say.
void AddNextLevelHint(SceneObject& scene) {
    SceneObject& hint = scene.Child("NextLevel");
    hint.Add<Blinker>().rythm = {{0.7F, 0.5F}};
    hint.Add<NextLevelHinter>();
    SceneObject& arrow = hint.Child("Arrow").Picture("city/next").InLayer(Layer::Effects, 2);
    arrow.Add<Animator>(
        AnimationClip(0.8F).Looping().Move(arrow, {{0, {}}, {0.4F, {0, 0.28F}, Ease::Out}, {0.8F, {}, Ease::In}}));
    AddHintPointer(hint, EventManager::HELPER_CLOSED, {0.4F, -1})
        .Rotated(40)
        .GetChild("Pointer")
        .InLayer(Layer::Controls);
}

void BuildCity(SceneObject& scene) {
    AddLandscape(scene);
    AddSideDecorations(scene);
    // Last to first, so that the arena and the lighthouse are listening when another building's purchase raises them.
    for (auto plot = Plots().rbegin(); plot != Plots().rend(); ++plot) plot->addAction(AddBuilding(scene, *plot));
    AddNextLevelHint(scene);

    AddSceneSounds(scene, Sound::None, BackgroundSound::Main);
    scene.Child("Music").Add<StartMusicPlayer>();
    AddHelpRunner(scene, "CITY");

    PinToCorner(AddHelpButton(scene, {}).Object(), Corner::TopLeft);
    if (PlatformUtils::IsDeveloper()) {
        const auto open = [] { SceneChanger::LoadScene(DEVELOPER_SCENE); };
        PinToCorner(AddRoundButton(scene, "Developer", "options", {}, open).Object(), Corner::TopLeft, 1);
    }
}

}  // namespace

void DescribeCity(Resources& resources) {
    resources.AddScene("Main", BuildCity);
}

}  // namespace quillaby
