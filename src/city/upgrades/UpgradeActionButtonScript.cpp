/*
 * Runs the lights as an endless routine, whose handle is kept so that a restart replaces the old
 * chase.
 */
#include "city/upgrades/UpgradeActionButtonScript.h"

#include "city/upgrades/UpgradeBuildingScript.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void UpgradeActionButtonScript::StartAnimation() {
    StopAnimation();
    chase_ = Start(Chase());
}

void UpgradeActionButtonScript::StopAnimation() {
    chase_.Stop();
    // `STEPS` lies past the last step that lights anything, so all three go dark.
    ShowStep(STEPS);
}

void UpgradeActionButtonScript::OnRelease() {
    SoundManager::Play(Sound::UpgradeClick);
    buildingScript->DoUpgrade();
}

Routine UpgradeActionButtonScript::Chase() {
    SoundManager::Play(Sound::UpgradeShowing);
    while (true) {
        for (int step = 0; step < STEPS; ++step) {
            ShowStep(step);
            co_await Seconds{BETWEEN_ACTIONS};
        }
        SoundManager::Play(Sound::UpgradeShowing);
        co_await Seconds{BETWEEN_LOOPS};
    }
}

// Steps 0 to 4 show light 1, lights 1 and 2, lights 2 and 3, light 3, and none.
void UpgradeActionButtonScript::ShowStep(int step) {
    active1->SetActive(step == 0 || step == 1);
    active2->SetActive(step == 1 || step == 2);
    active3->SetActive(step == 2 || step == 3);
}

}  // namespace quillaby
