/*
 * Builds reward objects from the definitions of a rewards table. Both CreateRewards overloads look
 * up each id in the table and hand the definition found to CreateReward, which picks the class by
 * the definition's Type and passes on the saved record, if there is one. The context is put
 * together once, at construction, and the same one goes to every reward. The table is held by
 * reference, so it must outlive the factory.
 */
#include "items/rewards/RewardsFactory.h"

#include <stdexcept>

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/rewards/ICraftSettings.h"
#include "items/rewards/ItemReward.h"
#include "items/rewards/RandomAmountOfItemsOfCategoryReward.h"
#include "items/rewards/RandomChanceForItemsReward.h"
#include "items/rewards/RandomItemsOfCategoryReward.h"
#include "items/rewards/RewardsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

// The catalogue and the recipe settings are looked up at this moment; a factory keeps what it got
// here and does not ask the settings again.
Reward::Context GameContext(InventoryModel& inventory, ScenesModel* scenes, SettingsModel& settings,
                            const IResourcesPool* pool) {
    Reward::Context context;
    context.inventoryModel = &inventory;
    context.settingsModel = &settings;
    context.scenesModel = scenes;
    context.items = settings.Local().Items<ItemsSettings>();
    context.craft = settings.Local().Craft<ICraftSettings>();
    context.resourcePool = pool;
    return context;
}

}  // namespace

RewardsFactory::RewardsFactory(InventoryModel& inventoryModel, ScenesModel* scenesModel, SettingsModel& settingsModel,
                               const RewardsSettings& rewardsSettings, const IResourcesPool* resourcePool)
    : RewardsFactory(GameContext(inventoryModel, scenesModel, settingsModel, resourcePool), rewardsSettings) {}

RewardsFactory::RewardsFactory(const Reward::Context& context, const RewardsSettings& rewardsSettings)
    : _context(context), _rewardsSettings(rewardsSettings) {
    // The other constructor passes the address of a reference, so this check matters to callers
    // that bring their own context.
    if (_context.inventoryModel == nullptr) throw std::invalid_argument("RewardsFactory needs an inventory");
}

// The result can be shorter than the id list, because an unknown id or an unsupported kind leaves
// no null entry behind; positions in the two lists need not match. For ids 5, 9, 7 with 9 missing
// from the table, two rewards come back, for 5 and then 7. A repeated id gives one reward per
// occurrence.
std::vector<std::unique_ptr<Reward>> RewardsFactory::CreateRewards(const std::vector<int>& rewardsIds) const {
    std::vector<std::unique_ptr<Reward>> rewards;
    rewards.reserve(rewardsIds.size());
    for (int id : rewardsIds) {
        const RewardSettings* definition = _rewardsSettings.Get(id);
        if (definition == nullptr) continue;
        if (auto reward = CreateReward(*definition, nullptr)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

// Only the id and the record are saved, not the definition, so a record whose id has left the
// table is dropped.
std::vector<std::unique_ptr<Reward>> RewardsFactory::CreateRewards(
    const std::vector<RewardsSerializable>& serializedRewards) const {
    std::vector<std::unique_ptr<Reward>> rewards;
    rewards.reserve(serializedRewards.size());
    for (const RewardsSerializable& record : serializedRewards) {
        const RewardSettings* definition = _rewardsSettings.Get(record.RewardId());
        if (definition == nullptr) continue;
        if (auto reward = CreateReward(*definition, &record)) rewards.push_back(std::move(reward));
    }
    return rewards;
}

// Type selects the case and dynamic_cast confirms the class. If the two disagree, the break leads
// to the error below and a null result instead of a reward built on the wrong settings class.
std::unique_ptr<Reward> RewardsFactory::CreateReward(const RewardSettings& rewardSettings,
                                                     const RewardsSerializable* serializedReward) const {
    switch (rewardSettings.Type()) {
        case RewardType::Items:
            if (const auto* s = dynamic_cast<const ItemRewardSettings*>(&rewardSettings))
                return std::make_unique<ItemReward>(*s, serializedReward, _context);
            break;
        case RewardType::RandomItemsOfCategory:
            if (const auto* s = dynamic_cast<const RandomItemsOfCategoryRewardSettings*>(&rewardSettings))
                return std::make_unique<RandomItemsOfCategoryReward>(*s, serializedReward, _context);
            break;
        case RewardType::RandomChanceForItems:
            if (const auto* s = dynamic_cast<const RandomChanceForItemsRewardSettings*>(&rewardSettings))
                return std::make_unique<RandomChanceForItemsReward>(*s, serializedReward, _context);
            break;
        case RewardType::RandomAmountOfItemsOfCategory:
            if (const auto* s = dynamic_cast<const RandomAmountOfItemsOfCategoryRewardSettings*>(&rewardSettings))
                return std::make_unique<RandomAmountOfItemsOfCategoryReward>(*s, serializedReward, _context);
            break;
    }
    // Reached by an unknown type number as well as by a class mismatch. A number without a name is
    // logged as digits.
    const auto type = rewardSettings.Type();
    const std::string name = Brask::IsDefined(type) ? std::string(Brask::EnumName(type))
                                                    : std::to_string(static_cast<int>(type));
    ItemsLog::Error(
        Brask::TextFormat::Format("DailyMissions reward of type {0} is not supported in RewardsFactory.", name));
    return nullptr;
}

}  // namespace Tundralis
