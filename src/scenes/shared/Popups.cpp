/*
 * Builds the popups: a prompt with an input field, a plain message, and the spinner. The prompt
 * and the message share AddPanel, which lays out the paper, title, text and close button, and
 * differ in their script and in the height of the text. PopupManager sits on the root above both
 * panels and is given their scripts.
 */
#include "scenes/shared/Popups.h"

#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Forms.h"
#include "scenes/kit/Texts.h"
#include "ui/popups/MessageScript.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/SpinnerScript.h"

namespace quillaby {
namespace {

// Works for a script that has popup, Title, contents and OnClose.
template <class Script>
Script& AddPanel(SceneObject& root, std::string name, Vec2 bodySize) {
    const Sprite paper = "ui/popup";
    SceneObject& panel = root.Child(std::move(name)).Picture(paper).Tappable().InLayer(Layer::Popup, 2);
    auto& script = panel.Add<Script>();
    script.popup = panel.Add<GeneralMovementScript>();
    script.Title = AddText(panel, "", paper.Anchor("title"), {.size = 0.44F, .box = {4.6F, 0.6F}}, Palette::WHITE);
    // The shift keeps the top of the text 0.65 above the anchor whatever its height. A body 0.9
    // high is centred at 0.65 - 0.45 = 0.2, and one 1.5 high at 0.65 - 0.75 = -0.1, so taller text
    // grows downwards.
    script.contents = AddTextBox(panel, paper.Anchor("body") + Vec2{0, 0.65F - bodySize.y / 2}, bodySize, 0.38F);
    AddRoundButton(panel, "Close", "close", paper.Anchor("close"), [&script] { script.OnClose(); });
    return script;
}

void BuildPopup(SceneObject& root) {
    auto& prompt = AddPanel<PromptScript>(root, "Prompt", {7.2F, 0.9F});
    prompt.inputField = AddField(prompt.Object(), "Input", Sprite("ui/popup").Anchor("input"));
    // Enter hands on what was typed, as the close button does.
    prompt.Object().GetChild("Close").Get<UIButtonScript>().IsSubmitButton = true;

    auto& manager = root.Add<PopupManager>();
    manager.prompt = prompt;
    manager.message = AddPanel<MessageScript>(root, "Message", {7.2F, 1.5F});
}

void BuildSpinner(SceneObject& root) {
    constexpr int HOPS = 8;
    const Sprite board = "ui/spinner/board";
    auto& spinner = root.Picture(board).InLayer(Layer::Popup, 5).Add<SpinnerScript>();
    spinner.knight = root.Child("Knight").Picture("ui/spinner/knight");
    spinner.knight->Child("Ring").Picture("ui/spinner/ring");
    // The points are stored in the order of the anchors "hop0" to "hop7", so the board's picture
    // must have all eight.
    for (int hop = 0; hop < HOPS; ++hop) spinner.points.push_back(board.Anchor(fmt::format("hop{}", hop)));
}

}  // namespace

void DescribePopups(Resources& resources) {
    resources.AddTemplate(PopupManager::TEMPLATE, BuildPopup);
    resources.AddTemplate(PopupManager::SPINNER_TEMPLATE, BuildSpinner);
}

}  // namespace quillaby
