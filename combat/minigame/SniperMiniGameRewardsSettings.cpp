/*
 * Turns the remote rewards JSON into a reward table and two lists of score tiers, then picks the
 * reward ids that a final score earns. ReadJson is the way in: it reads both lists through
 * ReadTiers, which checks each number before narrowing it to int. GetRewardIdsForScore later
 * searches one of the lists without changing anything.
 */
#include "combat/minigame/SniperMiniGameRewardsSettings.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Tundralis::Gameplay {

namespace {

// A missing or null member reads as 0, while a fraction or quoted number throws. The value is read
// as 64 bits first, so 3000000000 is refused instead of being cut down to a wrong int.
int ReadInt(const nlohmann::json& entry, const char* name) {
    const auto found = entry.find(name);
    if (found == entry.end() || found->is_null()) return 0;
    if (!found->is_number_integer()) throw std::runtime_error(std::string(name) + " is not a whole number");
    const auto value = found->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error(std::string(name) + " is out of range");
    return static_cast<int>(value);
}

// Tiers keep the order of the JSON and are neither sorted nor merged, because the lookup compares
// minScore itself. A tier without minScore gets 0 and so matches any positive score.
std::vector<ScoreRewardTier> ReadTiers(const nlohmann::json& json, const char* name) {
    std::vector<ScoreRewardTier> tiers;
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return tiers;
    if (!found->is_array()) throw std::runtime_error(std::string(name) + " is not a list");
    for (const nlohmann::json& entry : *found) {
        if (!entry.is_object()) throw std::runtime_error(std::string(name) + " holds a tier that is no object");
        ScoreRewardTier tier;
        tier.minScore = ReadInt(entry, "minScore");
        // A tier without ids is still kept: it can win the lookup and then gives an empty list,
        // hiding lower tiers.
        const auto ids = entry.find("rewardIds");
        if (ids != entry.end() && !ids->is_null()) {
            if (!ids->is_array()) throw std::runtime_error("rewardIds is not a list");
            for (const nlohmann::json& id : *ids) {
                if (!id.is_number_integer()) throw std::runtime_error("rewardIds holds a value that is no id");
                const auto value = id.get<std::int64_t>();
                if (value < INT32_MIN || value > INT32_MAX) throw std::runtime_error("rewardIds is out of range");
                tier.rewardIds.push_back(static_cast<int>(value));
            }
        }
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

}  // namespace

// With minScore values 10, 50, 30 and a score of 40, the loop takes 10, skips 50, then replaces 10
// with 30. The strict comparison keeps the earlier of two equal tiers.
std::vector<int> SniperMiniGameRewardsSettings::GetRewardIdsForScore(int score, bool upgraded) const {
    if (score <= 0) return {};
    const ScoreRewardTier* best = nullptr;
    for (const ScoreRewardTier& tier : upgraded ? upgradedTier : baseTier)
        if (tier.minScore <= score && (best == nullptr || tier.minScore > best->minScore)) best = &tier;
    return best == nullptr ? std::vector<int>{} : best->rewardIds;
}

void ReadJson(const nlohmann::json& json, SniperMiniGameRewardsSettings& settings) {
    if (!json.is_object()) throw std::runtime_error("the rewards text is no object");
    const auto rewards = json.find("rewards");
    // A missing table is read as an empty object, but a null one is passed on as it is, unlike the
    // tier lists.
    settings.rewards.Read(rewards == json.end() ? nlohmann::json::object() : *rewards);
    settings.baseTier = ReadTiers(json, "baseTier");
    settings.upgradedTier = ReadTiers(json, "upgradedTier");
}

}  // namespace Tundralis::Gameplay
