/*
 * Translates advert placements between enum value and text through one static table. The table's
 * index is the enum's number, so a new placement needs its name at that same position and a larger
 * AdPlacementCount.
 */
#include "sdk/ads/AdPlacement.h"

namespace Tundralis {

namespace {

const std::array<std::string, AdPlacementCount>& Names() {
    // Position decides the meaning: int_Gameplay is 17 in the enum and its text is element 17
    // here. A surplus name does not compile, but a missing one leaves an empty string at the end.
    static const std::array<std::string, AdPlacementCount> names{
        "None",
        "rew_SkipCraftTime",
        "rew_SkipToolUpgradeTime",
        "rew_SkipObjectUpgradeTime",
        "rew_SkipProgressableUpgradeTime",
        "rew_SkipIdleLootTime",
        "rew_GetRes_Craft",
        "rew_GetRes_ToolUpgrade",
        "rew_GetRes_ObjectUpgrade",
        "rew_GetRes_ProgressableUpgrade",
        "rew_GetRes_Craft_Popup",
        "rew_GetRes_ToolUpgrade_Popup",
        "rew_GetRes_ObjectUpgrade_Popup",
        "rew_GetRes_Expedition_Popup",
        "rew_GetRes_Scavenge_Popup",
        "rew_GetRes_ProgressableUpgrade_Popup",
        "rew_GetRes_ResPanel_popup",
        "int_Gameplay",
        "rew_GetShopFreeCoins",
        "rew_GetToolBooster",
        "rew_GetDailyDealFreeGems",
        "rew_SkipShovelUpgradeTime",
        "rew_SkipExpeditionChestTime",
        "rew_SkipExpeditionBlockerTime",
        "rew_GetRes_FriendshipUpgrade",
        "rew_GetRes_HuntressScavenge_Popup",
        "rew_GetRes_ThermoSuitUpgrade",
        "rew_GetRes_ThermoSuitUpgrade_Popup",
        "rew_PlayAgain_SniperMiniGame",
    };
    return names;
}

}  // namespace

const std::array<AdPlacement, AdPlacementCount>& AdPlacementMembers() {
    static const std::array<AdPlacement, AdPlacementCount> members = [] {
        std::array<AdPlacement, AdPlacementCount> all{};
        // The cast from a counter works because the values run from 0 to 28 without a gap.
        for (int i = 0; i < AdPlacementCount; ++i) all[static_cast<size_t>(i)] = static_cast<AdPlacement>(i);
        return all;
    }();
    return members;
}

const std::string& NameOf(AdPlacement placement) {
    static const std::string none;
    const int value = static_cast<int>(placement);
    // The range check covers numbers cast from outside the enum: 29 or -1 gives the shared empty
    // string.
    return value >= 0 && value < AdPlacementCount ? Names()[static_cast<size_t>(value)] : none;
}

// The comparison is case-sensitive, "None" parses like the other names, and on failure placement
// keeps its old value.
bool TryParse(std::string_view text, AdPlacement& placement) {
    for (int i = 0; i < AdPlacementCount; ++i)
        if (Names()[static_cast<size_t>(i)] == text) {
            placement = static_cast<AdPlacement>(i);
            return true;
        }
    return false;
}

}  // namespace Tundralis
