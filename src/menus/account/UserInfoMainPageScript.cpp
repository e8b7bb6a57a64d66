/*
 * Shows the coins and nickname on the account page and takes over changes to the nickname. Init
 * fills the page at the start and again when the menu turns to it. OnNicknameChanged puts what is
 * typed into the game data, and OnEndEdit has that data saved.
 */
#include "menus/account/UserInfoMainPageScript.h"

#include "app/Game.h"
#include "menus/account/FormBehaviour.h"
#include "menus/account/LoginBtnScript.h"
#include "progress/wallet/WalletManager.h"
#include "runtime/base/Text.h"
#include "services/account/UserSettingsManager.h"

namespace quillaby {
namespace {

/// A whole number with its thousands set apart, as the readers of the current language write them.
std::string WithGroupSeparators(double number) {
    constexpr std::size_t GROUP = 3;
    const LanguageId language = Localized::Instance().getCurrentLanguage();
    const bool spaced = language == LanguageId::Russian || language == LanguageId::Ukrainian;
    // The sign is left off until the end; otherwise it would count as a digit and -123 would
    // become "-,123".
    std::string digits = fmt::format("{:.0f}", std::abs(number));
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (std::size_t end = digits.size(); end > GROUP; end -= GROUP) digits.insert(end - GROUP, spaced ? " " : ",");
    return number < 0 ? "-" + digits : digits;
}

}  // namespace

void UserInfoMainPageScript::Init() {
    coinsAmount->text = WithGroupSeparators(WholeCoins(WalletManager::Instance().GetAvailableInBronze()));
    const UserData& user = Game::Instance().GetGameData().UserData;
    NickName->SetValue(user.Name.empty() ? user.Username : user.Name);
    if (auto* loginBtn = Object().FindInChildren<LoginBtnScript>(Search::All)) loginBtn->Refresh();
}

void UserInfoMainPageScript::OnNicknameChanged() const {
    const std::u32string letters = Text::Decode(NickName->Value());
    if (letters.size() > MOST_NICKNAME_LETTERS) {
        // Cuts between decoded letters, since a cut between bytes could split one.
        return NickName->SetValue(Text::Encode(std::u32string_view(letters).substr(0, MOST_NICKNAME_LETTERS)));
    }
    // The user name that stands in for a missing nickname is not one.
    if (NickName->IsFocused()) Game::Instance().GetGameData().UserData.Name = NickName->Value();
    FollowDirectionOfText(*NickName);
}

void UserInfoMainPageScript::OnEndEdit() {
    UserSettingsManager::Instance().SaveGameData();
}

}  // namespace quillaby
