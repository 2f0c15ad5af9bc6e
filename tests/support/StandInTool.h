#pragma once

#include <cstdint>
#include <vector>

#include "items/GatheringToolType.h"
#include "items/ItemTypeAmountPair.h"
#include "player/gathering/IGatheringTool.h"

namespace Tests {

// A held gathering tool without a view: a kind, a level and what a hit spends,
// as the test sets them.
class StandInTool : public Tundralis::Gameplay::IGatheringTool {
public:
    StandInTool() = default;
    explicit StandInTool(Tundralis::GatheringToolType toolType, int toolLevel = 1) : level(toolLevel), type(toolType) {}

    std::int32_t Level() const override { return level; }
    const Engine::Template* View() const override { return nullptr; }
    Tundralis::GatheringToolType Type() const override { return type; }
    const std::vector<Tundralis::ItemTypeAmountPair>& ItemsToSpendPerHit() const override { return spend; }

    int level = 1;
    Tundralis::GatheringToolType type = Tundralis::GatheringToolType::Main;
    std::vector<Tundralis::ItemTypeAmountPair> spend;
};

}  // namespace Tests
