#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"

namespace Tundralis {

// One timed scavenge event of the huntress (a designer asset her feature
// defines): its id, and its requirements in designer order.
class IHuntressScavengeEvent : public Gameplay::Expeditions::IExpeditionRequirementsList {
public:
    virtual const SerializableGuid& Id() const = 0;
    // The asset's name.
    virtual const std::string& EventName() const = 0;
};

}  // namespace Tundralis
