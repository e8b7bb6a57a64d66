/*
 * Lays out a row of language buttons, then waits for the language to change, whatever caused it.
 * The change hides the row and lets the logo grow, and the end of that movement starts the film.
 */
#include "menus/startup/StartScreenScript.h"

#include "app/Localized.h"
#include "menus/startup/LanguageScript.h"
#include "ui/GameAssets.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

void StartScreenScript::OnCreate() {
    // Kept before a logo is swapped in, as the fallback for a language that has no picture of its
    // own.
    origLogo_ = Logo->sprite;
    Localized::Instance().LanguageChanged.Subscribe(*this, &StartScreenScript::OnLanguageChanged);
}

void StartScreenScript::ShowLanguages() {
    float x = FIRST_BUTTON_X;
    for (const LanguageItem& language : languages) {
        SceneObject& button = languageBar->Child(language.Code, GameAssets::Instance().languageButtonTemplate);
        button.At({x, 0}).Picture(Sprite::Find("Prefab/Menus/Settings/languages/" + language.Code)).order = 1;
        button.Get<LanguageScript>().Language = language.Value;
        // Three languages stand at -4, -2 and 0.
        x += BUTTON_SPACING;
    }
}

void StartScreenScript::OnLanguageChanged(LanguageId /*previous*/, LanguageId current) {
    ShowLogo(current);
    HideLanguages();
}

void StartScreenScript::ShowLogo(LanguageId language) {
    const Sprite own = Sprite::Find("logo/Logo_" + NameOf(language));
    Logo->sprite = own ? own : origLogo_;
    Logo->color.a = 0;

    SceneObject& logo = Logo->Object().Scaled(0);
    // The position is left alone: only scale and opacity rise to 1, over five seconds.
    GeneralMovementScript::Of(logo).MoveTo(GeneralMovementScript::NOT_SET, LOGO_TIME, Vec2{1, 1}, 1, [this] {
        SkipBtn->SetActive(true);
        videoPlayerScript->Play();
    });
    logo.SetActive(true);
}

}  // namespace quillaby
