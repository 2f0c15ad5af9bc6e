#pragma once

#include <cstdint>
#include <vector>

#include "items/GatheringToolType.h"
#include "items/ItemTypeAmountPair.h"

namespace Engine {
class Template;
}

namespace Tundralis::Gameplay {

// What the gathering reads of a held tool.
class IGatheringTool {
public:
    virtual ~IGatheringTool() = default;
    virtual std::int32_t Level() const = 0;
    // The tool's view template; null when none is authored.
    virtual const Engine::Template* View() const = 0;
    virtual GatheringToolType Type() const = 0;
    virtual const std::vector<ItemTypeAmountPair>& ItemsToSpendPerHit() const = 0;
};

}  // namespace Tundralis::Gameplay
