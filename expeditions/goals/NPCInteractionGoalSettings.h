#pragma once

#include <utility>
#include "expeditions/goals/ChunkGoalSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The settings of the goal "talk to this NPC": its interaction point.
class NPCInteractionGoalSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(NPCInteractionGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tundralis.NPCInteractionChunkGoal";
    const char* GoalType() const override { return GoalTypeName; }
    void ReadFields(Engine::FieldReader& fields) override;

    const SerializableGuid& InteractionGuid() const { return _interactionGuid; }

    // For tests and tools that make assets in code.
    void SetInteractionGuid(SerializableGuid value) { _interactionGuid = std::move(value); }

private:
    SerializableGuid _interactionGuid;
};

}  // namespace Tundralis::Gameplay
