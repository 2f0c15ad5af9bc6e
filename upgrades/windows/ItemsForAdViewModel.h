#pragma once

#include "items/ItemId.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/ItemsForAdOffer.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Tundralis {

// The advert offer of an upgradable object's window; the object waits for
// items while its upgrade has not started.
class ItemsForAdViewModel final : public ItemsForAdOffer {
public:
    ItemsForAdViewModel(const UpgradeObjectWindowContext& context, ItemId item, int amount, UpgradableObjectId objectId);
};

}  // namespace Tundralis
