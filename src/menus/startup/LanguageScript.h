#pragma once

#include <string>

#include "app/Localized.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

/// A button that sets its language, and is marked while that is the game's.
class LanguageScript : public Component {
public:
    /// The language's name, such as "English".
    std::string Language;

    /// The marker, if there is one.
    Ref<SceneObject> active;

    void OnCreate() override { Localized::Instance().LanguageChanged.Subscribe(*this, &LanguageScript::UpdateMarker); }
    void OnStart() override { UpdateMarker(); }
    void OnRelease() override { ThemeManager::ChangeLanguage(Language); }

private:
    void UpdateMarker() const {
        if (active) active->SetActive(NameOf(Localized::Instance().getCurrentLanguage()) == Language);
    }
};

}  // namespace quillaby
