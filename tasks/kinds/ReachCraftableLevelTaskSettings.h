/*
 * Carries the level, item, crafter and workshop of one task asset, written by ReadFields and from
 * then on read through const getters.
 */
#pragma once

#include "crafting/CrafterId.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Bring an owned piece of equipment to a level; the lines are one workshop's recipe.
class ReachCraftableLevelTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    int RequiredValue() const { return _requiredValue; }
    // Inside this class the getter's name hides the enum type of the same name, so the type keeps
    // its Tundralis:: prefix.
    Tundralis::ItemId ItemId() const { return _itemId; }
    Tundralis::CrafterId CrafterId() const { return _crafterId; }
    Tundralis::WorkshopId WorkshopId() const { return _workshopId; }

private:
    int _requiredValue = 0;
    Tundralis::ItemId _itemId = Tundralis::ItemId::Undefined;
    Tundralis::CrafterId _crafterId = Tundralis::CrafterId::Unassigned;
    Tundralis::WorkshopId _workshopId = Tundralis::WorkshopId::None;
};

}  // namespace Tundralis::Gameplay::Tasks
