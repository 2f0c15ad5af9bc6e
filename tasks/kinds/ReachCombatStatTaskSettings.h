#pragma once

#include "crafting/CrafterId.h"
#include "items/inventory/CombatStat.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Reach a combat stat of the equipment; the lines suggest an upgrade at a trader.
class ReachCombatStatTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    Tundralis::CombatStat CombatStat() const { return _combatStat; }
    int RequiredValue() const { return _requiredValue; }
    Tundralis::CrafterId CrafterId() const { return _crafterId; }

private:
    Tundralis::CombatStat _combatStat = Tundralis::CombatStat::None;
    int _requiredValue = 0;
    Tundralis::CrafterId _crafterId = Tundralis::CrafterId::Unassigned;
};

}  // namespace Tundralis::Gameplay::Tasks
