#pragma once

#include <string>
#include <vector>

#include "core/settings/LanguageId.h"
#include "runtime/render/SpriteRenderer.h"
#include "ui/video/VideoPlayerScript.h"

namespace quillaby {

struct LanguageItem {
    std::string Code;   ///< Names the button and its picture.
    std::string Value;  ///< The language's name.
};

/// Offers the languages. Once one has been set, by a tap or by a login, it shows that one's logo and then the film.
class StartScreenScript : public Component {
public:
    static constexpr float FIRST_BUTTON_X = -4;
    static constexpr float BUTTON_SPACING = 2;

    Ref<SceneObject> languageBar;
    Ref<SpriteRenderer> Logo;
    std::vector<LanguageItem> languages;
    Ref<SceneObject> SkipBtn;
    Ref<VideoPlayerScript> videoPlayerScript;

    static void Skip() { SceneChanger::LoadMain(); }

    void OnCreate() override;
    void OnStart() override { ShowLanguages(); }

private:
    static constexpr float LOGO_TIME = 5;

    void ShowLanguages();
    void HideLanguages() { languageBar->SetActive(false); }
    void OnLanguageChanged(LanguageId previous, LanguageId current);
    void ShowLogo(LanguageId language);

    Sprite origLogo_;
};

}  // namespace quillaby
