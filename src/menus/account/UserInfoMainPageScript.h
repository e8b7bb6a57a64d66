#pragma once

#include "menus/frame/IMenuPage.h"
#include "runtime/controls/InputField.h"

namespace quillaby {

/// The account menu's first page: the child's coins and nickname, and the way in or out of an account.
class UserInfoMainPageScript : public Component, public IMenuPage {
public:
    Ref<Label> coinsAmount;
    Ref<InputField> NickName;

    void Init() override;
    void OnPageShown() override {}

    void OnNicknameChanged() const;
    static void OnEndEdit();

    void OnStart() override { Init(); }
};

}  // namespace quillaby
