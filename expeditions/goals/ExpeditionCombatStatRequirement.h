/*
 * Declares a requirement that pairs a combat stat and a minimum value with a crafter. The stat and
 * value live in the RequirementWithValue base, while the crafter is kept here and exposed through
 * the crafter interface. An instance is filled either by the three-argument constructor or by
 * ReadFields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "crafting/CrafterId.h"
#include "expeditions/goals/RequirementWithValue.h"
#include "items/inventory/CombatStat.h"
#include "platform/core/ClassBase.h"
#include "tasks/IExpeditionCrafterRequirement.h"

namespace Tundralis::Gameplay {

// That combat stat at that value or more.
class ExpeditionCombatStatRequirement : public RequirementWithValue<CombatStat>,
                                      public Expeditions::IExpeditionCrafterRequirement {
public:
    ENGINE_CLASS(ExpeditionCombatStatRequirement, RequirementWithValue<CombatStat>)
    ExpeditionCombatStatRequirement() = default;
    // Takes no requirement id; SetRequirementId can set one afterwards.
    ExpeditionCombatStatRequirement(CombatStat stat, std::int32_t value, CrafterId crafterId)
        : RequirementWithValue(stat, value), _crafterId(crafterId) {}
    CrafterId GetCrafterId() const override { return _crafterId; }
    // "Type {0}, Stat:{1}, Value:{2}, Crafter:{3}".
    std::string GetLogString() const override;
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    // Fills {0} in GetLogString.
    std::string TypeName() const override { return "ExpeditionCombatStatRequirement"; }

private:
    CrafterId _crafterId{};
};

}  // namespace Tundralis::Gameplay
