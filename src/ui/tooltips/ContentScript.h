#pragma once

#include <string>

#include "puzzles/levels/Stage.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The body of a scroll: a building's stage, and a success rate. What it is told appears when it is next shown.
class ContentScript : public Component {
public:
    /// Each line has a child "Value" with its text.
    Ref<SceneObject> levelGO;
    Ref<SceneObject> progressGO;

    void Show();
    void Show(std::string level, double progress);
    void Show(double progress) { Show({}, progress); }
    void Hide();

    void UpdateStage(Stage stage);
    /// In percent. What is not a number gives no line.
    void UpdateProgress(double value);
    void UpdateData(Stage stage, double progress);

    void SetLayers();

private:
    static constexpr Vec2 SINGLE_LINE_POS{0.65F, -0.05F};

    static void ShowLine(SceneObject& line, const std::string& text);

    std::string level_;
    std::string progress_ = "75%";
};

}  // namespace quillaby
