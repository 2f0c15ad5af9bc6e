#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace Brask {

// The game's tunable values that change without a new build. Each public
// field is named exactly as its key in the game section of the publishing
// SDK's configuration document; the object starts with the built-in defaults
// and the SDK overwrites, in place, the fields its document names. Text
// fields declared without a default hold JSON documents that the owning
// feature parses; their built-in documents are set by the constructor.
class RemoteGameConfig {
public:
    RemoteGameConfig();

    // One remote key and the field it fills.
    struct Field {
        std::string_view name;
        std::variant<int RemoteGameConfig::*, float RemoteGameConfig::*, std::string RemoteGameConfig::*> member;
    };

    // Every remote key, in declaration order.
    static std::span<const Field> Fields();

    // Integer switches are on only when exactly 1.
    static bool IsSwitchOn(int value) { return value == 1; }

    // Overwrites the fields named by the members of a game-section object;
    // names match without regard to letter case, later members win, unknown
    // members are ignored. A value that does not fit its field (a fraction or
    // out-of-range number for an integer, a non-number for a float, a non-text
    // for a text) is logged as an error and leaves the field unchanged; so
    // does a null. A null section changes nothing.
    void Populate(std::string_view gameConfigJson);
    void PopulateFrom(const nlohmann::json& gameConfig);
    void PopulateFrom(const nlohmann::ordered_json& gameConfig);

    // General
    int asynchronousServerTimeMode = 1;
    int useFallbackForUIVideoPlayer = 0;
    int showDestroyTaskWindows = 0;
    float baseItemFindValue = 1.0f;
    int additionalNoAdsPopupWhenTryToBuy = 1;
    int energyRegenDuration = 1200;
    int energyMax = 30;
    int hideResourcesPanelOnMove = 0;
    int goToObjectOnFix = 1;
    int shouldHandleCorruptedCrafterSaves = 1;
    int noOfTimesToShowCloudWarning = 3;

    // Gathering tools
    float gatheringToolDamageMultiplier = 1.0f;
    float globalDeathBlowForce = 1.0f;
    std::string gatheringToolUpgradeTimes;
    float baseGatheringCritMultiplier = 2.0f;
    int gatheringPerkExtraDrop = 1;
    int initialFlamethrowerFuel = 20;

    // Player combat
    float gunDamageMultiplier = 1.0f;
    float baseCharacterHealth = 100.0f;
    float characterHealthPercentRegenerationPerTick = 0.1f;
    int coinsDropBaseValue = 45;
    int minutesWorthOfLoot = 6;
    float atkPower = 0.01f;
    float hpPower = 1.0f;
    float enemyHpFormulaCoefficient = 1.0f;
    float enemyDpsFormulaCoefficient = 1.0f;
    float alienEggSpawnDelay = 5.0f;
    int alienEggMaxBugs = 2;
    float baseCharacterDamageCritMultiplier = 1.5f;
    float characterGlobalDeathBlowForceMultiplier = 1.0f;

    // Enemies
    int gunSoundWaveMaxEnemiesAgroedCount = 4;
    float timeAfterWaveEnemyWillBeAutokilled = 5.0f;
    int amountOfGemsToDrop = 1;
    float enemyGemsDropPropability = 0.25f;

    // Expeditions
    int expeditionChestDraftsDropMinValue = 1;
    int expeditionChestDraftsDropMaxValue = 2;
    float expeditionChestEquipmentDropChance = 0.7f;
    int enemyHpBaseForCp = 50;
    int enemyDpsBaseForCp = 20;
    float expeditionCoinsInAppMultiplier = 2.0f;
    int expeditionAdCoinsBonusEnemiesEquivalent = 10;

    // Equipment
    float cpPerHp = 2.0f;
    float cpPerAtk = 4.0f;
    std::string taskIDToShowInventory = "60181102-59b3-4cbe-991d-94d340c85559";

    // Adverts and time skipping
    float craftSkipTimeForAd = 900.0f;
    float gatheringToolUpgradeSkipTimeForAd = 900.0f;
    float shovelToolUpgradeSkipTimeForAd = 900.0f;
    float objectUpgradingSkipTimeForAd = 900.0f;
    float progressableUpgradeSkipTimeForAd = 900.0f;
    float idleLootSkipTimeForAd = 900.0f;
    float craftSkipTimeForTicket = 900.0f;
    float gatheringToolUpgradeSkipTimeForTicket = 900.0f;
    float shovelToolUpgradeSkipTimeForTicket = 900.0f;
    float objectUpgradingSkipTimeForTicket = 900.0f;
    float progressableUpgradeSkipTimeForTicket = 900.0f;
    float idleLootSkipTimeForTicket = 900.0f;
    float minTimeLeftToShowSkipButtons = 0.0f;
    float skipTimePriceInGemsMinute = 2.0f;
    int skipAllWithGemsEnabled = 1;
    int skipTimeButtonsVariant = 1;
    float interstitialsDelay = 5.0f;
    int interstitialLogic = 1;
    int sceneToStartShowInterstitials = 1;
    int taskToStartShowInterstitials = 6;
    int sceneToStartShowBanner = 1;
    int taskToStartShowBanner = 6;
    int enableBannerAutoRefreshOptimization = 1;
    int taskToShowNoAds = 6;
    int noAdsTicketsReward = 250;

    // Shop
    int taskToShowShopButton = 10;
    int taskToShowCurrencies = 0;
    int taskToShowSpecialEquipments = 999;
    int taskToShowSpecialDogShop = 999;
    int taskToShowTicketsOffer1 = 999;
    int taskToShowTicketsOffer2 = 999;
    int taskToShowTicketsOffer3 = 999;
    int contentRarityForShopChestTierTwoSecuredReward = 3;
    int maxShopChestTierTwoCountForSecuredReward = 10;
    int daysToResetCPBoosterOffers = 1;
    std::string shopGemRewards;
    std::string shopDogBreeds;
    std::string shopCoinConversionStats;
    std::string shopChestTierRewards;
    std::string shopTicketRewards;
    std::string itemsForGems;
    std::string itemsForAd;
    std::string tasksToUnlockShopCategories;

    // Store packs, offers and designer tables
    std::string resourcePacks;
    std::string cpBoosterPacks;
    std::string dailyResourcesPacks;
    std::string DailyDeals;
    std::string craftingLimits;
    std::string dropModifiers;
    std::string perks;
    std::string resourcePacksByUpgradableObject;
    int enableResourcesPacksWindow = 0;

    // Boosters
    float toolBoosterMultiplier = 3.0f;
    int toolBoosterDuration = 180;
    int toolBoosterFreeCount = 1;
    int toolBoosterCooldown = 3;
    int taskToShowToolBoosterOffer = 15;

    // Economy and coefficients
    std::string initialResources;
    std::string coefficients;

    // Feature unlocks by story task
    std::string taskToShowScavengeButton = "2b019fa7-d494-44d0-aa4b-900e20f5fc34";
    std::string taskToShowCrafterButton = "ce162755-1289-40ce-9629-09ef7ea0e289";
    std::string taskToShowNpcCrafterButton = "4e4f12d4-4a83-4818-bf2c-45fd9b66affe";
    int taskIndexToShowBoostersButton = 999999;
    std::string taskIDToShowIdleLoot = "b833915a-a01c-4b0d-9fb7-21c86114e62c";
    std::string taskIDToShowBattlePassButton = "60181102-59b3-4cbe-991d-94d340c85559";
    std::string taskIDToShowDailyMissionsButton = "60181102-59b3-4cbe-991d-94d340c85559";
    std::string taskIDToShowScavengePassButton = "645b6771-3539-472d-8fe6-5402b3f1b403";
    int taskToUnlockPerks = 9999;

    // Companion
    std::string companionsSpawnConfig;
    std::string scavengeAttemptsConfig;
    std::string scavengeCooldownConfig;
    std::string dogExpeditionScavengeAttemptsConfig;
    float dogExpeditionScavengeCooldown = 60.0f;

    // Passes and daily missions
    std::string battlePasses;
    std::string scavengePasses;
    std::string battlePassResourcesPool;
    int areAllSkinSetsAvailable = 0;
    std::string dailyMissions;

    // Sniper mini-game
    int taskToShowSniperMinigameReview = 999;
    std::string sniperMiniGameRewards;

    // Cross-promotion
    std::string showGameAdTasks = "1000";
    int gameAdsInComingSoonEnabled = 0;
    std::string gameAdsConfig;

    // Analytics
    int analyticsBatchEnabled = 1;
    float analyticsBatchSendWaitTime = 15.0f;

    // Graphics quality
    int graphicsQualityOverrideAndroid = 1;
    int graphicsPoorHardwareRamSize = 3072;
    int graphicsPoorHardwareVideoMemorySize = 768;
    int graphicsNormalHardwareRamSize = 4096;
    int graphicsNormalHardwareVideoMemorySize = 1024;

    // Support and rating
    int discordButtonState = 1;
    std::string discordChannel = "tNdrL5frst";
    std::string tasksToShowRateUs = "[13]";

    // Defined, but read by no feature
    int noAdsColorVariant = 1;
    int shopColorVariant = 1;
    int graphicsQualityOverrideiOS = 2;
    float graphicsPoorRenderScale = 0.0f;
    float graphicsNormalRenderScale = 0.0f;
    float graphicsHighRenderScale = 0.0f;
    int alienMinesAvailabilityTask = 9999;
    float alienMinesCrystalsPercentAdReward = 1.0f;
    std::string alienMinesConfig;
    int allTasksCompletedShowTimesFromComingSoon = 0;
    int allTasksCompletedShowTimesOnGameStart = 10000;
    float allTasksCompletedNotificationVisibilityDuration = 3.5f;
};

}  // namespace Brask
