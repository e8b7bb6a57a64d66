/*
 * Stores progress and settings on quitting.
 */
#include "progress/GameDataManager.h"

#include "progress/ProgressManager.h"
#include "runtime/scene/World.h"
#include "services/account/UserSettingsManager.h"

namespace quillaby {

GameDataManager& GameDataManager::Instance() {
    return PersistentComponent<GameDataManager>("GameDataManager");
}

void GameDataManager::OnQuit() {
    // False sends queued updates, if logged in, rather than owing the account a whole document.
    ProgressManager::Instance().SaveProgress(false);
    UserSettingsManager::Instance().SaveGameData();
}

}  // namespace quillaby
