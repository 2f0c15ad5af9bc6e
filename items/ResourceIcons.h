#pragma once

#include <string>

#include "items/ItemId.h"

namespace Tundralis {

// The small and large icons authored for one resource.
struct ResourceIcons {
    ItemId _resourceType = ItemId::Undefined;
    std::string _smallIcon;
    std::string _largeIcon;

    ItemId ResourceType() const { return _resourceType; }
    const std::string& SmallIcon() const { return _smallIcon; }
    const std::string& LargeIcon() const { return _largeIcon; }
};

}  // namespace Tundralis
