#pragma once

#include <utility>
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "inspect this point of interest".
class PointOfInterestChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(PointOfInterestChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.PointOfInterestChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& TargetId() const { return _poiId; }

    // For tests and tools that make assets in code.
    void SetTargetId(SerializableGuid value) { _poiId = std::move(value); }

private:
    SerializableGuid _poiId;
};

}  // namespace Tundralis::Gameplay
