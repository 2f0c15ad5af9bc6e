#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tundralis {

// The advert placements; a value's name is the placement text given to the SDK.
enum class AdPlacement : int {
    None = 0,
    rew_SkipCraftTime = 1,
    rew_SkipToolUpgradeTime = 2,
    rew_SkipObjectUpgradeTime = 3,
    rew_SkipProgressableUpgradeTime = 4,
    rew_SkipIdleLootTime = 5,
    rew_GetRes_Craft = 6,
    rew_GetRes_ToolUpgrade = 7,
    rew_GetRes_ObjectUpgrade = 8,
    rew_GetRes_ProgressableUpgrade = 9,
    rew_GetRes_Craft_Popup = 10,
    rew_GetRes_ToolUpgrade_Popup = 11,
    rew_GetRes_ObjectUpgrade_Popup = 12,
    rew_GetRes_Expedition_Popup = 13,
    rew_GetRes_Scavenge_Popup = 14,
    rew_GetRes_ProgressableUpgrade_Popup = 15,
    rew_GetRes_ResPanel_popup = 16,
    int_Gameplay = 17,
    rew_GetShopFreeCoins = 18,
    rew_GetToolBooster = 19,
    rew_GetDailyDealFreeGems = 20,
    rew_SkipShovelUpgradeTime = 21,
    rew_SkipExpeditionChestTime = 22,
    rew_SkipExpeditionBlockerTime = 23,
    rew_GetRes_FriendshipUpgrade = 24,
    rew_GetRes_HuntressScavenge_Popup = 25,
    rew_GetRes_ThermoSuitUpgrade = 26,
    rew_GetRes_ThermoSuitUpgrade_Popup = 27,
    rew_PlayAgain_SniperMiniGame = 28,
};

inline constexpr int AdPlacementCount = 29;

// Every value in declaration order.
const std::array<AdPlacement, AdPlacementCount>& AdPlacementMembers();
// The placement text; the same string object on every call (empty for a number that is no member).
const std::string& NameOf(AdPlacement placement);
// Exact member name only.
bool TryParse(std::string_view text, AdPlacement& placement);

}  // namespace Tundralis
