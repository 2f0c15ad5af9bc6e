#pragma once

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// The store's record of the resource packs bought at upgradable objects
// (the store model implements it): one pack per object.
class IUpgradableResourcePacks {
public:
    virtual ~IUpgradableResourcePacks() = default;
    // True while the object's pack was bought fewer than once.
    virtual bool IsUpgradableResourcePackAvailable(UpgradableObjectId id) const = 0;
    // Counts a bought pack and writes the record at once.
    virtual void RecordUpgradableResourcePackPurchase(UpgradableObjectId id) = 0;
};

}  // namespace Tundralis
