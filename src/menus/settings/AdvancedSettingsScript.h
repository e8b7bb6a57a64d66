#pragma once

#include "core/settings/GameData.h"
#include "ui/widgets/CheckboxScript.h"

namespace quillaby {

/// Ties three checkboxes to the play options.
class AdvancedSettingsScript : public Component {
public:
    Ref<CheckboxScript> showUnsolved;
    Ref<CheckboxScript> showFeedback;
    Ref<CheckboxScript> autoShowHint;

    void OnStart() override;

private:
    static void Bind(CheckboxScript& checkbox, bool& flag);
};

}  // namespace quillaby
