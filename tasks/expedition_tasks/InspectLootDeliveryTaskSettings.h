#pragma once

#include "framework/channels/VoidEventChannelSO.h"
#include "tasks/expedition_tasks/LootDeliveryTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// Inspect the deliverable: its window opens (its channel fires) or its delivery starts.
class InspectLootDeliveryTaskSettings : public LootDeliveryTaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;
    // Null when the asset names none.
    VoidEventChannelSO* EventChannel() const { return _lootDeliverableInspected; }

private:
    VoidEventChannelSO* _lootDeliverableInspected = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
