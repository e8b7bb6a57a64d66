/*
 * Keeps two texts, a stage and a percentage, and puts them on their lines when the body is shown.
 * The update methods only change the stored texts, so an update alone does not alter what is on
 * the screen. An empty text hides its line.
 */
#include "ui/tooltips/ContentScript.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ui/text/LocalizedRichText.h"

namespace quillaby {

void ContentScript::Show() {
    Object().SetActive(true);
    ShowLine(*levelGO, level_);
    ShowLine(*progressGO, progress_);
    // Without a stage the percentage stands alone and takes the place meant for a single line.
    if (level_.empty()) progressGO->At(SINGLE_LINE_POS);
    SetLayers();
}

void ContentScript::Show(std::string level, double progress) {
    level_ = std::move(level);
    UpdateProgress(progress);
    Show();
}

void ContentScript::Hide() {
    levelGO->SetActive(false);
    progressGO->SetActive(false);
    Object().SetActive(false);
}

void ContentScript::UpdateStage(Stage stage) {
    switch (stage) {
        case Stage::Ruin: level_ = "RUIN"; break;
        case Stage::Bronze: level_ = "BRONZE"; break;
        case Stage::Silver: level_ = "SILVER"; break;
        case Stage::Gold: level_ = "GOLD"; break;
        default: level_ = "PLATINUM";
    }
}

void ContentScript::UpdateProgress(double value) {
    // Rounded to a whole number of at least two digits: 7.4 gives "07%" and 99.5 gives "100%". NaN
    // gives an empty text, which makes ShowLine hide the line.
    progress_ = std::isnan(value) ? "" : fmt::format("{:02}%", std::lround(value));
}

void ContentScript::UpdateData(Stage stage, double progress) {
    UpdateStage(stage);
    UpdateProgress(progress);
}

void ContentScript::SetLayers() {
    levelGO->InLayer(Layer::Tooltip, 2);
    progressGO->InLayer(Layer::Tooltip, 2);
}

void ContentScript::ShowLine(SceneObject& line, const std::string& text) {
    line.SetActive(!text.empty());
    if (!text.empty()) line.GetChild("Value").Get<LocalizedRichText>().SetCurrntText(text);
}

}  // namespace quillaby
