#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/rewards/ItemRewardSettings.h"
#include "items/rewards/RandomAmountOfItemsOfCategoryRewardSettings.h"
#include "items/rewards/RandomChanceForItemsRewardSettings.h"
#include "items/rewards/RandomItemsOfCategoryRewardSettings.h"
#include "items/rewards/RewardSettings.h"

namespace Tundralis {

// One feature's rewards table, read from its remote-configuration text: four
// lists of definitions, indexed by id after every read.
class RewardsSettings {
public:
    RewardsSettings() = default;
    RewardsSettings(RewardsSettings&&) noexcept = default;
    RewardsSettings& operator=(RewardsSettings&&) noexcept = default;
    RewardsSettings(const RewardsSettings&) = delete;
    RewardsSettings& operator=(const RewardsSettings&) = delete;

    // The table of a JSON text; a text that is no table is logged and gives an empty one.
    static RewardsSettings Parse(std::string_view jsonText);
    // Replaces the lists with those of the object (a missing list reads empty) and rebuilds the index.
    void Read(const nlohmann::json& table);

    // The definition, or null with "Reward with id <id> was not found." logged.
    const RewardSettings* Get(int id) const;
    // Every indexed definition, in the order they were indexed.
    const std::vector<const RewardSettings*>& AllRewards() const { return _allRewards; }

    std::vector<std::unique_ptr<ItemRewardSettings>> items;
    std::vector<std::unique_ptr<RandomItemsOfCategoryRewardSettings>> randomItemsOfCategory;
    std::vector<std::unique_ptr<RandomChanceForItemsRewardSettings>> randomChanceForItems;
    std::vector<std::unique_ptr<RandomAmountOfItemsOfCategoryRewardSettings>> randomAmountOfItemsOfCategory;

    // Indexes the lists again: the first definition of an id wins, later ones are logged.
    void OnAfterDeserialize();

private:
    void Index(const RewardSettings& definition);

    std::unordered_map<int, const RewardSettings*> _rewardsById;
    std::vector<const RewardSettings*> _allRewards;
};

}  // namespace Tundralis
