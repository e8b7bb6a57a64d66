/*
 * Builds the scrolls and ribbons that tell a child what to do and how it went. The instruction
 * banner holds two groups on one scroll, the lines of the task and the feedback to an attempt; the
 * success ribbon and the result dialogs stand apart from it. Most texts are placed by anchors that
 * the pictures name, and the animated scripts get their shown and hidden places here. Banner,
 * ribbon and dialogs all start out of sight, for other code to show.
 */
#include "scenes/board/Banners.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/feedback/Feeback.h"
#include "board/feedback/FeedbackPopup.h"
#include "board/feedback/PuzzleFeedbackScript.h"
#include "chess/Color.h"
#include "runtime/base/Geometry.h"
#include "runtime/render/Sprite.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Texts.h"
#include "ui/widgets/MouseEventsPropagator.h"

namespace quillaby {

namespace {

constexpr const char* SCROLL = "board/banner/instruction";
/// At this size and height even its rollers stay clear of the squares.
constexpr float SCROLL_SCALE = 0.8F;
constexpr Vec2 SCROLL_SHOWN{0, 4.53F};
constexpr Vec2 SCROLL_HIDDEN{0, 5.7F};

constexpr const char* RIBBON = "board/banner/success";
/// The same without the stars of a success, so that a draw is not taken for one.
constexpr const char* CALM_RIBBON = "board/banner/draw";

/// Other words each time that it is shown.
SceneObject& AddVerdict(SceneObject& parent, Outcome outcome, Vec2 position, TextStyle style) {
    auto& text = AddText(parent, "", position, style);
    switch (outcome) {
        case Outcome::Success: text.Keys = {"SUCCESS_1", "SUCCESS_2", "SUCCESS_3", "SUCCESS_4"}; break;
        case Outcome::Failure: text.Keys = {"FAILURE_1", "FAILURE_2", "FAILURE_3"}; break;
        case Outcome::Draw: text.Keys = {"DRAW_1", "DRAW_2", "DRAW_3"}; break;
    }
    return text.Object();
}

/// A king of the side to play stands beside the lines, for those who cannot read yet. A line on its own is centred.
void AddInstructionLines(PuzzleInstructionScript& banner) {
    const Sprite scroll = SCROLL;
    SceneObject& group = banner.container->Child("Instructions");
    SceneObject& king = group.Child("Side").At(scroll.Anchor("icon") + Vec2{0.1F, 0}).Scaled(0.85F);
    banner.instructions = group;
    banner.SideToMove = AddText(group, "", {}, {.size = 0.35F, .box = {6.4F, 0}}, Palette::TERRACOTTA);
    banner.Instructions = AddText(group, "", {}, {.size = 0.48F, .box = {6.4F, 0}});

    // The scroll is captured by value, since the handler outlives this call; the king by
    // reference, as it belongs to the scene.
    banner.LinesChanged.Subscribe(banner, [&banner, &king, scroll](ChessEngine::Color side) {
        SceneObject& first = banner.SideToMove->Object();
        SceneObject& second = banner.Instructions->Object();
        const bool hasBoth = first.IsActive() && second.IsActive();
        // On its own the side line grows from 0.35 to 0.35 * 1.5 = 0.525, close to the 0.48 of the
        // instruction. Beside the other it is set back to 1, since an earlier change may have
        // enlarged it.
        first.At(scroll.Anchor(hasBoth ? "side_line" : "text")).Scaled(hasBoth ? 1 : 1.5F);
        second.At(scroll.Anchor(hasBoth ? "text_line" : "text"));
        king.Picture(side == ChessEngine::Color::Black ? "pieces/classic/bk" : "pieces/classic/wk");
        // The king illustrates the side line, so it goes when that line does.
        king.SetActive(first.IsActive());
    });
}

Feeback& AddBannerFeedback(SceneObject& container) {
    const Sprite scroll = SCROLL;
    constexpr TextStyle STYLE{.size = 0.5F, .box = {6.4F, 0}};
    SceneObject& group = container.Child("Feedback").Hidden();
    auto& feedback = group.Add<Feeback>();
    feedback.successText = AddVerdict(group, Outcome::Success, scroll.Anchor("text"), STYLE);
    // A failure needs a group, since a sign stands beside its words; a success is the bare text.
    feedback.failureText = group.Child("Failure");
    feedback.failureText->Child("Sign").At(scroll.Anchor("icon") + Vec2{0.1F, 0}).Picture("board/banner/try_again");
    AddVerdict(*feedback.failureText, Outcome::Failure, scroll.Anchor("text"), STYLE);
    return feedback;
}

SceneObject& AddRibbon(SceneObject& parent, std::string name, const char* picture = RIBBON) {
    return parent.Child(std::move(name)).Picture(picture).InLayer(Layer::Menu, -4);
}

/// A draw is no success, so its words take the place of the comfort.
void AddResultPanel(SceneObject& dialog, Outcome outcome) {
    constexpr TextStyle STYLE{.size = 0.5F, .box = {7, 0}};
    SceneObject& scroll = dialog.Child("Panel").Picture(SCROLL).Scaled(SCROLL_SCALE).InLayer(Layer::PuzzleInstructions);
    auto& panel = scroll.Add<PuzzleFeedbackScript>();
    // A draw counts as not successful here, so its words go to failureText below, and succesText
    // is left unset.
    panel.IsSuccess = outcome == Outcome::Success;
    panel.initial = SCROLL_HIDDEN;
    panel.target = SCROLL_SHOWN;
    panel.animationTime = 0.5F;
    (panel.IsSuccess ? panel.succesText : panel.failureText) = AddVerdict(scroll, outcome, {}, STYLE);
}

}  // namespace

PuzzleInstructionScript& AddInstructionBanner(SceneObject& scene) {
    SceneObject& root = scene.Child("InstructionBanner").InLayer(Layer::PuzzleInstructions);
    auto& banner = root.Add<PuzzleInstructionScript>();
    banner.OpenStatePosition = SCROLL_SHOWN;
    // The hidden place relative to the shown one: 5.7 - 4.53 = 1.17 upward.
    banner.offset = SCROLL_HIDDEN - SCROLL_SHOWN;

    // Without the written return type the lambda would return by value instead of handing the same
    // object on.
    const auto bind = [&banner](SceneObject& object) -> SceneObject& {
        object.Add<MouseEventsPropagator>().onMouseUp = [&banner] { banner.OnClick(); };
        return object;
    };
    // Tab and scroll share one click handler, and both start hidden.
    banner.button = bind(root.Child("Tab").At({0, 5}).Picture("board/banner/tab").Tappable().Hidden());
    banner.container = bind(root.Child("Scroll").Picture(SCROLL).Scaled(SCROLL_SCALE).Tappable({8.5F, 1.3F}).Hidden());
    // This call and the next build into banner.container, so it has to be assigned before them.
    AddInstructionLines(banner);
    banner.feedback = AddBannerFeedback(*banner.container);
    return banner;
}

SuccessFeedbackScript& AddSuccessBanner(SceneObject& scene) {
    SceneObject& ribbon = AddRibbon(scene, "SuccessBanner").Hidden();
    AddVerdict(ribbon, Outcome::Success, Sprite(RIBBON).Anchor("text"), {.size = 0.7F, .box = {5, 0}});
    auto& banner = ribbon.Add<SuccessFeedbackScript>();
    banner.targetY = 1;
    banner.offsetY = 5.2F;
    banner.animationTime = 0.5F;
    return banner;
}

SceneObject& AddResultDialog(SceneObject& scene, Outcome outcome) {
    // The pairs are deduced as plain character pointers, so the returns agree in type though the
    // strings differ in length. The throw is reached only by a value outside the three outcomes.
    const auto [name, headline] = [outcome] {
        switch (outcome) {
            case Outcome::Success: return std::pair{"WinDialog", "YOU_WIN"};
            case Outcome::Failure: return std::pair{"LossDialog", "YOU_LOSE"};
            case Outcome::Draw: return std::pair{"DrawDialog", "STALEMATE"};
        }
        throw std::invalid_argument("No such outcome");
    }();
    SceneObject& dialog = scene.Child(name).Hidden();
    SceneObject& ribbon = AddRibbon(dialog, "Headline", outcome == Outcome::Draw ? CALM_RIBBON : RIBBON);
    ribbon.Add<FeedbackPopup>();
    // The anchor is read from RIBBON for the calm picture too, so both need room for their words
    // in the same place.
    AddText(ribbon, headline, Sprite(RIBBON).Anchor("text"), {.size = 0.7F, .box = {5, 0}});
    AddResultPanel(dialog, outcome);
    return dialog;
}

}  // namespace quillaby
