#pragma once

#include "core/Subscriber.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The button that opens the upgrades menu from any scene, and rings its bell when something can be bought.
class UpgradeButton : public Component, public Subscriber {
public:
    static constexpr const char* TEMPLATE = "Prefab/UI/buttons/UpgradeProgress/UpgradeButton Variant";

    /// The upgrades menu, which opens by itself.
    Template progressBarTemplate;
    Ref<SceneObject> upgradesIndicator;

    static UpgradeButton& Instance();

    /// The lighthouse does not count: it rises by itself.
    static bool IsCanUpgrade();
    /// The first showing of a run publishes "UPGRADE_AVAILABLE".
    void ShowIndicator(bool visible);
    void Open();
    /// Shows what has been bought, going to the city for it when need be.
    static void DoUpgrades();

    void Accept(Sender, std::string_view, Arguments) override { RefreshIndicator(); }
    void OnStart() override;

private:
    static constexpr float FIRST_CHECK_DELAY = 2;

    /// An offer may be a later stage that happens to be cheaper, but the menu sells the stages only in order.
    static bool CanAffordNextStage(std::string_view level);

    void RefreshIndicator() { ShowIndicator(IsCanUpgrade()); }
    void OnMenuClosed();

    Ref<SceneObject> progressBar_;
};

}  // namespace quillaby
