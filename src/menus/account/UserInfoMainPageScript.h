#pragma once

#include <cstddef>

#include "menus/frame/IMenuPage.h"
#include "runtime/controls/InputField.h"

namespace quillaby {

/// The account menu's first page: the child's coins and nickname, and the way in or out of an account.
class UserInfoMainPageScript : public Component, public IMenuPage {
public:
    Ref<Label> coinsAmount;
    Ref<InputField> NickName;

    /// Letters enough for any name: a longer one would make the settings too large for the backend to take.
    static constexpr std::size_t MOST_NICKNAME_LETTERS = 40;

    void Init() override;
    void OnPageShown() override {}

    void OnNicknameChanged() const;
    static void OnEndEdit();

    void OnStart() override { Init(); }
};

}  // namespace quillaby
