/*
 * Runs the start-up steps one after another while its object is created, each behind its own
 * guard, and destroys the object when it starts. A failure is logged and the next step still runs,
 * so no step can count on the success of those before it.
 */
#include "scenes/SingletonesLoader.h"

#include "app/ScreenResolutionMonitor.h"
#include "city/upgrades/UpgradeButton.h"
#include "progress/GameDataManager.h"
#include "progress/ProgressManager.h"
#include "progress/wallet/WalletManager.h"
#include "services/account/LoginManager.h"
#include "services/outreach/AttributionManager.h"
#include "services/outreach/ConfigManager.h"
#include "services/outreach/NotificationManager.h"
#include "services/packs/AssetPackManager.h"
#include "ui/CursorManager.h"

namespace quillaby {

void SingletonesLoader::OnCreate() {
    Init([] { AttributionManager::Instance().Init(); });
    Init([] { AssetPackManager::Instance(); });
    Init([] { GameDataManager::Instance(); });
    Init([] { WalletManager::Instance().Init(); });
    Init([] { CursorManager::Instance(); });
    Init([] { ScreenResolutionMonitor::Instance(); });
    // The progress manager is fetched inside the step, so a failure there is caught as well.
    Init([] { LoginManager::Instance().Init(ProgressManager::Instance()); });
    Init([] { UpgradeButton::Instance(); });
    Init([] { ConfigManager::Instance().GetConfig("Main"); });
    Init([] { NotificationManager::Instance().Init(); });
}

// What does not derive from std::exception passes through to the caller and ends the sequence.
void SingletonesLoader::Init(void (*step)()) {
    try {
        step();
    } catch (const std::exception& exception) {
        Log::Error("Exception initializing {}", exception.what());
    }
}

}  // namespace quillaby
