#pragma once

#include <string>
#include <vector>

#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "sdk/notifications/UpgradableObjectState.h"

namespace Tundralis {

// The saved state of one upgradable object that story tasks read.
class IUpgradableObjectData {
public:
    virtual ~IUpgradableObjectData() = default;

    virtual int Level() const = 0;
    virtual UpgradableObjectState State() const = 0;
    virtual bool IsMaxLevelReached() const = 0;
    // How many of the item were applied to the object so far; 0 when none.
    virtual int GetAppliedItemsCount(ItemId id) const = 0;
    // The object's name and icon as the requirement lines show them.
    virtual std::string DisplayName() const { return {}; }
    virtual std::string DisplayIcon() const { return {}; }
    // What the upgrade from the current level asks for, one entry per item; the HUD's resource-pack offer reads them.
    virtual std::vector<ItemTypeAmountPair> RequiredItems() const { return {}; }
    virtual int ResourcesPackPurchasesCount() const { return 0; }
};

}  // namespace Tundralis
