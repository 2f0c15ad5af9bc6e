#pragma once

#include "crafting/CrafterId.h"
#include "items/inventory/GlobalStat.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Reach a global stat (the base level); the lines suggest an upgrade at the base-level trader.
class ReachGlobalStatTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    Tundralis::GlobalStat GlobalStat() const { return _globalStat; }
    int RequiredValue() const { return _requiredValue; }
    Tundralis::CrafterId CrafterId() const { return _crafterId; }

private:
    Tundralis::GlobalStat _globalStat = Tundralis::GlobalStat::None;
    int _requiredValue = 0;
    Tundralis::CrafterId _crafterId = Tundralis::CrafterId::Unassigned;
};

}  // namespace Tundralis::Gameplay::Tasks
