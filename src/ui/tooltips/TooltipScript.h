#pragma once

#include <string>

#include "ui/tooltips/TooltipControlScript.h"
#include "ui/tooltips/TooltipInfo.h"

namespace quillaby {

/// The scroll of a building or a lesson, as its owner sees it. Shut, it shows a badge; open, a title and how well the
/// child has done there.
class TooltipScript : public Component {
public:
    /// The badge, with a `number`.
    Ref<SceneObject> num;
    Ref<TooltipControlScript> control;
    Ref<TitleScript> title;
    Ref<ContentScript> content;
    /// Takes the place of the digit.
    Sprite iconSprite;
    bool IsOpenOnStart = false;
    /// A key.
    std::string Title;
    /// Shown only from 1 to 9.
    int Number = 0;

    void Init(const TooltipInfo& info);
    void Init();

    /// Looks up the success rate, which is 0 for a name that the course does not know.
    void UpdateProgress();
    void UpdateProgress(double value) { content->UpdateProgress(value); }
    void UpdateStage(Stage stage) { content->UpdateStage(stage); }

    void SetState(bool expand) { control->SetState(expand); }
    void SetLayer() { Object().layer = Layer::Tooltip; }

    void OnStart() override {
        if (IsOpenOnStart) SetState(true);
    }

private:
    double SuccessRate() const;

    std::string levelName_;
    std::string subLevelName_;
};

}  // namespace quillaby
