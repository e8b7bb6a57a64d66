/*
 * Adds the scaffold under which a building changes its look, and the torches and smoke of the
 * city. AddScaffold measures the building's picture, builds frame, works, cloud and stars to fit,
 * and ties them together with two clips that one switch, ScaffoldScript::SHOW, sets going. The
 * clips report to the script through OnShown and OnHidden at their ends. The cloud and the stars
 * have animators of their own, which the clips merely restart.
 */
#include "scenes/city/BuildingWorks.h"

#include <cmath>

#include <fmt/format.h>

#include "city/effects/Torches.h"

namespace quillaby {
namespace {

// Above the building's own order. Its highlight takes 1.
constexpr int TORCH_ORDER = 2;
// Above the torches, so that the scaffold covers them too.
constexpr int SCAFFOLD_ORDER = 3;

/// A hammer that knocks twice and rests.
void AddHammer(SceneObject& works, Vec2 grip, float side, float delay) {
    SceneObject& hammer = works.Child("Hammer").At(grip).Picture("city/hammer");
    // The side mirrors the swing: the left hammer, with -1, goes from 20 to -50 degrees, the right
    // one from -20 to 50. Their delays of 0 and 0.6 are half a loop apart, so the left strikes at
    // 0.1 and 0.35 and the right at 0.7 and 0.95.
    const float raised = -20 * side;
    const float struck = 50 * side;
    hammer.Add<Animator>(AnimationClip(1.2F).Looping().Rotate(hammer, {{delay, raised},
                                                                       {delay + 0.1F, struck, Ease::Jump},
                                                                       {delay + 0.2F, raised, Ease::Jump},
                                                                       {delay + 0.35F, struck, Ease::Jump},
                                                                       {delay + 0.45F, raised, Ease::Jump}}));
}

/// The dust and the hammering that go on while the scaffold stands.
SceneObject& AddWorks(SceneObject& scaffold, Rect walls) {
    // Hidden until the rising clip shows it, once the frame has come to rest.
    SceneObject& works = scaffold.Child("Works").Hidden();
    // Each column of smoke leans away from the building, and the differing durations keep the two
    // from puffing in step.
    AddSmoke(works, "city/smoke", {walls.min.x + 0.1F, 0.1F}, {-0.35F, 1.1F}, 0.45F, 1.5F);
    AddSmoke(works, "city/smoke-forward", {walls.max.x - 0.1F, 0.1F}, {0.35F, 1.1F}, 0.45F, 1.3F);
    AddHammer(works, {walls.min.x + 0.1F, walls.max.y * 0.62F}, -1, 0);
    AddHammer(works, {walls.max.x - 0.1F, walls.max.y * 0.3F}, 1, 0.6F);
    return works;
}

/// A cloud that swallows the building while its look changes, and blows apart. It plays once each time it is shown.
SceneObject& AddDustCloud(SceneObject& scaffold, Rect walls) {
    constexpr int PUFFS = 7;
    SceneObject& cloud = scaffold.Child("Cloud").At(walls.Center()).Hidden();
    AnimationClip billow(1.7F);
    for (int index = 0; index < PUFFS; ++index) {
        // Six puffs stand 60 degrees apart on an ellipse shaped like the walls, and the seventh
        // fills the middle. For walls of 2 by 3 the puff at index 1 goes out to about {0.34,
        // 0.88}.
        const float angle = 2 * PI * static_cast<float>(index) / (PUFFS - 1);
        const Vec2 out = index == PUFFS - 1 ? Vec2{} : Vec2{std::cos(angle), std::sin(angle)} * walls.Size() * 0.34F;
        SceneObject& puff = cloud.Child("Puff").Picture(index % 2 == 0 ? "city/smoke-forward" : "city/smoke");
        // Fully opaque from 0.25 to 1.1 seconds, the time in which a change behind the cloud goes
        // unseen.
        billow.Move(puff, {{0, {0, -0.6F}}, {0.5F, out, Ease::Out}, {1, out * 1.1F}, {1.7F, out * 2.1F, Ease::Out}})
            .Fade(puff, {{0, 0}, {0.25F, 1}, {1.1F, 1}, {1.7F, 0}});
    }
    cloud.Add<Animator>(std::move(billow));
    return cloud;
}

/// Stars that fly out of the finished building, once each time they are shown.
SceneObject& AddStarBurst(SceneObject& scaffold, Rect walls) {
    constexpr int STARS = 14;
    SceneObject& burst = scaffold.Child("Stars").At(walls.Center()).InLayer(Layer::Effects, 1).Hidden();
    AnimationClip flight(1.5F);
    for (int index = 0; index < STARS; ++index) {
        const float angle = 2 * PI * static_cast<float>(index) / STARS;
        // Long and short rays alternate. The number of stars is even, so the pattern also closes
        // where the last meets the first.
        const Vec2 out = Vec2{std::cos(angle), std::sin(angle)} * (index % 2 == 0 ? 2.1F : 1.4F);
        SceneObject& star = burst.Child("Star").Picture("city/star").Scaled(index % 2 == 0 ? 1 : 0.7F);
        // Each star sinks by 0.45 at the end while it fades.
        flight.Move(star, {{0, out * 0.2F}, {0.7F, out, Ease::Out}, {1.5F, out - Vec2{0, 0.45F}, Ease::In}})
            .Fade(star, {{0, 0}, {0.1F, 1}, {1, 1}, {1.5F, 0}});
    }
    burst.Add<Animator>(std::move(flight));
    return burst;
}

// Switching off first matters: an effect left active by its last run would not start again by
// being shown. The action keeps a reference, so the effect has to live as long as the clip that
// calls it.
Action Replay(SceneObject& effect) {
    return [&effect] {
        effect.SetActive(false);
        effect.SetActive(true);
    };
}

void AddTorch(SceneObject& row, Vec2 position) {
    SceneObject& object = row.Child("Torch").At(position).Picture("city/torch-off");
    auto& torch = object.Add<TorchScript>();
    torch.on = "city/torch-on";
    torch.off = "city/torch-off";
    // Each flame has a pace of its own, and flickers by being mirrored.
    const float pace = 0.42F + std::fmod(std::abs(object.Position().x), 0.2F);
    // The pace lies between 0.42 and 0.62 seconds and comes from the torch's x: at 3.3 it is about
    // 0.52. A lit flame is mirrored for the second half of each loop, an unlit torch keeps still.
    object.Add<Animator>(AnimationClip(pace).Looping().Drive(object, [&torch, pace](SceneObject& flame, float time) {
        flame.localScale.x = torch.isOn() && time > pace / 2 ? -1 : 1;
    }));
}

}  // namespace

ScaffoldScript& AddScaffold(SceneObject& building) {
    // Measured once, at this call, so a later change of the building's picture does not resize the
    // scaffold. The picture needs the anchors "tap-min", "tap-max" and "top".
    const Sprite look = building.Get<SpriteRenderer>().sprite;
    const Rect walls{look.Anchor("tap-min"), look.Anchor("tap-max")};
    // The building must have an order of its own by now, as it is read without a check.
    SceneObject& scaffold = building.Child("Scaffold").InLayer(Layer::Default, *building.order + SCAFFOLD_ORDER);
    auto& script = scaffold.Add<ScaffoldScript>();

    const Sprite timber = "city/scaffold";
    SceneObject& frame = scaffold.Child("Frame").Picture(timber).Hidden();
    // Walls 4.6 wide give a horizontal scale of 2. The vertical scale is the ratio of the two
    // tops, which brings the scaffold level with the building.
    frame.Scaled({walls.Width() / 2.3F, look.Anchor("top").y / timber.Anchor("top").y});
    SceneObject& works = AddWorks(scaffold, walls);
    SceneObject& cloud = AddDustCloud(scaffold, walls);
    SceneObject& stars = AddStarBurst(scaffold, walls);

    const Vec2 above{0, 1.4F};
    // The frame drops in by 0.3, bounces once and rests at 0.5. The cloud starts at 0.35 and is
    // opaque from 0.6 to 1.45, so OnShown, at 1.3, comes while the building is covered. Moving one
    // of these times means checking the others.
    AnimationClip rising(1.3F);
    rising.Show(frame, {{0, true}})
        .Fade(frame, {{0, 0}, {0.2F, 1}})
        .Move(frame, {{0, above}, {0.3F, {}, Ease::In}, {0.4F, {0, 0.12F}, Ease::Out}, {0.5F, {}, Ease::In}})
        .Show(works, {{0, false}, {0.5F, true}})
        .At(0.35F, Replay(cloud))
        .AtEnd([&script] { script.OnShown(); });
    // The works stop at once, the frame lifts away by 0.5, and the stars start at 0.3, while it is
    // still fading.
    AnimationClip leaving(0.7F);
    leaving.Show(works, {{0, false}})
        .Move(frame, {{0, {}}, {0.5F, above, Ease::In}})
        .Fade(frame, {{0.15F, 1}, {0.5F, 0}})
        .Show(frame, {{0, true}, {0.5F, false}})
        .At(0.3F, Replay(stars))
        .AtEnd([&script] { script.OnHidden(); });
    // "Rising" remains the state after its clip has ended, and so the scaffold stands until the
    // switch is cleared. "Leaving" can follow only from there: clearing the switch in "Away" does
    // nothing.
    scaffold.Add<Animator>()
        .State("Away")
        .State("Rising", std::move(rising))
        .State("Leaving", std::move(leaving))
        .When(Animator::ANY_STATE, ScaffoldScript::SHOW, true, "Rising")
        .When("Rising", ScaffoldScript::SHOW, false, "Leaving");
    return script;
}

// The building's picture has to carry the anchors "torch1" and "torch2", and its order must be
// set.
void AddTorches(SceneObject& building) {
    SceneObject& row = building.Child("Torches").InLayer(Layer::Default, *building.order + TORCH_ORDER);
    row.Add<TorchArrayScript>();
    for (const char* anchor : {"torch1", "torch2"}) AddTorch(row, building.Get<SpriteRenderer>().sprite.Anchor(anchor));
}

// The rise is the whole way a puff travels from its start, and the seconds are the time it takes.
SceneObject& AddSmoke(SceneObject& parent, Sprite puff, Vec2 from, Vec2 rise, float size, float seconds) {
    constexpr int PUFFS = 2;
    SceneObject& smoke = parent.Child("Smoke").At(from);
    AnimationClip rising(seconds);
    for (int index = 0; index < PUFFS; ++index) {
        // Puts the second puff half a cycle behind the first, so one is at its densest when the
        // other begins anew.
        const float lead = static_cast<float>(index) / PUFFS;
        rising.Drive(smoke.Child("Puff").Picture(puff).Scaled(size), [=](SceneObject& object, float time) {
            const float age = std::fmod(time / seconds + lead, 1.0F);
            // The opacity is 0 at both ends of the way and 1 in the middle, which hides the jump
            // back to the start.
            object.At(rise * age).opacity = std::sin(PI * age);
        });
    }
    // The clip is exactly one cycle long, so each puff's age runs on smoothly across the loop.
    smoke.Add<Animator>(rising.Looping());
    return smoke;
}

}  // namespace quillaby
