/*
 * Declares a requirement that pairs a global stat and a minimum value with a crafter, the latter
 * exposed through the crafter interface.
 */
#pragma once

#include <cstdint>
#include <string>

#include "crafting/CrafterId.h"
#include "expeditions/goals/RequirementWithValue.h"
#include "items/inventory/GlobalStat.h"
#include "platform/core/ClassBase.h"
#include "tasks/IExpeditionCrafterRequirement.h"

namespace Tundralis::Gameplay {

// That global stat at that value or more.
class ExpeditionGlobalStatRequirement : public RequirementWithValue<GlobalStat>,
                                      public Expeditions::IExpeditionCrafterRequirement {
public:
    ENGINE_CLASS(ExpeditionGlobalStatRequirement, RequirementWithValue<GlobalStat>)
    using RequirementWithValue::RequirementWithValue;
    CrafterId GetCrafterId() const override { return _crafterId; }
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    std::string TypeName() const override { return "ExpeditionGlobalStatRequirement"; }

private:
    // The inherited constructors know nothing of this field, so it keeps its value-initialised
    // state until ReadFields sets it.
    CrafterId _crafterId{};
};

}  // namespace Tundralis::Gameplay
