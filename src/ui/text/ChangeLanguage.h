#pragma once

#include "app/Localized.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Goes round English, Russian and Hebrew, a language with each tap.
class ChangeLanguage : public Component {
public:
    static void SwitchLanguage() {
        const LanguageId current = Localized::Instance().getCurrentLanguage();
        Localized::Instance().SetLanguage(current == LanguageId::English   ? LanguageId::Russian
                                          : current == LanguageId::Russian ? LanguageId::Hebrew
                                                                           : LanguageId::English);
    }

    void OnRelease() override { SwitchLanguage(); }
};

}  // namespace quillaby
