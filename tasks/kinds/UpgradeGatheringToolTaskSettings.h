#pragma once

#include "items/ItemId.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Bring the player's gathering tool of one type up to the level of a tool item.
class UpgradeGatheringToolTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;

    ItemId ToolId() const { return _tool; }

private:
    ItemId _tool = ItemId::Undefined;
};

}  // namespace Tundralis::Gameplay::Tasks
