#pragma once

#include <string>
#include <vector>

#include "city/upgrades/UpgradeBuildingScript.h"

namespace quillaby {

class MenuScript;

/// A level's row in the upgrades menu: the stages it has reached, what the next one takes, and those beyond.
class UpgradeRowScript : public Component {
public:
    std::string Level;
    /// One for each stage, from the ruin on.
    std::vector<Ref<UpgradeBuildingScript>> buildings;
    Ref<MenuScript> menuScript;

    /// Purchases that the city has yet to show count as reached.
    void SetLevel();
    void Rearrange();

    void OnStart() override;

private:
    static constexpr float START_X_OFFSET = -4.5F;
    static constexpr float PICTURE_ROOM = 1.2F;
    static constexpr float CIRCLE_ROOM = 0.4F;
    static constexpr float BARS_ROOM = 2;

    /// How near the next stage is.
    struct Standing {
        float money = 0;  ///< From 1 on it is enough.
        float need = 1;   ///< The success rate that is asked for, as a share of 1.
        bool allowed = false;
    };

    void OnContentShown();
    void ShowNextStage(UpgradeBuildingScript& widget, Stage stage) const;
    Standing StandingFor(const TempleUpgrade& upgrade) const;
    /// Platinum is not paid for: every level that is built with coins must have reached gold.
    Standing ShowPlatinumStanding(UpgradeBuildingScript& widget, double rate) const;
    float NeedFor(Stage stage) const;
};

}  // namespace quillaby
