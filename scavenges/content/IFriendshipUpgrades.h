#pragma once

#include "scavenges/content/FriendshipUpgradeType.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {

// The friendship levels' upgrades as other features read them (FriendshipModel implements it).
class IFriendshipUpgrades {
public:
    virtual ~IFriendshipUpgrades() = default;

    // The active upgrade's modifier in percent (20 for +20 %); 1 when none of that kind is active.
    virtual float GetUpgradeMultiplier(FriendshipableObjectId object, FriendshipUpgradeType type) const = 0;
};

}  // namespace Tundralis
