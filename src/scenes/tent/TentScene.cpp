/*
 * Builds the account menu and the tent scene around it. BuildAccountMenu makes the frame first,
 * then hands its MenuScript to one function per page; the page functions in turn add widgets and
 * tie them to scripts. DescribeTent registers that builder as a template of its own and also
 * inside the scene, so a change to a page shows in both places. Several buttons capture the menu
 * or a script by reference, which holds only while that object lives as long as the button.
 */
#include "scenes/tent/TentScene.h"

#include "menus/account/DebugScreen.h"
#include "menus/account/LoginBtnScript.h"
#include "menus/account/LoginIndicators.h"
#include "menus/account/PrivacyPageScript.h"
#include "menus/account/UserInfoMainPageScript.h"
#include "menus/navigation/MenuOpeners.h"
#include "menus/navigation/MenuScenes.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "scenes/menus/MenuFrame.h"
#include "scenes/menus/PageParts.h"
#include "scenes/tent/AccountForms.h"
#include "scenes/tent/PageFurniture.h"
#include "scenes/tent/StatisticsTable.h"

namespace quillaby {
namespace {

// The script holds one picture for each login state. It serves the portrait and also the symbol on
// the login button.
void ShowLoginState(SceneObject& picture, Sprite loggedIn, Sprite loggedOut) {
    auto& avatar = picture.Add<AvatarScript>();
    avatar.loggedIn = loggedIn;
    avatar.loggedOut = loggedOut;
}

/// The avatar, and beside it the coins on a badge.
Label& AddPortrait(SceneObject& page, float y) {
    const Sprite picture = "ui/wallet/badge";
    SceneObject& portrait = page.Child("Portrait").At({0, y});
    ShowLoginState(portrait.Child("Avatar").At({-1.75F, 0}), "ui/avatar/logged_in", "ui/avatar/logged_out");
    SceneObject& badge = portrait.Child("Coins").At({1.3F, 0}).Picture(picture);
    // The coin and the amount stand at points that the badge's picture names, so their places come
    // from the picture and not from numbers here.
    badge.Child("Coin").At(picture.Anchor("coin")).Picture("ui/coin/bronze").Scaled(1.7F);
    Label& amount = AddLabel(badge, "Amount", picture.Anchor("amount"), {.size = 0.55F, .box = {1.5F, 0}});
    MirrorForRightToLeft(portrait);
    return amount;
}

void AddNickname(UserInfoMainPageScript& info, float y) {
    InputField& field = AddField(info.Object(), "Nickname", {0, y}, "NICKNAME");
    field.label->style.align = Align::Center;
    field.label->style.weight = FontWeight::Bold;
    field.Changed.Subscribe(info, &UserInfoMainPageScript::OnNicknameChanged);
    field.EditEnded.Subscribe(info, UserInfoMainPageScript::OnEndEdit);
    // Submitting only takes the focus from the field; the name itself is handled by the two events
    // above.
    field.Submitted.Subscribe(field, &InputField::Unfocus);
    info.NickName = field;
}

void AddPrivacyButton(SceneObject& page, float y) {
    // The button starts without an action, because the action needs a script that can only be
    // added once the button's object exists.
    auto& button = AddSymbolButton(page, "PRIVACY", "blue_long", "privacy", {0, y}, {});
    auto& privacy = button.Object().Add<PrivacyButtonScript>();
    button.OnClick = [&privacy] { privacy.ShowPrivacyPage(); };
}

void AddLoginOrLogoutButton(SceneObject& page, float y) {
    auto& button = AddSymbolButton(page, LoginBtnScript::LOGIN_KEY, "green_long", "login", {0, y}, {});
    SceneObject& object = button.Object();
    // The button is made under its login key, then renamed, so that its name fits both states.
    object.name = "LoginOrLogout";
    // The pictures look swapped, but the symbol shows what a press would do: a player who is
    // logged in sees logout.
    ShowLoginState(object.GetChild("Symbol"), "ui/symbol/logout", "ui/symbol/login");
    auto& login = object.Add<LoginBtnScript>();
    login.txt = object.GetChild("Text").Get<LocalizedRichText>();
    button.OnClick = [&login] { login.PerformOperation(); };
}

void AddAccountMainPage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::MAIN_PAGE_INDX, "UserInfo", "ACCOUNT");
    auto& info = page.Add<UserInfoMainPageScript>();
    info.coinsAmount = AddPortrait(page, 2.35F);
    AddNickname(info, 0.7F);
    AddSymbolButton(page, "STATISTICS", "blue_long", "statistics", {0, -0.6F}, [&menu] { menu.ShowStatisticsPage(); });
    AddPrivacyButton(page, -1.7F);
    AddLoginOrLogoutButton(page, -2.8F);
    AddTextButton(page, "LOGIN_TO_SAVE", {0, -3.8F}, 8, [&menu] { menu.ShowLoginPage(); }).Add<LoginButtonScript>();
}

void AddPrivacyPage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::PRIVACY_POLICIES_PAGE_INDX, "Privacy", "PRIVACY");
    page.Add<PrivacyPageScript>();
    page.Child("Lock").At({0, 2.2F}).Picture("ui/button/privacy").Scaled(1.9F);
    AddSymbolButton(page, "TERMS_AND_CONDITIONS", "blue_long", "ok", {0, 0.2F}, PrivacyPageScript::OpenEULA);
    AddSymbolButton(page, "PRIVACY_POLICY", "blue_long", "privacy", {0, -1}, PrivacyPageScript::OpenPrivacyPolicy);
    page.Child("Divider").At({0, -2.05F}).Picture("ui/menu/divider").Scaled(0.9F);
    AddSymbolButton(page, "DELETE_PERSONAL_INFO", "red_long", "delete", {0, -3.1F},
                    PrivacyPageScript::OpenDeletePersonalInfo);
}

void AddDebugPage(MenuScript& menu) {
    SceneObject& page = AddGardenPage(menu, MenuScript::DEBUG_PAGE_INDX, "Debug", "DEBUG");
    auto& debug = page.Add<DebugScreen>();
    AddSymbolButton(page, "USER_ID", "blue_long", "user", {0, 2.3F}, DebugScreen::ShowUserId);
    AddSymbolButton(page, "PLAY_VIDEO", "blue_long", "continue", {0, 1.1F}, DebugScreen::PlayVideo);
    page.Child("Divider").Picture("ui/menu/divider").Scaled(0.9F);
    debug.url = AddField(page, "Url", {0, -1.1F}, "https://");
    // This action needs the page's own script, which holds the url field; the two buttons above
    // make static calls.
    AddSymbolButton(page, "PLAY_VIDEO_VIA_URL", "blue_long", "language", {0, -2.3F},
                    [&debug] { debug.PlayVideoViaUrl(); });
}

void BuildAccountMenu(SceneObject& root) {
    // The frame comes first, since the pages are added to the MenuScript it returns.
    MenuScript& menu = BuildMenuFrame(root);
    AddAccountMainPage(menu);
    AddLoginPage(menu);
    AddStatisticsPage(menu);
    AddRegistrationPage(menu);
    AddParentalGatePage(menu);
    AddPrivacyPage(menu);
    AddDebugPage(menu);
}

void BuildTent(SceneObject& scene) {
    AddScenery(scene, "backdrop/tent");
    AddSceneSounds(scene, Sound::TentEnter, BackgroundSound::Tent);
    scene.Child("Menu", BuildAccountMenu);
    scene.Child("Tent").Add<TentScript>();
}

}  // namespace

void DescribeTent(Resources& resources) {
    resources.AddTemplate(USER_MENU_TEMPLATE, BuildAccountMenu);
    resources.AddScene("Tent", BuildTent);
}

}  // namespace quillaby
