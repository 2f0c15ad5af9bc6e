#pragma once

#include <optional>

#include "items/ItemId.h"

namespace Tundralis {

// ItemsSettings.GetGatheringToolForId: the level of a gathering tool's (or a
// shovel's) settings; none when the item's settings are no gathering-tool settings.
class IGatheringToolLevels {
public:
    virtual ~IGatheringToolLevels() = default;

    virtual std::optional<int> GetGatheringToolLevel(ItemId item) const = 0;
};

}  // namespace Tundralis
