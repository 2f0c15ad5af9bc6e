#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/rewards/RewardsSettings.h"

namespace Tundralis {

// One stage of a tier: the reward ids it grants.
struct BattlePassStageSettings {
    std::vector<int> rewards;
};

// A tier of a pass ("TierOne" is free, the others are bought).
struct BattlePassTierSettings {
    std::string tier;
    std::vector<BattlePassStageSettings> stages;
};

// A pass's remote table ("battlePasses", "scavengePasses"): how long each pass
// runs, its reward catalogue, the tokens each stage needs and the tiers.
class BattlePassSettings {
public:
    int durationDays = 0;
    int durationHours = 0;
    int durationMinutes = 0;
    RewardsSettings rewards;
    // The tokens each stage needs on top of the stages before it.
    std::vector<int> requirements;
    std::vector<BattlePassTierSettings> tiers;

    std::int64_t DurationSeconds() const;
    // The tokens held from which the stage is reached (the requirements up to it); -1 past the list.
    int TokensToReachStage(int stage) const;
    // How many stages the tokens reach.
    int ReachedStages(int tokens) const;
};

// Missing lists read empty; a member of the wrong kind, a negative requirement
// or a pass that would last no time fails the read (the built-in table stands in).
void ReadJson(const nlohmann::json& json, BattlePassSettings& settings);

}  // namespace Tundralis
