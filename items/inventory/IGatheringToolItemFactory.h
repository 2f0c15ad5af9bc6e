#pragma once

#include <cstdint>
#include <memory>

#include "items/GatheringToolType.h"

namespace Tundralis {

class Item;
class ItemSettings;

// Makes the counted item of a gathering tool (main tool, flamethrower,
// shovel). The tool classes live with the gathering above this library,
// which implements this; null makes such an item impossible to create.
class IGatheringToolItemFactory {
public:
    virtual ~IGatheringToolItemFactory() = default;
    virtual std::unique_ptr<Item> CreateTool(GatheringToolType type, const ItemSettings& settings,
                                             std::int32_t amount, std::int64_t total, bool wasEverCollected,
                                             bool isNew) = 0;
};

}  // namespace Tundralis
