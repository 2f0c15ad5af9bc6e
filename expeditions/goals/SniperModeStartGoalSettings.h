#pragma once

#include <utility>
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "enter this sniper position".
class SniperModeStartGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(SniperModeStartGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.SniperModeStartGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& SniperPositionId() const { return _sniperPositionId; }

    // For tests and tools that make assets in code.
    void SetSniperPositionId(SerializableGuid value) { _sniperPositionId = std::move(value); }

private:
    SerializableGuid _sniperPositionId;
};

}  // namespace Tundralis::Gameplay
