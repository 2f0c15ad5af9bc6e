#pragma once

#include <utility>
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "look at this": the object the camera shows and how long it stays beyond the usual focus.
class FocusToChunkGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(FocusToChunkGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.FocusToChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& TargetGuid() const { return _targetGuid; }
    float AdditionalFocusDuration() const { return _focusTime; }

    // For tests and tools that make assets in code.
    void SetTargetGuid(SerializableGuid value) { _targetGuid = std::move(value); }
    void SetAdditionalFocusDuration(float value) { _focusTime = value; }

private:
    SerializableGuid _targetGuid;
    float _focusTime = 0.0f;
};

}  // namespace Tundralis::Gameplay
