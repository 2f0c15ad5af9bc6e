/*
 * Holds the tags as compile-time C strings, each under a constant of its own and again in the
 * array All, which repeats them in declaration order for code that has to walk the whole set.
 * Being const char*, two tags compare by address with ==; to compare their text, wrap one side in
 * std::string_view. A new tag takes three edits: the constant, its entry in All and the size of
 * that array.
 */
#pragma once

#include <array>

namespace Tundralis {

// The tags every inventory and equipment change carries: analytics sends
// them as the movement's source, and features count or watch some of them.
// The six ending in an underscore are prefixes or stand as they are.
struct ResourceMovementSource {
    // The same text also names ResourceMovementType::Unknown, so a reader of both values must tell
    // them apart by field and not by text.
    static constexpr const char* Unknown = "Unknown";
    // Apart from the six with a closing underscore, a tag's text equals its constant's name, but
    // nothing ties the two together: renaming a constant leaves the text as it was, while editing
    // the text changes what receivers of the tag see.
    static constexpr const char* OnDataLoadedInitialItemsGranted = "OnDataLoadedInitialItemsGranted";
    static constexpr const char* ReservingExpeditionResources = "ReservingExpeditionResources";
    static constexpr const char* ResourceExchanged = "ResourceExchanged";
    static constexpr const char* ScavengeEntrance = "ScavengeEntrance";
    static constexpr const char* Debug = "Debug";
    static constexpr const char* CraftAndClaimInitialTool = "CraftAndClaimInitialTool";
    static constexpr const char* PickUpFromGround = "PickUpFromGround";
    static constexpr const char* TaskCompletion = "TaskCompletion";
    static constexpr const char* GatheringDrop = "GatheringDrop";
    static constexpr const char* EnemyDrop = "EnemyDrop";
    static constexpr const char* WorldChestDrop = "WorldChestDrop";
    static constexpr const char* EquipmentMerge = "EquipmentMerge";
    static constexpr const char* ToolUpgrade = "ToolUpgrade";
    static constexpr const char* ProgressableUpgrade = "ProgressableUpgrade";
    static constexpr const char* ResourceConverter = "ResourceConverter";
    static constexpr const char* BigCrafter = "BigCrafter";
    static constexpr const char* BaseLevelUpgrades = "BaseLevelUpgrades";
    static constexpr const char* StopCraft = "StopCraft";
    static constexpr const char* RenewableItemRegeneration = "RenewableItemRegeneration";
    // Also the ending of CrystalsRewardedAd and CoinsRewardedAd, so searching for this text inside
    // a tag finds all three. Compare whole texts to single it out.
    static constexpr const char* RewardedAd = "RewardedAd";
    static constexpr const char* CrystalsRewardedAd = "CrystalsRewardedAd";
    static constexpr const char* CoinsRewardedAd = "CoinsRewardedAd";
    // The gems deal has one tag for its requirement and one for its reward; the reward-ad deal has
    // a reward tag alone.
    static constexpr const char* GetMoreItemForGemsDealRequirement = "GetMoreItemForGemsDealRequirement";
    static constexpr const char* GetMoreItemForGemsDealReward = "GetMoreItemForGemsDealReward";
    static constexpr const char* GetMoreItemForRewardAdDealReward = "GetMoreItemForRewardAdDealReward";
    // Shares its first thirteen letters with the UpgradeObject_ prefix. A starts-with test must
    // therefore include the underscore: "UpgradeObject" matches this tag, "UpgradeObject_" does
    // not.
    static constexpr const char* UpgradeObjectRewardAdReward = "UpgradeObjectRewardAdReward";
    static constexpr const char* DailyMissionsReward = "DailyMissionsReward";
    static constexpr const char* DailyMissionsReset = "DailyMissionsReset";
    static constexpr const char* DailyMissionMilestoneReward = "DailyMissionMilestoneReward";
    static constexpr const char* WeaponTrader = "WeaponTrader";
    static constexpr const char* DogCosmetics = "DogCosmetics";
    // This text begins DogSkinsAdditionalGems as well, so a starts-with test for it accepts both
    // tags.
    static constexpr const char* DogSkins = "DogSkins";
    static constexpr const char* DogSkinsAdditionalGems = "DogSkinsAdditionalGems";
    // The next tag begins with this whole text, so telling the two apart needs an equality test,
    // not a prefix test.
    static constexpr const char* EquipmentSeenByUser = "EquipmentSeenByUser";
    static constexpr const char* EquipmentSeenByUserFirstTime = "EquipmentSeenByUserFirstTime";
    static constexpr const char* EquipmentUnequipped = "EquipmentUnequipped";
    static constexpr const char* EquipmentEquipped = "EquipmentEquipped";
    static constexpr const char* CharacterInitialization = "CharacterInitialization";
    static constexpr const char* StorylineMandatoryCollection = "StorylineMandatoryCollection";
    static constexpr const char* TriggerEnteredWithCollectableObject = "TriggerEnteredWithCollectableObject";
    static constexpr const char* InventorySets = "InventorySets";
    // Tier 1 has separate Ad and Free tags, while tiers 2 and 3 have one each. The underscores
    // inside these texts do not make them prefixes.
    static constexpr const char* ShopCoin_Tier1_Ad = "ShopCoin_Tier1_Ad";
    static constexpr const char* ShopCoin_Tier1_Free = "ShopCoin_Tier1_Free";
    static constexpr const char* ShopCoin_Tier2 = "ShopCoin_Tier2";
    static constexpr const char* ShopCoin_Tier3 = "ShopCoin_Tier3";
    // The constant's name does not show the closing underscore. ShopDailyDealGem_ is not found by
    // a search for this text, because "Gem" stands between "DailyDeal" and its underscore.
    static constexpr const char* DailyDeal = "DailyDeal_";
    // Two tiers with Gem, Ad and Key variants make six tags; to treat a tier as a whole, match the
    // shared beginning, such as "ShopChest_Tier1_".
    static constexpr const char* ShopChest_Tier1_Gem = "ShopChest_Tier1_Gem";
    static constexpr const char* ShopChest_Tier1_Ad = "ShopChest_Tier1_Ad";
    static constexpr const char* ShopChest_Tier1_Key = "ShopChest_Tier1_Key";
    static constexpr const char* ShopChest_Tier2_Gem = "ShopChest_Tier2_Gem";
    static constexpr const char* ShopChest_Tier2_Ad = "ShopChest_Tier2_Ad";
    static constexpr const char* ShopChest_Tier2_Key = "ShopChest_Tier2_Key";
    static constexpr const char* PurchasedProduct = "PurchasedProduct_";
    static constexpr const char* UpgradeObject = "UpgradeObject_";
    static constexpr const char* SimpleUpgradableObject = "SimpleUpgradableObject";
    static constexpr const char* IdleLootReward = "IdleLootReward";
    static constexpr const char* LootDeliveryReward = "LootDeliveryReward";
    static constexpr const char* IdleLootHuntStart = "IdleLootHuntStart_";
    static constexpr const char* ShopDailyDealGem = "ShopDailyDealGem_";
    // ItemsCleanUpModel passes this tag as it stands, with nothing after the underscore, when it
    // removes unique resources.
    static constexpr const char* SceneCompletion = "SceneCompletion_";
    static constexpr const char* SkipCraftTime = "SkipCraftTime";
    static constexpr const char* NoAdsOffer = "NoAdsOffer";
    static constexpr const char* PerkUnlock = "PerkUnlock";
    static constexpr const char* ObjectDestruction = "ObjectDestruction";
    static constexpr const char* GrantingFlamethrower = "GrantingFlamethrower";
    // Not a prefix of the premium and elite tags, whose extra word comes before "Reward". The
    // shared beginning "BattlePass" covers all five tags of this group.
    static constexpr const char* BattlePassReward = "BattlePassReward";
    static constexpr const char* BattlePassPremiumReward = "BattlePassPremiumReward";
    static constexpr const char* BattlePassEliteReward = "BattlePassEliteReward";
    static constexpr const char* BattlePassReset = "BattlePassReset";
    static constexpr const char* BattlePassTokensPurchase = "BattlePassTokensPurchase";
    // Six tags begin with "ScavengePass". ScavengeEntrance and HuntressScavengeStart do not, so a
    // test for that beginning leaves them out.
    static constexpr const char* ScavengePassReset = "ScavengePassReset";
    static constexpr const char* ScavengePassReward = "ScavengePassReward";
    static constexpr const char* ScavengePassPremiumReward = "ScavengePassPremiumReward";
    static constexpr const char* ScavengePassMainReward = "ScavengePassMainReward";
    static constexpr const char* ScavengePassTokensPurchase = "ScavengePassTokensPurchase";
    static constexpr const char* ScavengePassDestructibleMission = "ScavengePassDestructibleMission";
    static constexpr const char* FriendshipUpgrade = "FriendshipUpgrade";
    static constexpr const char* DogLootCache = "DogLootCache";
    static constexpr const char* SniperMiniGameReward = "SniperMiniGameReward";
    static constexpr const char* ThermoSuitUpgrade = "ThermoSuitUpgrade";
    static constexpr const char* HuntressScavengeStart = "HuntressScavengeStart";
    static constexpr const char* HuntressApplyResourceRequirements = "HuntressApplyResourceRequirements";
    static constexpr const char* DailyResourcePacks = "DailyResourcePacks";

    // Has to stand below the constants, since the initializer of a static member sees just the
    // names declared before it. With the size fixed at 84, an 85th entry fails to compile, but
    // dropping one still compiles and leaves a null pointer at the end, which a loop reading the
    // texts would trip over.
    static constexpr std::array<const char*, 84> All{
        Unknown,
        OnDataLoadedInitialItemsGranted,
        ReservingExpeditionResources,
        ResourceExchanged,
        ScavengeEntrance,
        Debug,
        CraftAndClaimInitialTool,
        PickUpFromGround,
        TaskCompletion,
        GatheringDrop,
        EnemyDrop,
        WorldChestDrop,
        EquipmentMerge,
        ToolUpgrade,
        ProgressableUpgrade,
        ResourceConverter,
        BigCrafter,
        BaseLevelUpgrades,
        StopCraft,
        RenewableItemRegeneration,
        RewardedAd,
        CrystalsRewardedAd,
        CoinsRewardedAd,
        GetMoreItemForGemsDealRequirement,
        GetMoreItemForGemsDealReward,
        GetMoreItemForRewardAdDealReward,
        UpgradeObjectRewardAdReward,
        DailyMissionsReward,
        DailyMissionsReset,
        DailyMissionMilestoneReward,
        WeaponTrader,
        DogCosmetics,
        DogSkins,
        DogSkinsAdditionalGems,
        EquipmentSeenByUser,
        EquipmentSeenByUserFirstTime,
        EquipmentUnequipped,
        EquipmentEquipped,
        CharacterInitialization,
        StorylineMandatoryCollection,
        TriggerEnteredWithCollectableObject,
        InventorySets,
        ShopCoin_Tier1_Ad,
        ShopCoin_Tier1_Free,
        ShopCoin_Tier2,
        ShopCoin_Tier3,
        DailyDeal,
        ShopChest_Tier1_Gem,
        ShopChest_Tier1_Ad,
        ShopChest_Tier1_Key,
        ShopChest_Tier2_Gem,
        ShopChest_Tier2_Ad,
        ShopChest_Tier2_Key,
        PurchasedProduct,
        UpgradeObject,
        SimpleUpgradableObject,
        IdleLootReward,
        LootDeliveryReward,
        IdleLootHuntStart,
        ShopDailyDealGem,
        SceneCompletion,
        SkipCraftTime,
        NoAdsOffer,
        PerkUnlock,
        ObjectDestruction,
        GrantingFlamethrower,
        BattlePassReward,
        BattlePassPremiumReward,
        BattlePassEliteReward,
        BattlePassReset,
        BattlePassTokensPurchase,
        ScavengePassReset,
        ScavengePassReward,
        ScavengePassPremiumReward,
        ScavengePassMainReward,
        ScavengePassTokensPurchase,
        ScavengePassDestructibleMission,
        FriendshipUpgrade,
        DogLootCache,
        SniperMiniGameReward,
        ThermoSuitUpgrade,
        HuntressScavengeStart,
        HuntressApplyResourceRequirements,
        DailyResourcePacks};

};

}  // namespace Tundralis
