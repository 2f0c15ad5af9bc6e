#pragma once

#include <string>

#include "items/ItemCategory.h"

namespace Tundralis {

// One item the entrance window lists as findable: its icon, the background
// behind it and its category (blueprints get the large icon).
struct ScavengeEntranceReward {
    std::string Icon;
    std::string Background;
    ItemCategory Category = ItemCategory::Resource;

    friend bool operator==(const ScavengeEntranceReward&, const ScavengeEntranceReward&) = default;
};

}  // namespace Tundralis
