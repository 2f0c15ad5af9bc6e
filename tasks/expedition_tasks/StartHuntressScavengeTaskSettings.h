#pragma once

#include "tasks/expedition_tasks/LootDeliveryTaskSettings.h"

namespace Tundralis {
class IHuntressScavengeEvent;
}

namespace Tundralis::Gameplay::Tasks {

// Prepare and start one scavenge event of the huntress (the deliverable).
class StartHuntressScavengeTaskSettings : public LootDeliveryTaskSettings {
public:
    std::type_index TaskType() const override;
    void ReadFields(Engine::FieldReader& fields) override;
    // Null when the asset names none.
    const IHuntressScavengeEvent* ScavengeEvent() const { return _scavengeEvent; }

private:
    IHuntressScavengeEvent* _scavengeEvent = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
