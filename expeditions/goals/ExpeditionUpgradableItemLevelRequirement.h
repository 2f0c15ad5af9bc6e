#pragma once

#include <cstdint>
#include <string>

#include "crafting/CrafterId.h"
#include "expeditions/goals/RequirementWithValue.h"
#include "items/ItemId.h"
#include "platform/core/ClassBase.h"
#include "tasks/IExpeditionCrafterRequirement.h"

namespace Tundralis::Gameplay {

// That item at that level or higher (owned, for an item without levels), made at the crafter.
class ExpeditionUpgradableItemLevelRequirement : public RequirementWithValue<ItemId>,
                                               public Expeditions::IExpeditionCrafterRequirement {
public:
    ENGINE_CLASS(ExpeditionUpgradableItemLevelRequirement, RequirementWithValue<ItemId>)
    using RequirementWithValue::RequirementWithValue;
    CrafterId GetCrafterId() const override { return _crafterId; }
    void ReadFields(const Engine::FieldReader& fields) override;

protected:
    std::string TypeName() const override { return "ExpeditionUpgradableItemLevelRequirement"; }

private:
    CrafterId _crafterId{};
};

}  // namespace Tundralis::Gameplay
