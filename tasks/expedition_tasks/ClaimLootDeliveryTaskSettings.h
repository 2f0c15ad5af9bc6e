#pragma once

#include "tasks/expedition_tasks/LootDeliveryTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Claim the deliverable's delivery.
class ClaimLootDeliveryTaskSettings : public LootDeliveryTaskSettings {
public:
    std::type_index TaskType() const override;
};

}  // namespace Tundralis::Gameplay::Tasks
