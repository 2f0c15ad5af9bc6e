#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/SniperModeStartGoalSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Take up the goal's sniper position, that is, enter sniper mode there.
class SniperModeStartGoal : public ChunkGoalT<SniperModeStartGoalSettings> {
public:
    using GoalBase = ChunkGoalT<SniperModeStartGoalSettings>;
    ENGINE_CLASS(SniperModeStartGoal, GoalBase)
    SniperModeStartGoal(const ChunkGoalSettings& settings, IModelsHolder& models) : GoalBase(settings, models) {}

    bool CheckCompletionInternal() const override { return _sniperModeEntered; }
    std::pair<std::int32_t, std::int32_t> GetProgress() const override { return {_sniperModeEntered ? 1 : 0, 1}; }
    const std::string& GetIcon() const override { return _settings.Icon(); }
    // 1 marks the goal entered with its completion reported, raising nothing.
    void LoadProgress(std::int32_t currentValue) override;

    const SerializableGuid& SniperPositionId() const { return _settings.SniperPositionId(); }
    // The handler's call when sniper mode starts at the goal's position.
    void SniperModeEntered();
    bool IsSniperModeEntered() const { return _sniperModeEntered; }

private:
    bool _sniperModeEntered = false;
};

}  // namespace Tundralis::Gameplay
