#include "scenes/Launch.h"

#include "core/PlatformUtils.h"
#include "core/settings/Deployment.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/World.h"
#include "scenes/SingletonesLoader.h"
#include "scenes/Wiring.h"
#include "scenes/developer/WidgetsScene.h"
#include "scenes/menus/PuzzleMenu.h"
#include "scenes/shared/Catalogues.h"
#include "scenes/shared/Popups.h"
#include "scenes/shared/Wallet.h"

namespace quillaby {

void DescribeGame() {
    Deployment::Instance();
    Resources& resources = Resources::Instance();

    DescribeCatalogues(resources);
    DescribePopups(resources);
    DescribePuzzleMenu(resources);
    DescribeWallet(resources);

    if (PlatformUtils::IsDeveloper()) {
        DescribeWidgetsScene(resources);
    }

    WireFolders();
}

void StartGame(std::string_view firstScene) {
    World::Instance().LoadScene(firstScene);
    World::Instance().Scene().Child("SingletonesLoader").Add<SingletonesLoader>();
}

}  // namespace quillaby
