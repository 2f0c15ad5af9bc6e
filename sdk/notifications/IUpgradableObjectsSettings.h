#pragma once

#include <string>

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// The display data of the upgradable objects (UpgradableObjectsSettings).
class IUpgradableObjectsSettings {
public:
    virtual ~IUpgradableObjectsSettings() = default;

    virtual std::string Name(UpgradableObjectId id) const = 0;
    // The icon's sprite address.
    virtual std::string Icon(UpgradableObjectId id) const = 0;
};

}  // namespace Tundralis
