#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/ObjectWindowCollaborators.h"

namespace Tundralis {
class UpgradableObjectsModel;
}  // namespace Tundralis

namespace Tundralis {

// What the upgrade window of an upgradable object and its sections work with:
// the shared collaborators, of which the inventory is needed, and the objects
// model, also needed; without a skip opener no skip window opens.
struct UpgradeObjectWindowContext : ObjectWindowCollaborators {
    UpgradableObjectsModel* objects = nullptr;
    // The remote UseFallbackForUIVideoPlayer.
    bool disableVideo = false;
    // The skip-time window over the object's upgrade.
    std::function<void(UpgradableObjectId)> showSkip;
};

}  // namespace Tundralis
