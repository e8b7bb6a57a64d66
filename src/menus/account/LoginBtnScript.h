#pragma once

#include <string>

#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// The main page's button that leads to the login page, or logs out.
class LoginBtnScript : public Component {
public:
    static constexpr const char* LOGIN_KEY = "LOGIN";
    static constexpr const char* LOGOUT_KEY = "LOGOUT";

    Ref<LocalizedRichText> txt;

    void Refresh();

    /// Does what the caption says.
    void PerformOperation() const;

    void OnStart() override { Refresh(); }

private:
    std::string key_ = LOGIN_KEY;
};

}  // namespace quillaby
