#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/RequirementWithValue.h"
#include "items/GatheringToolType.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The player's gathering tool of that type at that level or higher.
class ExpeditionGatheringToolRequirement : public RequirementWithValue<GatheringToolType> {
public:
    ENGINE_CLASS(ExpeditionGatheringToolRequirement, RequirementWithValue<GatheringToolType>)
    using RequirementWithValue::RequirementWithValue;
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    std::string TypeName() const override { return "ExpeditionGatheringToolRequirement"; }
};

}  // namespace Tundralis::Gameplay
