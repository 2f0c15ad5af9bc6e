#pragma once

#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// One ingredient of a recipe: what the inventory still lacks of it, items
// still flying to the HUD counted as missing.
class CraftTaskRequirement : public ResourceTaskRequirement {
public:
    using ResourceTaskRequirement::ResourceTaskRequirement;

    int GetCountRemaining() const override { return RemainingAfterDelivered(0); }
    void UpdateRequiredAmount(int amount) { _requiredAmount += amount; }
};

}  // namespace Tundralis::Gameplay::Tasks
