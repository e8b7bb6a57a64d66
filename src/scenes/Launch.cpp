/*
 * Registers the game's scenes and templates with the shared resources, connects the events between
 * folders, and then starts the first scene. Describing comes before starting, since a scene has to
 * exist before it can be opened by name; Launch in the header keeps that order.
 */
#include "scenes/Launch.h"

#include "core/PlatformUtils.h"
#include "core/settings/Deployment.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/World.h"
#include "scenes/SingletonesLoader.h"
#include "scenes/Wiring.h"
#include "scenes/board/BoardScene.h"
#include "scenes/city/CityScene.h"
#include "scenes/city/Upgrades.h"
#include "scenes/developer/DeveloperScene.h"
#include "scenes/developer/NarratorsScene.h"
#include "scenes/developer/WidgetsScene.h"
#include "scenes/levels/LevelScenes.h"
#include "scenes/menus/PuzzleMenu.h"
#include "scenes/narrator/Overlay.h"
#include "scenes/scales/PrototypeScene.h"
#include "scenes/scales/ScalesScene.h"
#include "scenes/shared/Catalogues.h"
#include "scenes/shared/Coins.h"
#include "scenes/shared/Popups.h"
#include "scenes/shared/Wallet.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/tent/TentScene.h"
#include "scenes/workshop/WorkshopScene.h"

namespace quillaby {

void DescribeGame() {
    // Called for its effect alone, ahead of all the descriptions; the returned settings are not
    // used here.
    Deployment::Instance();
    Resources& resources = Resources::Instance();

    DescribeCatalogues(resources);
    DescribePopups(resources);
    DescribeCoins(resources);
    DescribeBoardScene(resources);
    DescribePuzzleMenu(resources);
    DescribeLevelScenes(resources);
    DescribeWallet(resources);
    DescribeScalesScene(resources);
    DescribeNarrators(resources);
    DescribeStartup(resources);
    DescribeTent(resources);
    DescribeWorkshop(resources);

    DescribeCity(resources);
    DescribeUpgrades(resources);
    // For other users these scenes and the prototype are not described here at all.
    if (PlatformUtils::IsDeveloper()) {
        DescribeDeveloperScene(resources);
        DescribeNarratorsScene(resources);
        DescribeWidgetsScene(resources);
        DescribeScalesPrototype(resources);
    }

    WireFolders();
}

void StartGame(std::string_view firstScene) {
    World::Instance().LoadScene(firstScene);
    // The load takes effect in the next step, so the loader lands in the scene that is current
    // now. An unknown name throws above, and then the loader is not made.
    World::Instance().Scene().Child("SingletonesLoader").Add<SingletonesLoader>();
}

}  // namespace quillaby
