/*
 * Carries out the debug page's buttons. Both video buttons first fill in the shared request of
 * VideoPlayerScript and then load a scene.
 */
#include "menus/account/DebugScreen.h"

#include "app/SceneChanger.h"
#include "services/account/LoginManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/video/VideoPlayerScript.h"

namespace quillaby {

void DebugScreen::ShowUserId() {
    PopupManager::Instance().ShowMessage("USER_ID", LoginManager::Instance().GetUserId());
}

void DebugScreen::PlayVideo() {
    VideoPlayerScript::Requested().isViaUrl = false;
    SceneChanger::LoadScene("StartupScreen");
}

void DebugScreen::PlayVideoViaUrl() const {
    // Replaces the whole request, so nothing of an earlier one remains.
    VideoPlayerScript::Requested() = {.isViaUrl = true, .DebugVideoURL = url->Value()};
    SceneChanger::LoadScene("Video");
}

}  // namespace quillaby
