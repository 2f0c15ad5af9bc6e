/*
 * Adds to the shared pass model what the scavenge pass has of its own: its resource token, save
 * keys, store product and skin reward. The skin comes by way of a token: OnStageRewardsApplied
 * looks for snowmobile tokens among the items it is given and exchanges them for the skin that the
 * local settings name for the running pass. If something its checks need is missing, the tokens
 * stay in the inventory.
 */
#include "passes/ScavengePassModel.h"

#include <utility>

#include "crafting/idleloot/IStorePurchases.h"
#include "framework/BraskLogger.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ItemRewardSettings.h"
#include "items/rewards/RewardsFactory.h"
#include "items/rewards/RewardsSettings.h"
#include "passes/BattlePassSettings.h"
#include "passes/ScavengePassLocalSettings.h"
#include "passes/ui/ScavengePassViewModel.h"

namespace Tundralis {

ScavengePassModel::ScavengePassModel(PassCollaborators collaborators, const ScavengePassLocalSettings* local)
    : PassModelBase(std::move(collaborators), ItemId::ScavengePassResourceToken, ClaimSource, EndSource,
                    Brask::DataGroupKey::ScavengePassModel, Brask::SimpleDataKey::CurrentScavengePass),
      _local(local) {}

std::shared_ptr<UI::IBattlePassViewModel> ScavengePassModel::CreateScavengePassViewModel(IModelsHolder&) {
    if (Collaborators().time == nullptr) return nullptr;
    return std::make_shared<UI::ScavengePassViewModel>(*this, Collaborators().time, Collaborators().inventory);
}

// An empty function, not one that answers false, stands for a missing store. The returned check
// ignores the GUID and the tier, so one purchase counts for each pass, and it holds the raw
// pointer, so the store must outlive it.
std::function<bool(const std::string&, int)> ScavengePassModel::PaidTiersFromStore(const IStorePurchases* store) {
    if (store == nullptr) return {};
    return [store](const std::string&, int) { return store->WasNonConsumablePurchased(StoreProductName::ScavengePass); };
}

// Counts from 1; 0 means no running pass, no local settings or a GUID the list lacks.
int ScavengePassModel::CurrentNumber() const {
    return _local != nullptr && CurrentPass() ? _local->GetNumber(CurrentPass()->Id) : 0;
}

void ScavengePassModel::OnStageRewardsApplied(const std::vector<ItemTypeAmountPair>& items) {
    // Summed over the items: amounts 1 and 2 make 3 tokens, which are removed together below for
    // one skin.
    int tokens = 0;
    for (const ItemTypeAmountPair& item : items)
        if (item.Id() == ItemId::ScavengePassSnowmobileToken) tokens += item.Amount();
    if (tokens <= 0 || !CurrentPass()) return;
    const ScavengePassEntry* entry = _local != nullptr ? _local->Get(CurrentPass()->Id) : nullptr;
    if (entry == nullptr || entry->snowbikeSkin == ItemId::Undefined) {
        // The token stays: the skin can be given once the pass names one.
        Brask::BraskLogger::LogError("The scavenge pass " + CurrentPass()->Id + " names no snowbike skin");
        return;
    }
    const PassCollaborators& c = Collaborators();
    if (c.inventory == nullptr) return;
    // A skin that cannot be made is no claimed skin: the token waits for a catalogue that has it.
    const ItemSettings* skin = c.rewardContext.items != nullptr ? c.rewardContext.items->Get(entry->snowbikeSkin, true) : nullptr;
    if (skin == nullptr || skin->Category() != ItemCategory::Equipment || c.inventory->EquipmentManager() == nullptr) {
        Brask::BraskLogger::LogError("The snowbike skin " + ItemIdText(entry->snowbikeSkin) + " of the scavenge pass " +
                                     CurrentPass()->Id + " cannot be made");
        return;
    }
    // Removed only after the checks above, so an exchange they refuse costs no token.
    c.inventory->Remove(ItemId::ScavengePassSnowmobileToken, tokens, ClaimSource);
    // The factory takes a settings object, but the one reward made here is described by skinReward
    // directly, so an empty one will do.
    RewardsSettings none;
    RewardsFactory factory(c.rewardContext, none);
    const ItemRewardSettings skinReward(entry->snowbikeSkin, 1);
    if (auto reward = factory.CreateReward(skinReward, nullptr)) reward->Apply(ClaimSource);
    RewardClaimedEvent.Raise(entry->snowbikeSkin);
}

}  // namespace Tundralis
