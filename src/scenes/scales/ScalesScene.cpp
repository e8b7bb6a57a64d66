/*
 * Builds the weighing lesson: scenery, balance, box of pieces, puzzle strip and banners.
 * BuildScalesScene makes these parts first and then hands them to the ScaleTester script, which
 * brings them together. The box has its own small cycle: a tap on the blind toggles it, the
 * animator rolls the blind up or down, and the end of the roll is reported back to PieceBox. The
 * round button beside it is wired to the same PieceBox.
 */
#include "scenes/scales/ScalesScene.h"

#include "core/EventManager.h"
#include "menus/listings/ScalesItem.h"
#include "runtime/animation/Animator.h"
#include "scales/ScaleTester.h"
#include "scales/box/ButtonScript.h"
#include "scenes/board/Banners.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/Navigation.h"
#include "scenes/scales/Balance.h"
#include "ui/widgets/MouseEventsPropagator.h"

namespace quillaby {
namespace {

constexpr float BLIND_TIME = 0.4F;

/// In front of the pieces in the box, even of one that a tap has lifted.
constexpr int BLIND_ORDER = 15;

ScalesBoxCase& AddCompartments(SceneObject& box) {
    const Sprite picture = "scales/box_inside";
    auto& inside = box.Child("Box").Picture(picture).Add<ScalesBoxCase>();
    // The loop runs over pointers so that the offsets land in the members of the case and not in
    // copies. An item's tag names its anchor in the picture, so the tags must already be set when
    // ScalesBoxCase has been added.
    for (ScaleBoxItem* item : {&inside.queen, &inside.rook, &inside.bishop, &inside.knight, &inside.pawn}) {
        item->offset = picture.Anchor(item->tag);
    }
    inside.selectionMark = inside.Object().Child("Selection").Picture("scales/box_selection").Hidden();
    return inside;
}

void AddBlind(PieceBox& box) {
    SceneObject& top = box.Object().Child("Top").At(Sprite("scales/box").Anchor("lid"));
    SceneObject& blind = top.InLayer(Layer::Default, BLIND_ORDER).Child("Blind").Picture("scales/box_lid").Tappable();
    blind.Add<MouseEventsPropagator>().onMouseUp = [&box] { box.Toggle(); };
    top.Child("Roll").Picture("scales/box_roll");

    // BLIND_TIME is both the clip's length and the time of its last key, so the roll ends with the
    // clip. Width stays at 1 while the height goes between 1, fully down, and 0, rolled away.
    const auto roll = [&blind](float from, float to, Action atEnd) -> AnimationClip {
        return AnimationClip(BLIND_TIME)
            .Stretch(blind, {{0, {1, from}}, {BLIND_TIME, {1, to}}})
            .AtEnd(std::move(atEnd));
    };
    // There is no separate open state: after rolling up, the animator stays in "Opening" until
    // OPEN_CASE turns false. "Closing" needs no condition and passes to "Shut" by itself.
    // OnBoxOpened and OnBoxClosed are called from the ends of the clips, not at the tap.
    box.Object()
        .Add<Animator>()
        .State("Shut")
        .State("Opening", roll(1, 0, [&box] { box.OnBoxOpened(); }))
        .State("Closing", roll(0, 1, [&box] { box.OnBoxClosed(); }))
        .When("Shut", PieceBox::OPEN_CASE, true, "Opening")
        .ThenWhen("Opening", PieceBox::OPEN_CASE, false, "Closing")
        .Then("Closing", "Shut");
}

void AddBoxButton(PieceBox& box) {
    const Vec2 place = Sprite("scales/box").Anchor("button");
    // A smaller copy of the button lies at the same place as the tappable face, and is added
    // first.
    box.Object().Child("PressedButton").At(place).Picture("scales/button").Scaled(0.85F);

    SceneObject& face = box.Object().Child("BoxButton").At(place).Picture("scales/button").Tappable();
    auto& button = face.Add<ButtonScript>();
    button.pieceBox = box;
    button.selectOpen = face.Child("Open").Picture("scales/button_open").Hidden();
    button.selectClose = face.Child("Close").Picture("scales/button_close").Hidden();

    // Whoever has found the way into the box needs no hint.
    SceneObject& hint = AddHintPointer(box.Object(), EventManager::SCALES_LOADED, place + Vec2{0.35F, 0}).Rotated(90);
    box.BoxStartOpen.Subscribe(hint, [&hint] { hint.Destroy(); });
}

PieceBox& AddPieceBox(SceneObject& scene) {
    auto& box = scene.Child("PieceBox").At({0, -3.1F}).Picture("scales/box").Add<PieceBox>();
    box.boxCase = AddCompartments(box.Object());
    AddBlind(box);
    AddBoxButton(box);
    return box;
}

ScalesProgress& AddPuzzleStrip(SceneObject& scene) {
    auto& strip = scene.Child("Strip").At({0, -4.55F}).Picture("scales/strip").Add<ScalesProgress>();
    strip.background = strip.Object();
    // The strip's entries are not built here; it gets the template from which they are made.
    strip.entryTemplate = Resources::Instance().GetTemplate(PuzzleEntryScript::TEMPLATE);
    return strip;
}

void BuildScalesScene(SceneObject& scene) {
    AddScenery(scene, "backdrop/scales");
    AddSideDecorations(scene);
    AddSceneSounds(scene, Sound::TempleEnter, BackgroundSound::Temple);
    PinToCorner(AddRoundButton(scene, "Back", "back", {}, Scales::Back, "BACK").Object(), Corner::TopLeft);

    Scales& balance = AddBalance(scene);
    PieceBox& box = AddPieceBox(scene);
    ScalesProgress& strip = AddPuzzleStrip(scene);

    // The lesson takes its x from the left pan, so the balance has to be built before this line.
    auto& lesson = scene.Child("Lesson").At({balance.leftScale->Position().x, 5.5F}).Add<ScaleTester>();
    lesson.scales = balance;
    // Despite its name, this field takes the compartments and not the PieceBox script that opens
    // and shuts them.
    lesson.pieceBox = box.boxCase;
    lesson.scalesProgress = strip;
    lesson.feedback = AddInstructionBanner(scene);
    lesson.successFeedback = AddSuccessBanner(scene);

    // Above the beam, since the level pans and their equal totals are what there is to learn.
    lesson.successFeedback->targetY = 3.55F;
    lesson.successFeedback->Object().Scaled(0.8F);
}

}  // namespace

void DescribeScalesScene(Resources& resources) {
    resources.AddScene(ScalesItem::SCALES, BuildScalesScene);
}

}  // namespace quillaby
