/*
 * Keeps three checkboxes and the game's advanced settings in step, in both directions.
 */
#include "menus/settings/AdvancedSettingsScript.h"

#include "app/Game.h"

namespace quillaby {

void AdvancedSettingsScript::OnStart() {
    AdvancedSettings& options = Game::Instance().GetGameData().GetAdvancedSettings();
    Bind(*showUnsolved, options.ShowNextUnsolved);
    Bind(*showFeedback, options.ShowSuccessDialog);
    Bind(*autoShowHint, options.ShowHint);
}

// Both lambdas hold `flag` by reference, so the settings must outlive the subscriptions. `show`
// runs once now and again at each `Refreshing`.
void AdvancedSettingsScript::Bind(CheckboxScript& checkbox, bool& flag) {
    const auto show = [&checkbox, &flag] { checkbox.SetValue(flag); };
    show();
    Game::Instance().Refreshing.Subscribe(checkbox, show);
    checkbox.OnChange.Subscribe(checkbox, [&flag](bool value) { flag = value; });
}

}  // namespace quillaby
