#pragma once

#include "core/settings/Deployment.h"
#include "progress/developer/BulkUpgrader.h"
#include "runtime/scene/Component.h"
#include "services/account/LoginManager.h"

namespace quillaby {

/// The developer's button that migrates the backend's documents. The run keeps the developer token afterwards.
class PlaygroundBtn : public Component {
public:
    void OnRelease() override {
        LoginManager::Instance().SetToken(Deployment::Instance().developerToken);
        BulkUpgrader::DoUpgrade();
    }
};

}  // namespace quillaby
