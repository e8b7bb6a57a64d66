/*
 * Builds the overlay on which the narrators speak: a veil, the two puppets, and a papyrus with the
 * text, a tap prompt and a skip button. BuildOverlay adds the HelperScript first, and the other
 * functions store their parts in it. The puppets, the papyrus and the arrow all carry a
 * MultilineBackScript, so a tap on any of them is handled alike. Within the narrators' layer the
 * puppets have order 1, the papyrus 2 and the hand 3, so each covers the one before.
 */
#include "scenes/narrator/Overlay.h"

#include "narrator/HelperManager.h"
#include "narrator/HelperTapAreas.h"
#include "runtime/animation/Animator.h"
#include "runtime/input/Collider.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "scenes/narrator/Puppet.h"

namespace quillaby {
namespace {

/// A child who taps a narrator wants to hear more, and not to send them away.
CharacterScript& AddNarrator(SceneObject& overlay, const std::string& who, Vec2 position) {
    CharacterScript& character = AddPuppet(overlay, who, position);
    SceneObject& object = character.Object().InLayer(Layer::Narrator, 1);
    // The area starts at the puppet's own position and extends 6 upwards, since the figure stands
    // on that point.
    object.Add<Collider>().area = Rect{{-1.2F, 0}, {1.2F, 6}};
    object.Add<MultilineBackScript>();
    return character;
}

/// A throbbing arrow with a hand that taps it.
SceneObject& AddTapPrompt(SceneObject& papyrus, Vec2 position) {
    SceneObject& prompt = papyrus.Child("TapPrompt").At(position).Hidden();
    SceneObject& arrow = prompt.Child("Arrow").Picture("narrator/more").Tappable();
    arrow.Add<MultilineBackScript>();
    // The clip begins and ends at 1.1, so the loop has no jump. Only the arrow is scaled: the hand
    // hangs on the prompt and does not throb along.
    prompt.Add<Animator>(AnimationClip(0.8F).Looping().Scale(arrow, {{0, 1.1F}, {0.4F, 0.95F}, {0.8F, 1.1F}}));
    AddPointingHand(prompt, {0.2F, -0.2F}).InLayer(Layer::Narrator, 3).Rotated(40).Scaled(0.75F);
    return prompt;
}

void AddPapyrus(HelperScript& helper) {
    const Sprite paper = "narrator/papyrus";
    SceneObject& papyrus = helper.Object().Child("Papyrus").At({0, -3.55F}).Picture(paper).Tappable();
    papyrus.InLayer(Layer::Narrator, 2).Add<MultilineBackScript>();
    helper.papyrus = papyrus;

    // The width comes from the picture's own anchors, so the text keeps to the space drawn for it.
    const float width = paper.Anchor("text_bottom_right").x - paper.Anchor("text_top_left").x;
    helper.multiline = AddTextBox(papyrus, {}, {width, 0}, 0.36F);

    helper.tapPrompt = AddTapPrompt(papyrus, paper.Anchor("more"));
    AddRoundButton(papyrus, "Skip", "close", paper.Anchor("skip"), [&helper] { helper.Close(); })
        .Object()
        .Scaled(0.75F);
}

void BuildOverlay(SceneObject& root) {
    auto& helper = root.InLayer(Layer::Narrator).Add<HelperScript>();
    // The overlay starts out with this script, so the manager's items must have an entry "CITY".
    helper.SetScript(HelperManager::Instance().GetItems().at("CITY"));

    // Lighter than a menu's, since the narrators speak of what lies behind it.
    SceneObject& veil = AddVeil(root, Palette::VEIL.Faded(0.6F));
    veil.Add<HelperShadowScript>();
    veil.Add<Animator>(AnimationClip(0.2F).Fade(veil, {{0, 0}, {0.2F, 1}}));

    // The two stand at mirrored places, 5.6 to either side of the middle.
    helper.king = AddNarrator(root, "king", {-5.6F, -4.8F});
    helper.queen = AddNarrator(root, "queen", {5.6F, -4.8F});
    AddPapyrus(helper);
}

}  // namespace

void DescribeNarrators(Resources& resources) {
    resources.AddTemplate(HelperScript::TEMPLATE, BuildOverlay);
}

}  // namespace quillaby
