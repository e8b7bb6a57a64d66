/*
 * Builds the marks that lie over the board and registers each under the name its own class
 * declares. Within the menu layer the ring of a check is lowest at -11, arrows come at -10 and the
 * pointing hand is on top at -9, while the promotion palette has the popup layer to itself.
 */
#include "scenes/board/Marks.h"

#include "board/decorations/HintPointScript.h"
#include "board/moves/ThreatDisplay.h"
#include "board/pieces/PieceManager.h"
#include "board/pieces/PieceSelection.h"
#include "board/squares/Arrow.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/SceneObject.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Stagecraft.h"

namespace quillaby {

namespace {

/// Above the pieces and the buttons, and below any menu.
constexpr int MARKS_ORDER = -10;

// The tail is given only the picture of a dot, while the head gets its tip as a child straight
// away.
void BuildArrow(SceneObject& root) {
    auto& arrow = root.InLayer(Layer::Menu, MARKS_ORDER).Add<Arrow>();
    arrow.tail = root.Child("Tail").Add<Tail>();
    arrow.tail->body = "board/arrow/dot";
    arrow.head = root.Child("Head").Add<Head>();
    arrow.head->shpitz = arrow.head->Object().Child("Tip").Picture("board/arrow/head");
}

void BuildHintMarker(SceneObject& root) {
    root.Add<HintPointScript>();
    AddPointingHand(root, {0.14F, -0.12F}).Rotated(28).Scaled(0.8F).InLayer(Layer::Menu, MARKS_ORDER + 1);
}

void BuildCheckMark(SceneObject& root) {
    SceneObject& ring = root.Child("Ring").Picture("board/mark/check").InLayer(Layer::Menu, MARKS_ORDER - 1);
    // Starts and ends at full opacity, so the loop has no visible seam. It is faintest, at 0.55,
    // half way through.
    root.Add<Animator>(AnimationClip(0.5F).Looping().Fade(ring, {{0, 1}, {0.25F, 0.55F}, {0.5F, 1}}));
}

void BuildPromotionPalette(SceneObject& root) {
    const Sprite shrine = "board/promotion/palette";
    AddVeil(root.InLayer(Layer::Popup), Palette::VEIL.Faded(0.6F));
    root.Child("Shrine").Picture(shrine);
    // Each letter names both the child and its anchor on the palette picture, so the picture needs
    // an anchor for all four. The children get a tap area here but no picture.
    for (const char* letter : {"Q", "R", "B", "N"}) {
        root.Child(letter).At(shrine.Anchor(letter)).Scaled(1.4F).Tappable({1.1F, 1.5F}).Add<PieceSelection>();
    }
    root.Add<Animator>(AnimationClip(0.15F).Fade(root, {{0, 0}, {0.15F, 1}}));
}

}  // namespace

void DescribeBoardMarks(Resources& resources) {
    resources.AddTemplate(Arrow::TEMPLATE, BuildArrow);
    resources.AddTemplate(HintPointScript::TEMPLATE, BuildHintMarker);
    resources.AddTemplate(ThreatDisplay::CHECK_TEMPLATE, BuildCheckMark);
    resources.AddTemplate(PieceManager::PALETTE_TEMPLATE, BuildPromotionPalette);
}

}  // namespace quillaby
