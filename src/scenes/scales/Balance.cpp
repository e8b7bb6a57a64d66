/*
 * Builds the weighing balance as a tree of scene objects and links the scripts that drive it. The
 * two pans are made first, because the beam is then handed both finished sides and the totals hang
 * inside the pans. The Scales script comes last and receives the pans, their totals and the lamp,
 * so the caller gets one object that is already wired. Most places are read from named anchors in
 * the pictures, so a renamed anchor has to be changed here too.
 */
#include "scenes/scales/Balance.h"

#include "runtime/animation/Animator.h"
#include "runtime/input/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "scales/balance/BalanceBeam.h"
#include "scales/balance/ScaleMovement.h"

namespace quillaby {
namespace {

constexpr Vec2 FULCRUM{0, 2.55F};
constexpr int FRONT_SLOTS = 5;

/// The bowl and all the room between its chains.
constexpr Rect PAN_REACH{{-2.25F, -1}, {2.25F, 1.9F}};

ScaleDigit& AddDrum(SceneObject& display, const char* place) {
    SceneObject& drum = display.Child(place).At(Sprite("scales/pan").Anchor(place)).Picture("scales/digit/0");
    auto& digit = drum.Add<ScaleDigit>();
    for (int value = 0; value < 10; ++value) digit.digits.emplace_back(fmt::format("scales/digit/{}", value));
    for (int frame = 0; frame < 4; ++frame) digit.spinners.emplace_back(fmt::format("scales/digit/spin{}", frame));
    std::vector<Sprite>& looks = drum.Get<SpriteRenderer>().looks;
    // The digits fill looks 0 to 9 and the spin frames follow at 10 to 13: digit 7 is look 7, and
    // "spin2" is look 12. Appending in another order would shift these indices.
    looks = digit.digits;
    looks.insert(looks.end(), digit.spinners.begin(), digit.spinners.end());
    return digit;
}

ScalesNumber& AddTotal(SceneObject& pan) {
    auto& total = pan.Child("Total").Add<ScalesNumber>();
    total.left = AddDrum(total.Object(), "tens");
    total.right = AddDrum(total.Object(), "units");
    return total;
}

BalanceBeam::Side AddHangingPan(SceneObject& balance, const std::string& name, Vec2 hook) {
    const Sprite chainsPicture = "scales/chains";
    const Sprite panPicture = "scales/pan";
    SceneObject& chains = balance.Child("Chains").At(hook).Picture(chainsPicture);
    // The pan is a sibling of its chains, not their child, so its place must include the hook.
    // With a hook at (-3, 1) and an anchor at (0, -2), the pan lies at (-3, -1).
    SceneObject& pan = balance.Child(name).At(hook + chainsPicture.Anchor("pan")).Picture(panPicture);

    auto& trigger = pan.Add<Collider>();
    trigger.area = PAN_REACH;
    trigger.contact = Contact::Trigger;
    pan.Add<ScaleSurface>();
    pan.Add<ScaleMovement>();

    // Counts from one, since the number is both the child's name and the end of the anchor's name.
    // Slot 5 still gets order 2 and slot 6 gets order 1, so the front row covers the one behind.
    for (int place = 1; place <= ScaleSurface::SLOTS; ++place) {
        SceneObject& slot = pan.Child(std::to_string(place)).At(panPicture.Anchor(fmt::format("slot{}", place)));
        slot.Add<ScalePosition>().OrderInLayer = place <= FRONT_SLOTS ? 2 : 1;
    }
    return {hook, chains, pan};
}

SceneObject& AddLevelLamp(SceneObject& balance) {
    SceneObject& lamp = balance.Child("Lamp").At(Sprite("scales/stand").Anchor("lamp")).Picture("scales/success");
    // The pulse ends at the size it began with, so the loop joins without a jump.
    lamp.Add<Animator>(AnimationClip(0.8F).Looping().Scale(lamp, {{0, 1}, {0.4F, 1.15F}, {0.8F, 1}}));
    return lamp;
}

}  // namespace

Scales& AddBalance(SceneObject& scene) {
    const Sprite beamPicture = "scales/beam";
    SceneObject& balance = scene.Child("Balance").At(FULCRUM).Picture("scales/stand");
    const BalanceBeam::Side left = AddHangingPan(balance, "LeftPan", beamPicture.Anchor("left"));
    const BalanceBeam::Side right = AddHangingPan(balance, "RightPan", beamPicture.Anchor("right"));

    auto& beam = balance.Child("Beam").Picture(beamPicture).Add<BalanceBeam>();
    beam.left = left;
    beam.right = right;

    auto& scales = balance.Add<Scales>();
    scales.leftScale = left.pan;
    scales.rightScale = right.pan;
    scales.numberLeft = AddTotal(*left.pan);
    scales.numberRight = AddTotal(*right.pan);
    scales.successIndicator = AddLevelLamp(balance);
    return scales;
}

}  // namespace quillaby
