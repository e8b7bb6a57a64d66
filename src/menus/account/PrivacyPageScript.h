#pragma once

#include <string_view>

#include "runtime/scene/Component.h"

namespace quillaby {

/// Opens a page of the deployment's web host in the user's browser.
void OpenWebPage(std::string_view path);

/// Leads through the parental gate to the privacy page of the menu that it lies in.
class PrivacyButtonScript : public Component {
public:
    void ShowPrivacyPage() const;
};

class PrivacyPageScript : public Component {
public:
    static void OpenEULA() { OpenWebPage("/terms-and-conditions"); }
    static void OpenPrivacyPolicy() { OpenWebPage("/privacy-policy"); }
    static void OpenDeletePersonalInfo();
};

}  // namespace quillaby
