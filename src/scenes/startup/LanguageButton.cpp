/*
 * Builds a language button in two steps: BuildLanguageButton makes the neutral template, and
 * AddLanguageButton runs it on a new child and then fills in the language. The language's Value
 * names the object and its picture, while its Name goes to the script.
 */
#include "scenes/startup/LanguageButton.h"

#include "menus/startup/LanguageScript.h"
#include "ui/sound/SceneSounds.h"
#include "ui/widgets/ButtonWithShadow.h"

namespace quillaby {

void BuildLanguageButton(SceneObject& root) {
    root.Tappable({1.8F, 1.7F}).Add<ButtonSounds>();
    root.Add<ButtonWithShadow>().onMouseOverScale = 1.06F;
    root.Add<LanguageScript>().active = root.Child("Marker").Picture("ui/language_marker").Hidden();
}

SceneObject& AddLanguageButton(SceneObject& parent, const Lang& language, Vec2 position) {
    SceneObject& button = parent.Child(std::string(language.Value), BuildLanguageButton).At(position);
    button.Get<LanguageScript>().Language = language.Name;
    return button.Picture(fmt::format("Prefab/Menus/Settings/languages/{}", language.Value));
}

}  // namespace quillaby
