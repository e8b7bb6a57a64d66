/*
 * Animates a scroll by moving its right roller and switching tiles on or off as the roller passes
 * them. ExpandAll and CollapseAll only set a target and a speed; OnUpdate then does the work frame
 * by frame. The title and content appear when an opening roll arrives, but vanish as soon as a
 * closing one begins. tubeTarget_ has a value only during a roll.
 */
#include "ui/tooltips/TooltipControlScript.h"

#include <algorithm>

#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/World.h"
#include "ui/sound/SoundManager.h"
#include "ui/tooltips/TooltipScript.h"

namespace quillaby {

void TooltipControlScript::SetState(bool expand) {
    if (expand != expanded_) expand ? ExpandAll() : CollapseAll();
}

void TooltipControlScript::ExpandAll() {
    SoundManager::Play(Sound::TooltipOpen);
    // The rate is fetched before the roll, so the content already has it when OnUpdate shows it at
    // the end.
    if (auto* tooltip = Object().FindInParents<TooltipScript>()) tooltip->UpdateProgress();
    RollTo(*tiles.back());
    expanded_ = true;
}

void TooltipControlScript::CollapseAll() {
    SoundManager::Play(Sound::TooltipClose);
    title->Hide();
    content->Hide();
    // With Size 8 this is tile 7, the last one that a shut scroll keeps.
    RollTo(*tiles.at(Size - 1));
    expanded_ = false;
}

void TooltipControlScript::ShowAutomation() {
    const auto* building = Object().FindInParents<ScrollBearer>();
    if (!automation || !building) return;
    SceneObject& tools = World::Instance().Scene().Child("Automation", automation);
    tools.SetActive(true);
    building->AimAutomation(tools);
}

void TooltipControlScript::ShowScaffold() {
    if (auto* building = Object().FindInParents<ScrollBearer>()) building->ShowNextLevel(Stage::Platinum);
}

void TooltipControlScript::ToggleScaffold() {
    // The search climbs from this object and stops at the nearest one with a child of that name.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        if (SceneObject* scaffold = above->FindChild("Scaffold")) return scaffold->SetActive(!scaffold->IsActive());
    }
}

void TooltipControlScript::OnStart() {
    for (std::size_t index = 0; index < tiles.size(); ++index) tiles[index]->SetActive(index < Size);
    shown_ = Size;
    FollowTube();
}

void TooltipControlScript::OnUpdate() {
    if (!tubeTarget_) return;
    const float step = speed_ * Clock::STEP;
    const bool opening = step > 0;
    float& x = rightTube->localPosition.x;
    // The clamp makes x land exactly on the target, which the equality test below relies on to end
    // the roll.
    x = opening ? std::min(x + step, *tubeTarget_) : std::max(x + step, *tubeTarget_);
    ShowTilesUpToTube(opening);
    FollowTube();
    if (x != *tubeTarget_) return;

    tubeTarget_.reset();
    if (!opening) return;
    content->Show();
    title->Show();
}

void TooltipControlScript::RollTo(const SceneObject& tile) {
    // The speed comes from the distance still to go, so a roll that is turned back midway also
    // takes the full 0.3 seconds. A distance of 0.9 gives a speed of 3, and one of -0.9 gives -3.
    tubeTarget_ = tile.localPosition.x + TUBE_OFFSET.x;
    speed_ = (*tubeTarget_ - rightTube->localPosition.x) / ANIMATION_TIME;
}

// shown_ counts the visible tiles from the left and is also the index of the next hidden one. It
// never falls below Size while closing.
void TooltipControlScript::ShowTilesUpToTube(bool opening) {
    const float x = rightTube->localPosition.x;
    if (opening) {
        while (shown_ < tiles.size() && tiles[shown_]->localPosition.x <= x) tiles[shown_++]->SetActive(true);
    } else {
        while (shown_ > Size && tiles[shown_ - 1]->localPosition.x >= x) tiles[--shown_]->SetActive(false);
    }
}

void TooltipControlScript::FollowTube() {
    const Rect tube = rightTube->LocalTransform()(rightTube->Get<Renderer>().LocalBounds());
    if (auto* collider = Object().Find<Collider>(); collider && collider->area) collider->area->max.x = tube.max.x;

    // The slide is undone first, so that the overhang is measured from the scroll's home position
    // and not from where the last frame left it. With the roller at 4.9 and the view ending at 5,
    // 4.9 + 0.25 - 5 moves the scroll 0.15 to the left.
    Object().localPosition.x = 0;
    const float beyond = rightTube->Position().x + EDGE_ROOM - Camera::Instance().View().max.x;
    if (beyond > 0 && shown_ > Size) Object().SetPosition(Object().Position() - Vec2{beyond, 0});
}

}  // namespace quillaby
