#pragma once

#include "city/buildings/AbstractMainBuilding.h"

namespace quillaby {

/// A building that follows its level's stage, and begins by showing what was bought while the child was away.
class General : public AbstractMainBuilding {
public:
    void OnStart() override {
        CityStagesManager& city = CityStagesManager::Instance();
        SetLevelStage();
        city.StageChanged.Subscribe(*this, &General::OnStateChanged);
        city.ApplyPendingUpgrades(levelName);
        city.OnBuildingLoaded(levelName);
    }

private:
    void OnStateChanged(const BuildingStageResult& result) {
        if (result.LevelName == levelName) SetLevelStage(result);
    }
};

}  // namespace quillaby
