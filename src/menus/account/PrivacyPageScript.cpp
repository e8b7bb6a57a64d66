/*
 * Opens the legal and personal-data pages in the device's browser, and asks the parental gate
 * before the menu turns to its privacy page.
 */
#include "menus/account/PrivacyPageScript.h"

#include "core/settings/Deployment.h"
#include "menus/frame/MenuScript.h"
#include "runtime/host/Host.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

void OpenWebPage(std::string_view path) {
    Host::Current().device.OpenAddress(fmt::format("https://{}{}", Deployment::Instance().webHost, path));
}

void PrivacyButtonScript::ShowPrivacyPage() const {
    auto* menu = Object().FindInParents<MenuScript>();
    // No second action is given, so a menu without a gate does nothing.
    if (menu) menu->WithParentControl([menu] { menu->ShowPrivacyPolicyPage(); });
}

void PrivacyPageScript::OpenDeletePersonalInfo() {
    Host::Current().device.OpenAddress(HttpManager::GetURL("/cp/settings?category=account-details&item=delete-info"));
}

}  // namespace quillaby
