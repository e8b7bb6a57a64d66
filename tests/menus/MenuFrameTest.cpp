/*
 * Checks how a menu frame opens, turns its pages, closes and hides things in the scene, using a
 * small settings menu made for the purpose. SetUp registers that menu as the template behind the
 * settings button and launches a scene with the button in it. Open taps the button and returns the
 * menu once it is open. The pages write their callbacks into the shared list `calls`, whose order
 * the tests compare.
 */
#include "app/SceneChanger.h"
#include "menus/frame/FloatingMenuScript.h"
#include "menus/navigation/MenuOpeners.h"
#include "runtime/scene/Resources.h"
#include "scenes/menus/MenuFrame.h"
#include "scenes/menus/Navigation.h"
#include "support/GameTest.h"
#include "ui/layout/HideableSceneObject.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs a page's callbacks as lines such as "init C" and "shown C". The list belongs to the fixture
// and is only pointed to, so it has to outlive the pages.
struct RecordingPage : Component, IMenuPage {
    std::vector<std::string>* calls;

    explicit RecordingPage(std::vector<std::string>& log) : calls(&log) {}
    void Init() override { calls->push_back("init " + Object().name); }
    void OnPageShown() override { calls->push_back("shown " + Object().name); }
};

/// A scene with a settings button, whose menu has the pages "A", "B" and "C".
class MenuFrameTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the launch, so that the template is known when the button is tapped. The
        // pages are made tappable so that CanTap("B") can tell which of them is up.
        game.prepare = [this] {
            Resources::Instance().AddScene("Elsewhere", [](SceneObject& scene) { AddHideable(scene); });
            Resources::Instance().AddTemplate(SETTINGS_MENU_TEMPLATE, [this](SceneObject& root) {
                MenuScript& menu = BuildMenuFrame(root);
                int index = 0;
                for (const char* name : {"A", "B", "C"})
                    AddMenuPage(menu, index++, name).Tappable({2, 2}).Add<RecordingPage>(calls);
            });
        };
        game.LaunchWith([](SceneObject& scene) { AddSettingsButton(scene); });
    }

    // The reference is good only as long as this menu lives. Closing destroys the menu, so the
    // next one has to be fetched by another call.
    MenuScript& Open() {
        game.Tap("Settings");
        auto& menu = game.The<MenuScript>();
        game.WaitUntil("the menu to open", [&] { return menu.IsOpen(); });
        game.Step();
        return menu;
    }

    static SceneObject& AddHideable(SceneObject& parent) {
        return parent.Child("Hideable").Add<HideableSceneObject>().Object();
    }

    std::vector<std::string> calls;
};

TEST_F(MenuFrameTest, AMenuTakesTapsOnlyWhileItIsOpenAndIsMadeAfreshEachTime) {
    game.Tap("Settings");
    // Asks for a second menu while the first is still opening, which must not add one.
    game.The<SettingsBtnScript>().ShowSettingsPanel();
    EXPECT_EQ(World::Instance().FindAll<MenuScript>().size(), 1U);
    EXPECT_FALSE(game.CanTap("A"));

    const Ref<MenuScript> first = game.The<MenuScript>();
    game.Wait(1s);
    EXPECT_TRUE(game.Heard("MenuOpen"));
    EXPECT_TRUE(game.CanTap("A"));
    EXPECT_FALSE(game.CanTap("Settings"));

    game.Tap("Close");
    EXPECT_FALSE(game.CanTap("A"));
    game.Wait(1s);
    // The Ref turns false once the menu that it pointed to is destroyed.
    EXPECT_FALSE(first);
    Open();
    // Opening a menu calls neither Init nor OnPageShown on its first page; the log fills only when
    // pages are turned.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(MenuFrameTest, PagesRiseFromBelowAndTheBackButtonRetracesThem) {
    MenuScript& menu = Open();
    EXPECT_FALSE(game.CanTap("PreviousPage"));

    menu.ShowPage(2);
    game.Wait(0.25s);
    // Halfway through the slide, page 2 has come up to about -5 while page 0 has moved to about 5.
    // Init has been called by then, but OnPageShown waits for the slide to end.
    EXPECT_NEAR(menu.pages[2]->Position().y, -5, 0.4);
    EXPECT_NEAR(menu.pages[0]->Position().y, 5, 0.4);
    EXPECT_THAT(calls, ElementsAre("init C"));
    game.Wait(0.3s);

    menu.ShowPage(1);
    // The repeated call changes nothing: the log below has "init B" once. Turned to from page 2,
    // page 1 starts at 10, on the other side from where page 2 came in.
    menu.ShowPage(1);
    EXPECT_EQ(menu.pages[1]->Position().y, 10);
    game.Wait(0.6s);
    EXPECT_TRUE(game.CanTap("B"));
    EXPECT_FALSE(menu.pages[2]->IsActive());

    // The way was A, C, B, so going back shows C and then A. Steps back are not added to the way,
    // or the button would still be there at the end.
    for (const char* page : {"C", "A"}) {
        game.Tap("PreviousPage");
        game.Wait(0.6s);
        EXPECT_TRUE(game.CanTap(page));
    }
    EXPECT_FALSE(game.CanTap("PreviousPage"));
    EXPECT_THAT(calls, ElementsAre("init C", "shown C", "init B", "shown B", "init C", "shown C", "init A", "shown A"));
}

TEST_F(MenuFrameTest, TurningBackInTheMiddleOfASlideLeavesOnePageShown) {
    MenuScript& menu = Open();
    menu.ShowPage(1);
    game.Wait(0.2s);
    menu.ShowPreviousPage();
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("A"));
    EXPECT_FALSE(menu.pages[1]->IsActive());
    // Page B was left before its slide ended, so it has an "init" without a "shown".
    EXPECT_THAT(calls, ElementsAre("init B", "init A", "shown A"));
}

TEST_F(MenuFrameTest, AWishForTheLoginPageServesOneMenuOnly) {
    // Raised while no menu exists. The first one opened uses the wish up, and the second starts on
    // the main page again.
    SceneChanger::Instance().LoginPageWanted.Raise();
    EXPECT_EQ(Open().CurrentPage(), MenuScript::LOGIN_PAGE_INDX);
    game.Tap("Close");
    game.Wait(1s);
    EXPECT_EQ(Open().CurrentPage(), MenuScript::MAIN_PAGE_INDX);
}

TEST_F(MenuFrameTest, AMenuWithoutAGateRefusesAGuardedAction) {
    Open().WithParentControl([&] { calls.emplace_back("allowed"); }, [&] { calls.emplace_back("refused"); });
    EXPECT_THAT(calls, ElementsAre("refused"));
}

TEST_F(MenuFrameTest, OnlyWhatAMenuHidComesBackWhenItBeginsToClose) {
    SceneObject& scene = World::Instance().Scene();
    SceneObject& marked = AddHideable(scene);
    // Was hidden before the menu opened, so closing must not show it: the menu has to remember
    // what it hid itself.
    SceneObject& hiddenBefore = AddHideable(scene).Hidden();
    SceneObject& exempt = AddHideable(scene);
    exempt.Get<HideableSceneObject>().HideOnMenuOpen = false;

    const Ref<MenuScript> menu = Open();
    EXPECT_FALSE(marked.IsActive());
    EXPECT_TRUE(exempt.IsActive());

    game.Tap("Close");
    game.Step(2);
    // The menu still exists two frames after the tap, so the marked object returns when closing
    // begins and not when the menu is destroyed.
    EXPECT_TRUE(menu);
    EXPECT_TRUE(marked.IsActive());
    EXPECT_FALSE(hiddenBefore.IsActive());
}

TEST_F(MenuFrameTest, TheWalletComesBackWhenAnOpenMenuGoesWithItsScene) {
    Open();
    EXPECT_FALSE(game.CanTap("WalletButton"));
    // The menu goes without ever being closed, and the wallet has to return all the same.
    // "Elsewhere" adds just a hideable object, so the button checked afterwards does not come from
    // that scene.
    SceneChanger::LoadScene("Elsewhere");
    game.WaitForScene("Elsewhere");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("WalletButton"));
}

TEST_F(MenuFrameTest, AFloatingMenuOutlivesItsSceneAndHidesWhatTheNextOneMarks) {
    Open().Object().Add<FloatingMenuScript>();
    game.Step();
    SceneChanger::LoadScene("Elsewhere");
    game.WaitForScene("Elsewhere");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("A"));
    // This object was made after the menu had opened, and is hidden nevertheless until the menu
    // closes.
    EXPECT_FALSE(World::Instance().Scene().GetChild("Hideable").IsActive());

    game.Tap("Close");
    game.Wait(1s);
    EXPECT_TRUE(World::Instance().Scene().GetChild("Hideable").IsActive());
}

}  // namespace
}  // namespace quillaby
