#pragma once

#include <string>

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// One entry of the remote resource-pack table: the upgradable object and the
// store product offered for its items, both by name as authored.
struct UpgradableObjectResourcePackSettings {
    std::string upgradableObjectId;
    std::string resourcesPackProductId;

    // The object the entry names; false for a name no object has (or None).
    bool TryGetObjectId(UpgradableObjectId& id) const;
};

}  // namespace Tundralis
