#pragma once

#include <functional>

#include "core/BuildInfo.h"
#include "core/PlatformUtils.h"
#include "runtime/host/Host.h"
#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// Shows the marker of a choice for as long as that is the one in force.
class ChoiceMarker : public Component {
public:
    ChoiceMarker(SceneObject& marker, std::function<bool()> isChosen)
        : marker_(marker), isChosen_(std::move(isChosen)) {}

    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override { marker_->SetActive(isChosen_()); }

private:
    Ref<SceneObject> marker_;
    std::function<bool()> isChosen_;
};

/// A bar that may have a button at each end.
class BarScript : public Component {
public:
    bool ShowButtons = false;
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;

    void OnStart() override {
        leftButton->SetActive(ShowButtons);
        rightButton->SetActive(ShowButtons);
    }
};

/// Shows the version and the build number, if there is one, as in "v1.4.2_87".
class VersionScript : public Component {
public:
    Ref<LocalizedRichText> label;

    void OnStart() override {
        const std::string& build = BuildInfo::GetBuildNumber();
        label->SetCurrntText("v" + Host::Current().device.Info().appVersion + (build.empty() ? "" : "_" + build));
    }
};

/// Hides its object in a browser.
class ShowOnMobileOnly : public Component {
public:
    void OnStart() override { Object().SetActive(!PlatformUtils::IsWebGL()); }
};

}  // namespace quillaby
