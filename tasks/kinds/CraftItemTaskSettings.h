#pragma once

#include "crafting/WorkshopId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Craft the product of one workshop.
class CraftItemTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    WorkshopId Workshop() const { return _workshop; }
    // Count every product ever crafted instead of the one held.
    bool CheckIfEverCrafted() const { return _checkIfEverCrafted; }

private:
    WorkshopId _workshop = WorkshopId::None;
    bool _checkIfEverCrafted = false;
};

}  // namespace Tundralis::Gameplay::Tasks
