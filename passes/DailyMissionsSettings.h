#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/ItemId.h"
#include "items/rewards/RewardsSettings.h"
#include "passes/DailyMissionType.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// One step of a mission chain, or one milestone: the amount to reach and the reward ids.
struct DailyMissionStepSettings {
    int requirement = 0;
    std::vector<int> rewards;
};

// A story scene's missions: per kind, the chain of steps in order (kinds in
// the order of DailyMissionType; kinds without steps are left out).
struct DailyMissionsStageSettings {
    Scene scene = Scene::None;
    std::vector<std::pair<DailyMissionType, std::vector<DailyMissionStepSettings>>> missions;

    const std::vector<DailyMissionStepSettings>* Get(DailyMissionType type) const;
};

// The remote table "dailyMissions": the reward catalogue, the milestones over
// the progress item and the missions of each story scene.
class DailyMissionsSettings {
public:
    RewardsSettings rewards;
    ItemId progressItemId = ItemId::DailyMissionsToken;
    std::vector<DailyMissionStepSettings> milestones;
    std::vector<DailyMissionsStageSettings> stages;

    // Null for a scene without missions.
    const DailyMissionsStageSettings* GetStage(Scene scene) const;
};

// Missing lists read empty and unknown mission kinds are skipped; a member of
// the wrong kind, a scene or item that names none, or a negative requirement
// fails the read.
void ReadJson(const nlohmann::json& json, DailyMissionsSettings& settings);

}  // namespace Tundralis
