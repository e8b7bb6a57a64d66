/*
 * Checks that the start goes on when one of its steps fails, and what a second loader repeats. The
 * template of the purse throws, so that step fails at every attempt. The traces are read from the
 * fake host: errors, attribution starts, requests and notifications.
 */
#include <stdexcept>

#include "progress/wallet/WalletManager.h"
#include "runtime/scene/Resources.h"
#include "scenes/SingletonesLoader.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A phone, so that every step of the start leaves a trace, whose purse cannot be made.
class StartupTest : public GameTest {
protected:
    void SetUp() override {
        game.host.device.info.platform = Platform::Android;
        // Set before the launch, so that the scenes and the throwing template are registered when
        // the start needs them.
        game.prepare = [] {
            Resources& resources = Resources::Instance();
            for (const char* scene : {"Main", "Tent"}) resources.AddScene(scene, [](SceneObject&) {});
            // A scene with a loader of its own, which the second test opens to run the start
            // again.
            resources.AddScene("Loader", [](SceneObject& scene) { scene.Child("Loader").Add<SingletonesLoader>(); });
            resources.AddTemplate(WalletManager::TEMPLATE,
                                  [](SceneObject&) -> void { throw std::runtime_error("the purse is torn"); });
        };
        game.Launch("Main");
    }

    /// The addresses asked for so far, without the backend's own.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        // Cuts each address down to its path. An address without "/api/" would make substr throw,
        // as find then gives npos.
        for (const HttpRequest& request : game.host.network.requests)
            paths.push_back(request.url.substr(request.url.find("/api/")));
        return paths;
    }
};

TEST_F(StartupTest, AFailingStepIsReportedAndTheLaterStepsStillRunInTheirOrder) {
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Exception initializing the purse is torn")));
    EXPECT_EQ(game.host.attribution.starts, 1);
    for (const char* kept : {"AssetPackManager", "GameDataManager", "CursorManagerGO", "ResolutionChangeMonitor"})
        EXPECT_TRUE(game.Find(kept)) << kept;
    // The loader's own object is gone once the start is over, while the objects it made remain.
    EXPECT_FALSE(game.Find("SingletonesLoader"));
    EXPECT_THAT(Paths(), ElementsAre("/api/settings", "/api/config?scene=Main"));
    ASSERT_EQ(game.host.notifications.scheduled.size(), 1);
    EXPECT_EQ(game.host.notifications.scheduled[0].title, "Hi!");
}

TEST_F(StartupTest, ALaterLoaderMakesNothingNewButAnotherTestNotification) {
    // Takes away the report of the first start, so that the one matched below must come from the
    // second loader.
    game.TakeErrors();
    World::Instance().LoadScene("Loader");
    game.Step(2);
    // The purse was never made, so the second loader tries it again and fails in the same way.
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Exception initializing the purse is torn")));
    EXPECT_EQ(game.host.attribution.starts, 1);
    // Only the config is asked for again, now with the new scene's name; the settings are not.
    EXPECT_THAT(Paths(), ElementsAre("/api/settings", "/api/config?scene=Main", "/api/config?scene=Loader"));
    EXPECT_EQ(game.host.notifications.scheduled.size(), 2);
}

}  // namespace
}  // namespace quillaby
