/*
 * Resolves a simple reward to its icon and background once, at construction, from the item
 * settings found through the models holder, so the getters only hand out stored strings.
 */
#include "expeditions/ui/ExpeditionSimpleRewardItemViewModel.h"

#include "hud/HolderModels.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

ExpeditionSimpleRewardItemViewModel::ExpeditionSimpleRewardItemViewModel(IModelsHolder* models,
                                                                         const ExpeditionReward* reward)
    : _reward(dynamic_cast<const SimpleExpeditionReward*>(reward)) {
    // A reward of another kind casts to null and stops here. Each early return leaves both strings
    // empty, while missing background settings leave only the background empty.
    if (models == nullptr || _reward == nullptr) return;
    auto* settings = UI::FindHolderModel<SettingsModel>(*models);
    if (settings == nullptr) return;
    const auto* items = settings->Local().Items<ItemsSettings>();
    const ItemSettings* item = items != nullptr ? items->Get(_reward->RewardId(), true) : nullptr;
    if (item == nullptr) return;
    _rewardIcon = item->Icon();
    if (const auto* backgrounds = settings->Local().ItemBackground<ItemBackgroundSettings>())
        _bgIcon = backgrounds->GetBackground(_reward->RewardId(), item->Category(), EquipmentBackgroundType::Default);
}

}  // namespace Tundralis::Gameplay
