#pragma once

#include "tasks/requirements/ResourceTaskRequirement.h"

namespace Tundralis::Gameplay::Tasks {

// Hold (or have ever received) an amount of an item. Icons still flying to
// the HUD count as missing until they land.
class CollectTaskItemRequirement : public ResourceTaskRequirement {
public:
    CollectTaskItemRequirement(IModelsHolder* models, ItemId resourceId, int amount,
                               bool checkTotalAmountEverCollected);

    int GetCountRemaining() const override;

private:
    bool _checkTotalAmountEverCollected;
};

}  // namespace Tundralis::Gameplay::Tasks
