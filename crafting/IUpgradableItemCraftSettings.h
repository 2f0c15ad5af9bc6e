#pragma once

namespace Tundralis {

// One upgradable craft item as the base-level upgrades read it (the craft
// settings' upgradable item recipes implement it).
class IUpgradableItemCraftSettings {
public:
    virtual ~IUpgradableItemCraftSettings() = default;
    // True once the item has reached its last level.
    virtual bool IsMaxedOut() const = 0;
};

}  // namespace Tundralis
