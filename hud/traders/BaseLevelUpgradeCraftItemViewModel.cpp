/*
 * Looks up the product cell's name, icons and stat unit in the catalogues once, in the
 * constructor; the getters then return the stored values. The level and the gain come from the
 * caller.
 */
#include "hud/traders/BaseLevelUpgradeCraftItemViewModel.h"

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/catalogue/BaseLevelUpgradeItemSettings.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis::UI {

BaseLevelUpgradeCraftItemViewModel::BaseLevelUpgradeCraftItemViewModel(const ItemsSettings* items,
                                                                       const ItemBackgroundSettings* backgrounds,
                                                                       const GlobalStatsSettings* stats, ItemId itemId,
                                                                       int level, int statGain) {
    // A null catalogue and an item of another kind both end as null here, so one check covers
    // them.
    const auto* settings =
        dynamic_cast<const BaseLevelUpgradeItemSettings*>(items != nullptr ? items->Get(itemId, true) : nullptr);
    if (settings == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There is no base level upgrade settings for item {0}", ItemIdText(itemId)));
        // The members keep their defaults: empty texts, level 0 and gain 0.
        return;
    }
    _name = settings->NameSingular();
    _icon = settings->Icon();
    if (backgrounds != nullptr)
        _tierIcon = backgrounds->GetBackground(itemId, settings->Category(), EquipmentBackgroundType::Default);
    _level = level;
    _globalStatGain = statGain;
    // Unit and icon belong to the base-level stat, not to the item. Without that stat they stay
    // empty, while level and gain still show.
    if (const GlobalStatSettings* stat = stats != nullptr ? stats->Get(GlobalStat::BaseLevel) : nullptr) {
        _globalStatUnit = stat->ShortLabel;
        _globalStatIcon = stat->Icon;
    }
}

}  // namespace Tundralis::UI
