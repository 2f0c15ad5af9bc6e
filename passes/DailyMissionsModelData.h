#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "passes/DailyMission.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

// The missions of the day, the milestones claimed, the scene the missions
// were made for (None: never made) and the moment of the next reset.
class DailyMissionsModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::DailyMissionsModel; }

    std::vector<DailyMission>& Missions() { return _missions; }
    const std::vector<DailyMission>& Missions() const { return _missions; }
    std::vector<int>& ClaimedMilestones() { return _claimedMilestones; }
    const std::vector<int>& ClaimedMilestones() const { return _claimedMilestones; }
    Scene LastGeneratedMissionsScene() const { return _lastGeneratedMissionsScene; }
    void SetLastGeneratedMissionsScene(Scene scene) { _lastGeneratedMissionsScene = scene; }
    std::int64_t NextDailyMissionResetTime() const { return _nextDailyMissionResetTime; }
    void SetNextDailyMissionResetTime(std::int64_t time) { _nextDailyMissionResetTime = time; }

    // The saved texts of the two lists.
    std::string MissionsJson() const;
    std::string MilestonesJson() const;
    // The same into `out` (emptied first), so a save-all writes them into
    // kept buffers and an unchanged list costs no allocation.
    void WriteMissionsJson(std::string& out) const;
    void WriteMilestonesJson(std::string& out) const;

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::vector<DailyMission> _missions;
    std::vector<int> _claimedMilestones;
    Scene _lastGeneratedMissionsScene = Scene::None;
    std::int64_t _nextDailyMissionResetTime = 0;
    std::string _missionsText;  // reused by saves
    std::string _milestonesText;
};

}  // namespace Tundralis
