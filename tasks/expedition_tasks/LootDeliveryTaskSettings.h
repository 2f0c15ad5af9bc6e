#pragma once

#include "framework/SerializableGuid.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// A story task tied to one loot deliverable of the scene (the huntress is one).
class LootDeliveryTaskSettings : public TaskSettings {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    const SerializableGuid& LootDeliverableId() const { return _lootDeliverableId; }
    // The deliverable's id is authored; nothing is made here.
    void SetId() {}

private:
    SerializableGuid _lootDeliverableId;
};

}  // namespace Tundralis::Gameplay::Tasks
