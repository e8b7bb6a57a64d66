#include "scenes/SingletonesLoader.h"

#include "app/ScreenResolutionMonitor.h"
#include "services/packs/AssetPackManager.h"
#include "ui/CursorManager.h"

namespace quillaby {

void SingletonesLoader::OnCreate() {
    Init([] { AssetPackManager::Instance(); });
    Init([] { CursorManager::Instance(); });
    Init([] { ScreenResolutionMonitor::Instance(); });
}

void SingletonesLoader::Init(void (*step)()) {
    try {
        step();
    } catch (const std::exception& exception) {
        Log::Error("Exception initializing {}", exception.what());
    }
}

}  // namespace quillaby
