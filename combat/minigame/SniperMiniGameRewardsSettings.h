#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/rewards/RewardsSettings.h"

namespace Tundralis::Gameplay {

// A final score from minScore up buys these rewards.
struct ScoreRewardTier {
    int minScore = 0;
    std::vector<int> rewardIds;
};

// The mini-game's reward table and its two tier lists (the upgraded list once
// the mini-game upgrade is bought), from the remote key "sniperMiniGameRewards".
class SniperMiniGameRewardsSettings {
public:
    RewardsSettings rewards;
    std::vector<ScoreRewardTier> baseTier;
    std::vector<ScoreRewardTier> upgradedTier;

    // A score of 0 earns nothing; otherwise the ids of the tier with the
    // highest minScore not above the score (the first of equal ones), or none.
    std::vector<int> GetRewardIdsForScore(int score, bool upgraded) const;
};

// Lists that are missing read empty; a member of the wrong kind fails the read.
void ReadJson(const nlohmann::json& json, SniperMiniGameRewardsSettings& settings);

}  // namespace Tundralis::Gameplay
