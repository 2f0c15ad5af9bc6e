#pragma once

#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// An amount of an item still to gather for the tool recipes on the way to a
// tool level: held items count, items still flying to the HUD do not yet.
class UpgradeToolTaskItemRequirement : public ResourceTaskRequirement {
public:
    using ResourceTaskRequirement::ResourceTaskRequirement;

    int GetCountRemaining() const override { return RemainingAfterDelivered(0); }
    void UpdateRequiredAmount(int amount) { _requiredAmount += amount; }
};

}  // namespace Tundralis::Gameplay::Tasks
