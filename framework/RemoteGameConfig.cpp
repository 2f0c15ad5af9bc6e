/*
 * Applies a game configuration in JSON on top of the values a RemoteGameConfig already holds.
 * Populate parses text and PopulateFrom takes a parsed document; both end in Fill, which looks
 * keys up in a lower-case index over one static table and writes through the member pointer found
 * there. The type of the target member picks the conversion, and a refused value is logged while
 * the member keeps what it had. Calls therefore layer: what a later document leaves out stays as
 * an earlier one set it. The constructor supplies built-in texts that hold until a document
 * replaces them.
 */
#include "framework/RemoteGameConfig.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"

namespace Brask {
namespace {

using Config = RemoteGameConfig;

// Each row ties a JSON key to a pointer to member, so one loop can set ints, floats and texts
// without a branch per setting. A member without a row cannot be reached by Populate and does not
// show up in Fields. Row order decides the order of Fields, not which value wins. Names have to
// stay distinct once lower-cased, because the index keeps one row per lower-case key.
const Config::Field FieldTable[] = {
    // General
    {"asynchronousServerTimeMode", &RemoteGameConfig::asynchronousServerTimeMode},
    {"useFallbackForUIVideoPlayer", &RemoteGameConfig::useFallbackForUIVideoPlayer},
    {"showDestroyTaskWindows", &RemoteGameConfig::showDestroyTaskWindows},
    {"baseItemFindValue", &RemoteGameConfig::baseItemFindValue},
    {"additionalNoAdsPopupWhenTryToBuy", &RemoteGameConfig::additionalNoAdsPopupWhenTryToBuy},
    {"energyRegenDuration", &RemoteGameConfig::energyRegenDuration},
    {"energyMax", &RemoteGameConfig::energyMax},
    {"hideResourcesPanelOnMove", &RemoteGameConfig::hideResourcesPanelOnMove},
    {"goToObjectOnFix", &RemoteGameConfig::goToObjectOnFix},
    {"shouldHandleCorruptedCrafterSaves", &RemoteGameConfig::shouldHandleCorruptedCrafterSaves},
    {"noOfTimesToShowCloudWarning", &RemoteGameConfig::noOfTimesToShowCloudWarning},

    // Gathering tools
    {"gatheringToolDamageMultiplier", &RemoteGameConfig::gatheringToolDamageMultiplier},
    {"globalDeathBlowForce", &RemoteGameConfig::globalDeathBlowForce},
    {"gatheringToolUpgradeTimes", &RemoteGameConfig::gatheringToolUpgradeTimes},
    {"baseGatheringCritMultiplier", &RemoteGameConfig::baseGatheringCritMultiplier},
    {"gatheringPerkExtraDrop", &RemoteGameConfig::gatheringPerkExtraDrop},
    {"initialFlamethrowerFuel", &RemoteGameConfig::initialFlamethrowerFuel},

    // Player combat
    {"gunDamageMultiplier", &RemoteGameConfig::gunDamageMultiplier},
    {"baseCharacterHealth", &RemoteGameConfig::baseCharacterHealth},
    {"characterHealthPercentRegenerationPerTick", &RemoteGameConfig::characterHealthPercentRegenerationPerTick},
    {"coinsDropBaseValue", &RemoteGameConfig::coinsDropBaseValue},
    {"minutesWorthOfLoot", &RemoteGameConfig::minutesWorthOfLoot},
    {"atkPower", &RemoteGameConfig::atkPower},
    {"hpPower", &RemoteGameConfig::hpPower},
    {"enemyHpFormulaCoefficient", &RemoteGameConfig::enemyHpFormulaCoefficient},
    {"enemyDpsFormulaCoefficient", &RemoteGameConfig::enemyDpsFormulaCoefficient},
    {"alienEggSpawnDelay", &RemoteGameConfig::alienEggSpawnDelay},
    {"alienEggMaxBugs", &RemoteGameConfig::alienEggMaxBugs},
    {"baseCharacterDamageCritMultiplier", &RemoteGameConfig::baseCharacterDamageCritMultiplier},
    {"characterGlobalDeathBlowForceMultiplier", &RemoteGameConfig::characterGlobalDeathBlowForceMultiplier},

    // Enemies
    {"gunSoundWaveMaxEnemiesAgroedCount", &RemoteGameConfig::gunSoundWaveMaxEnemiesAgroedCount},
    {"timeAfterWaveEnemyWillBeAutokilled", &RemoteGameConfig::timeAfterWaveEnemyWillBeAutokilled},
    {"amountOfGemsToDrop", &RemoteGameConfig::amountOfGemsToDrop},
    {"enemyGemsDropPropability", &RemoteGameConfig::enemyGemsDropPropability},

    // Expeditions
    {"expeditionChestDraftsDropMinValue", &RemoteGameConfig::expeditionChestDraftsDropMinValue},
    {"expeditionChestDraftsDropMaxValue", &RemoteGameConfig::expeditionChestDraftsDropMaxValue},
    {"expeditionChestEquipmentDropChance", &RemoteGameConfig::expeditionChestEquipmentDropChance},
    {"enemyHpBaseForCp", &RemoteGameConfig::enemyHpBaseForCp},
    {"enemyDpsBaseForCp", &RemoteGameConfig::enemyDpsBaseForCp},
    {"expeditionCoinsInAppMultiplier", &RemoteGameConfig::expeditionCoinsInAppMultiplier},
    {"expeditionAdCoinsBonusEnemiesEquivalent", &RemoteGameConfig::expeditionAdCoinsBonusEnemiesEquivalent},

    // Equipment
    {"cpPerHp", &RemoteGameConfig::cpPerHp},
    {"cpPerAtk", &RemoteGameConfig::cpPerAtk},
    {"taskIDToShowInventory", &RemoteGameConfig::taskIDToShowInventory},

    // Adverts and time skipping
    {"craftSkipTimeForAd", &RemoteGameConfig::craftSkipTimeForAd},
    {"gatheringToolUpgradeSkipTimeForAd", &RemoteGameConfig::gatheringToolUpgradeSkipTimeForAd},
    {"shovelToolUpgradeSkipTimeForAd", &RemoteGameConfig::shovelToolUpgradeSkipTimeForAd},
    {"objectUpgradingSkipTimeForAd", &RemoteGameConfig::objectUpgradingSkipTimeForAd},
    {"progressableUpgradeSkipTimeForAd", &RemoteGameConfig::progressableUpgradeSkipTimeForAd},
    {"idleLootSkipTimeForAd", &RemoteGameConfig::idleLootSkipTimeForAd},
    {"craftSkipTimeForTicket", &RemoteGameConfig::craftSkipTimeForTicket},
    {"gatheringToolUpgradeSkipTimeForTicket", &RemoteGameConfig::gatheringToolUpgradeSkipTimeForTicket},
    {"shovelToolUpgradeSkipTimeForTicket", &RemoteGameConfig::shovelToolUpgradeSkipTimeForTicket},
    {"objectUpgradingSkipTimeForTicket", &RemoteGameConfig::objectUpgradingSkipTimeForTicket},
    {"progressableUpgradeSkipTimeForTicket", &RemoteGameConfig::progressableUpgradeSkipTimeForTicket},
    {"idleLootSkipTimeForTicket", &RemoteGameConfig::idleLootSkipTimeForTicket},
    {"minTimeLeftToShowSkipButtons", &RemoteGameConfig::minTimeLeftToShowSkipButtons},
    {"skipTimePriceInGemsMinute", &RemoteGameConfig::skipTimePriceInGemsMinute},
    {"skipAllWithGemsEnabled", &RemoteGameConfig::skipAllWithGemsEnabled},
    {"skipTimeButtonsVariant", &RemoteGameConfig::skipTimeButtonsVariant},
    {"interstitialsDelay", &RemoteGameConfig::interstitialsDelay},
    {"interstitialLogic", &RemoteGameConfig::interstitialLogic},
    {"sceneToStartShowInterstitials", &RemoteGameConfig::sceneToStartShowInterstitials},
    {"taskToStartShowInterstitials", &RemoteGameConfig::taskToStartShowInterstitials},
    {"sceneToStartShowBanner", &RemoteGameConfig::sceneToStartShowBanner},
    {"taskToStartShowBanner", &RemoteGameConfig::taskToStartShowBanner},
    {"enableBannerAutoRefreshOptimization", &RemoteGameConfig::enableBannerAutoRefreshOptimization},
    {"taskToShowNoAds", &RemoteGameConfig::taskToShowNoAds},
    {"noAdsTicketsReward", &RemoteGameConfig::noAdsTicketsReward},

    // Shop
    {"taskToShowShopButton", &RemoteGameConfig::taskToShowShopButton},
    {"taskToShowCurrencies", &RemoteGameConfig::taskToShowCurrencies},
    {"taskToShowSpecialEquipments", &RemoteGameConfig::taskToShowSpecialEquipments},
    {"taskToShowSpecialDogShop", &RemoteGameConfig::taskToShowSpecialDogShop},
    {"taskToShowTicketsOffer1", &RemoteGameConfig::taskToShowTicketsOffer1},
    {"taskToShowTicketsOffer2", &RemoteGameConfig::taskToShowTicketsOffer2},
    {"taskToShowTicketsOffer3", &RemoteGameConfig::taskToShowTicketsOffer3},
    {"contentRarityForShopChestTierTwoSecuredReward", &RemoteGameConfig::contentRarityForShopChestTierTwoSecuredReward},
    {"maxShopChestTierTwoCountForSecuredReward", &RemoteGameConfig::maxShopChestTierTwoCountForSecuredReward},
    {"daysToResetCPBoosterOffers", &RemoteGameConfig::daysToResetCPBoosterOffers},
    {"shopGemRewards", &RemoteGameConfig::shopGemRewards},
    {"shopDogBreeds", &RemoteGameConfig::shopDogBreeds},
    {"shopCoinConversionStats", &RemoteGameConfig::shopCoinConversionStats},
    {"shopChestTierRewards", &RemoteGameConfig::shopChestTierRewards},
    {"shopTicketRewards", &RemoteGameConfig::shopTicketRewards},
    {"itemsForGems", &RemoteGameConfig::itemsForGems},
    {"itemsForAd", &RemoteGameConfig::itemsForAd},
    {"tasksToUnlockShopCategories", &RemoteGameConfig::tasksToUnlockShopCategories},

    // Store packs, offers and designer tables
    {"resourcePacks", &RemoteGameConfig::resourcePacks},
    {"cpBoosterPacks", &RemoteGameConfig::cpBoosterPacks},
    {"dailyResourcesPacks", &RemoteGameConfig::dailyResourcesPacks},
    {"DailyDeals", &RemoteGameConfig::DailyDeals},
    {"craftingLimits", &RemoteGameConfig::craftingLimits},
    {"dropModifiers", &RemoteGameConfig::dropModifiers},
    {"perks", &RemoteGameConfig::perks},
    {"resourcePacksByUpgradableObject", &RemoteGameConfig::resourcePacksByUpgradableObject},
    {"enableResourcesPacksWindow", &RemoteGameConfig::enableResourcesPacksWindow},

    // Boosters
    {"toolBoosterMultiplier", &RemoteGameConfig::toolBoosterMultiplier},
    {"toolBoosterDuration", &RemoteGameConfig::toolBoosterDuration},
    {"toolBoosterFreeCount", &RemoteGameConfig::toolBoosterFreeCount},
    {"toolBoosterCooldown", &RemoteGameConfig::toolBoosterCooldown},
    {"taskToShowToolBoosterOffer", &RemoteGameConfig::taskToShowToolBoosterOffer},

    // Economy and coefficients
    {"initialResources", &RemoteGameConfig::initialResources},
    {"coefficients", &RemoteGameConfig::coefficients},

    // Feature unlocks by story task
    {"taskToShowScavengeButton", &RemoteGameConfig::taskToShowScavengeButton},
    {"taskToShowCrafterButton", &RemoteGameConfig::taskToShowCrafterButton},
    {"taskToShowNpcCrafterButton", &RemoteGameConfig::taskToShowNpcCrafterButton},
    {"taskIndexToShowBoostersButton", &RemoteGameConfig::taskIndexToShowBoostersButton},
    {"taskIDToShowIdleLoot", &RemoteGameConfig::taskIDToShowIdleLoot},
    {"taskIDToShowBattlePassButton", &RemoteGameConfig::taskIDToShowBattlePassButton},
    {"taskIDToShowDailyMissionsButton", &RemoteGameConfig::taskIDToShowDailyMissionsButton},
    {"taskIDToShowScavengePassButton", &RemoteGameConfig::taskIDToShowScavengePassButton},
    {"taskToUnlockPerks", &RemoteGameConfig::taskToUnlockPerks},

    // Companion
    {"companionsSpawnConfig", &RemoteGameConfig::companionsSpawnConfig},
    {"scavengeAttemptsConfig", &RemoteGameConfig::scavengeAttemptsConfig},
    {"scavengeCooldownConfig", &RemoteGameConfig::scavengeCooldownConfig},
    {"dogExpeditionScavengeAttemptsConfig", &RemoteGameConfig::dogExpeditionScavengeAttemptsConfig},
    {"dogExpeditionScavengeCooldown", &RemoteGameConfig::dogExpeditionScavengeCooldown},

    // Passes and daily missions
    {"battlePasses", &RemoteGameConfig::battlePasses},
    {"scavengePasses", &RemoteGameConfig::scavengePasses},
    {"battlePassResourcesPool", &RemoteGameConfig::battlePassResourcesPool},
    {"areAllSkinSetsAvailable", &RemoteGameConfig::areAllSkinSetsAvailable},
    {"dailyMissions", &RemoteGameConfig::dailyMissions},

    // Sniper mini-game
    {"taskToShowSniperMinigameReview", &RemoteGameConfig::taskToShowSniperMinigameReview},
    {"sniperMiniGameRewards", &RemoteGameConfig::sniperMiniGameRewards},

    // Cross-promotion
    {"showGameAdTasks", &RemoteGameConfig::showGameAdTasks},
    {"gameAdsInComingSoonEnabled", &RemoteGameConfig::gameAdsInComingSoonEnabled},
    {"gameAdsConfig", &RemoteGameConfig::gameAdsConfig},

    // Analytics
    {"analyticsBatchEnabled", &RemoteGameConfig::analyticsBatchEnabled},
    {"analyticsBatchSendWaitTime", &RemoteGameConfig::analyticsBatchSendWaitTime},

    // Graphics quality
    {"graphicsQualityOverrideAndroid", &RemoteGameConfig::graphicsQualityOverrideAndroid},
    {"graphicsPoorHardwareRamSize", &RemoteGameConfig::graphicsPoorHardwareRamSize},
    {"graphicsPoorHardwareVideoMemorySize", &RemoteGameConfig::graphicsPoorHardwareVideoMemorySize},
    {"graphicsNormalHardwareRamSize", &RemoteGameConfig::graphicsNormalHardwareRamSize},
    {"graphicsNormalHardwareVideoMemorySize", &RemoteGameConfig::graphicsNormalHardwareVideoMemorySize},

    // Support and rating
    {"discordButtonState", &RemoteGameConfig::discordButtonState},
    {"discordChannel", &RemoteGameConfig::discordChannel},
    {"tasksToShowRateUs", &RemoteGameConfig::tasksToShowRateUs},

    // Defined, but read by no feature
    {"noAdsColorVariant", &RemoteGameConfig::noAdsColorVariant},
    {"shopColorVariant", &RemoteGameConfig::shopColorVariant},
    {"graphicsQualityOverrideiOS", &RemoteGameConfig::graphicsQualityOverrideiOS},
    {"graphicsPoorRenderScale", &RemoteGameConfig::graphicsPoorRenderScale},
    {"graphicsNormalRenderScale", &RemoteGameConfig::graphicsNormalRenderScale},
    {"graphicsHighRenderScale", &RemoteGameConfig::graphicsHighRenderScale},
    {"alienMinesAvailabilityTask", &RemoteGameConfig::alienMinesAvailabilityTask},
    {"alienMinesCrystalsPercentAdReward", &RemoteGameConfig::alienMinesCrystalsPercentAdReward},
    {"alienMinesConfig", &RemoteGameConfig::alienMinesConfig},
    {"allTasksCompletedShowTimesFromComingSoon", &RemoteGameConfig::allTasksCompletedShowTimesFromComingSoon},
    {"allTasksCompletedShowTimesOnGameStart", &RemoteGameConfig::allTasksCompletedShowTimesOnGameStart},
    {"allTasksCompletedNotificationVisibilityDuration", &RemoteGameConfig::allTasksCompletedNotificationVisibilityDuration},
};

// Lower-case key -> field, for the letter-case-blind match.
const std::unordered_map<std::string, const Config::Field*>& FieldsByKey() {
    // Built on the first call and kept for the rest of the process. C++ runs the initialiser of a
    // local static once, even when several threads arrive together, so the map is complete before
    // anyone sees it.
    static const auto byKey = [] {
        std::unordered_map<std::string, const Config::Field*> map;
        // The map stores addresses of table rows, which works because the table is a static array
        // that neither moves nor grows. "DailyDeals" goes in as "dailydeals", so "dailyDeals" in a
        // document finds it as well. emplace leaves an existing entry alone: of two rows with the
        // same lower-case name, the first would be kept.
        for (const auto& field : FieldTable) map.emplace(Engine::Invariant::ToLower(field.name), &field);
        return map;
    }();
    return byKey;
}

// Accepts a JSON number that an int can hold exactly and returns false for anything else, with
// `result` untouched so that the caller's old value survives. Booleans, null and quoted numbers
// are refused: true does not become 1, and "30" does not become 30. The overloads are told apart
// by the type of `result`; a non-const reference takes no conversion, so that type has to match
// the member exactly.
template <typename Json>
bool TryConvert(const Json& value, int& result) {
    // nlohmann answers true here for both of its integer forms, signed and unsigned, so the
    // unsigned one is singled out inside.
    if (value.is_number_integer()) {
        // Unsigned numbers may lie beyond the signed 64-bit range.
        if (value.is_number_unsigned()) {
            // Read in its own type: 18446744073709551615 fetched as a signed 64-bit number would
            // come out as -1 and pass a signed range test.
            const auto number = value.template get<std::uint64_t>();
            // The limit is widened to 64 bits, so nothing is cut off before the comparison. With a
            // 32-bit int, 2147483647 passes and 2147483648 is refused. An unsigned number needs no
            // lower bound.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            result = static_cast<int>(number);
            return true;
        }
        // Negative numbers from parsed text arrive here. A document built in code may hold
        // positive numbers in signed form too, hence the test against both ends: with a 32-bit
        // int, -2147483648 fits and -2147483649 does not.
        const auto number = value.template get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        result = static_cast<int>(number);
        return true;
    }
    if (value.is_number_float()) {
        // A whole number written with a decimal point still fits ("3.0").
        const double number = value.template get<double>();
        // trunc drops the fraction, so 3.0 equals its truncation and goes on, while 2.5 becomes 2,
        // differs and is refused rather than rounded. NaN differs even from itself and fails the
        // same test; infinity equals its truncation and is stopped by the range. The range must be
        // tested before the cast below, because converting a double outside the range of int is
        // undefined behaviour. The limits of a 32-bit int are exact in a double, so 2147483647.0
        // still passes.
        if (std::trunc(number) != number || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return false;
        result = static_cast<int>(number);
        return true;
    }
    // Texts, booleans, null, arrays and objects end here.
    return false;
}

// Accepts a JSON number in whole or fractional form, so 5 and 5.0 give the same result. Unlike the
// int overload it allows a loss of precision: 0.1 becomes the nearest float, and 16777217 becomes
// 16777216. What it refuses among finite numbers is a magnitude too large for a float. As with the
// other overloads, `result` is written only on success.
template <typename Json>
bool TryConvert(const Json& value, float& result) {
    if (!value.is_number()) return false;
    // Going through double keeps the original magnitude at hand for the overflow test; fetching a
    // float directly would leave just the infinity, with no sign of where it came from.
    const double number = value.template get<double>();
    const auto converted = static_cast<float>(number);
    // 1e39 is finite as a double but lies above the largest float, about 3.4e38, so the cast
    // yields infinity and the value is refused. The other end is not treated as an error: 1e-60
    // turns into 0 and is accepted.
    if (std::isinf(converted) && !std::isinf(number)) return false;
    result = converted;
    return true;
}

// Takes a JSON string and nothing else; a number is not turned into text. This matters for
// settings whose value is itself JSON, such as shopGemRewards: they have to arrive as one quoted,
// escaped string, and a nested object in that place is refused. The text is copied as it stands
// without being parsed, so malformed inner JSON goes unnoticed at this point. An empty string
// counts as a value and replaces the text held before.
template <typename Json>
bool TryConvert(const Json& value, std::string& result) {
    if (!value.is_string()) return false;
    result = value.template get<std::string>();
    return true;
}

// The argument only selects the overload; its value is not read. The names end up in the
// conversion error that Fill logs. Because the visitor in Fill is compiled for every alternative
// of a row's member pointer, a new member type needs an overload here and one of TryConvert before
// the code builds.
const char* KindName(int Config::*) { return "int"; }
const char* KindName(float Config::*) { return "float"; }
const char* KindName(std::string Config::*) { return "string"; }

// Copies the recognised members of a document into `config` one at a time. It is not all or
// nothing: a bad value costs only its own field. Given {"shopGemRewards":5,"perks":"{}"}, the
// first is logged and keeps its text, and perks still becomes "{}". Text members are reassigned in
// place, so a view or character pointer into an old text must not be kept across a call. Being a
// template, it serves both the sorted and the ordered nlohmann type without converting between
// them.
template <typename Json>
void Fill(Config& config, const Json& gameConfig) {
    // A null document means there is nothing to apply, so the fields stay as they are and nothing
    // is logged. The test has to come ahead of the next one, which would report null as an error.
    if (gameConfig.is_null()) return;
    // Only object iterators have keys: calling key() on an iterator over an array or a number
    // makes nlohmann throw, so other kinds leave before the loop. For [1,2] the logged message
    // ends in "array".
    if (!gameConfig.is_object()) {
        Engine::Log::Error("RemoteGameConfig: the game configuration is not a JSON object but " + std::string(gameConfig.type_name()));
        return;
    }
    const auto& byKey = FieldsByKey();
    // Members come in the container's own order: as inserted for ordered_json, sorted by key for
    // nlohmann::json. The order shows when two keys differ only in letter case, since both reach
    // the same field and the last one that converts stands. With "perks" and "Perks" in a sorted
    // document, the capital sorts first, so the value under "perks" remains; in an ordered
    // document it is the one placed later.
    for (auto member = gameConfig.begin(); member != gameConfig.end(); ++member) {
        // The index was built with this same ToLower, and both sides must fold letters alike or
        // keys would stop matching. "PERKS" and "Perks" both look up "perks".
        auto found = byKey.find(Engine::Invariant::ToLower(member.key()));
        // A key without a row is passed over silently, so a document may carry settings this build
        // does not know. A misspelt key is treated the same way and leaves no trace in the log.
        if (found == byKey.end()) continue;
        const Config::Field& field = *found->second;
        // A row's `member` is a variant that remembers which type of member it points to. visit
        // hands the lambda the pointer in its real type, so `config.*pointer` is a reference to an
        // int, a float or a string, and overload resolution then picks the matching TryConvert and
        // KindName. For perks the pointer leads to a std::string, so a bare number is turned down
        // and the message says "string".
        std::visit(
            [&](auto pointer) {
                // TryConvert writes the member itself and leaves it alone on failure, so there is
                // nothing to roll back and the loop simply goes on. The logged path uses the key
                // as the document spells it, not its lower-case form, which lets it be searched
                // for in the source text.
                if (!TryConvert(member.value(), config.*pointer))
                    Engine::Log::Error("RemoteGameConfig: error converting value " + Engine::UntrustedJson::Quote(member.value()) + " to type '" +
                                       KindName(pointer) + "'. Path '" + member.key() + "'.");
            },
            field.member);
    }
}

}  // namespace

// Sets the built-in texts; members not listed take the initial value of their declaration. The raw
// literals let JSON quotes stand unescaped. Nothing is parsed here, so a slip inside a literal
// shows up only when something reads that setting. Some tables refer to themselves by id, and both
// ends must be edited together: in sniperMiniGameRewards the first baseTier entry lists ids 1 and
// 11, which are the items with 5 Gems and 50 Money. Each member depends on its own literal alone,
// so the order of initialisation has no effect.
RemoteGameConfig::RemoteGameConfig()
    : gatheringToolUpgradeTimes(R"json({"times":[10,20]})json"),
      shopGemRewards(R"json({"isDiscountActive":0,"storeGemRewards":[{"reward":80,"productId":"tundralis.gempack1"},{"reward":500,"productId":"tundralis.gempack2"},{"reward":1200,"productId":"tundralis.gempack3"},{"reward":2500,"productId":"tundralis.gempack4"},{"reward":6500,"productId":"tundralis.gempack5"},{"reward":14000,"productId":"tundralis.gempack6"}]})json"),
      shopDogBreeds(R"json({"_storeDogBreeds":[{"_productId":"tundralis.dog_breed_husky","_breedID":1001},{"_productId":"tundralis.dog_breed_labrador","_breedID":1002},{"_productId":"tundralis.dog_breed_doberman","_breedID":1003}]})json"),
      shopCoinConversionStats(R"json({"tierOneCoinTime":120,"tierTwoCoinTime":360,"tierThreeCoinTime":1440,"secondTierSoftCurrencyCost":90,"thirdTierSoftCurrencyCost":288})json"),
      shopChestTierRewards(R"json({"shopChestContents":[{"shopChestTier":0,"keyId":42,"requiredKeyAmount":1,"shopChestHeader":"NORMAL CHEST","shopChestPrice":100,"freeAdResetDays":0,"contentRewardWeightPairs":[{"contentRarity":0,"weight":670},{"contentRarity":1,"weight":330}]},{"shopChestTier":1,"keyId":43,"requiredKeyAmount":1,"shopChestHeader":"SPECIAL CHEST","shopChestPrice":250,"freeAdResetDays":6,"contentRewardWeightPairs":[{"contentRarity":1,"weight":650},{"contentRarity":2,"weight":300},{"contentRarity":3,"weight":50}]}]})json"),
      shopTicketRewards(R"json({"storeTicketRewards":[]})json"),
      itemsForGems(R"json({"itemsForGems":[{"itemId":"Wood","valueInGems":0.4},{"itemId":"Metal","valueInGems":0.4},{"itemId":"Plastic","valueInGems":0.4},{"itemId":"Fabric","valueInGems":0.8},{"itemId":"Plywood","valueInGems":0.8},{"itemId":"Rubber","valueInGems":0.8}]})json"),
      itemsForAd(R"json({"itemsForAd":[{"itemId":"Wood","amountPerAd":50},{"itemId":"Metal","amountPerAd":50},{"itemId":"Plastic","amountPerAd":50},{"itemId":"Fabric","amountPerAd":25},{"itemId":"Plywood","amountPerAd":25},{"itemId":"Rubber","amountPerAd":25},{"itemId":"Rope","amountPerAd":10},{"itemId":"Fuel","amountPerAd":5}]})json"),
      tasksToUnlockShopCategories(R"json({"tasksToUnlockShopCategories":[{"category":"DailyDeals","absoluteTaskNumber":5},{"category":"Chests","absoluteTaskNumber":6},{"category":"CPBoosters","absoluteTaskNumber":7}]})json"),
      resourcePacks(R"json({"packs":[{"productName":"ResourcesPack1","resourcesMultiplier":1,"uniqueResourcesMultiplier":0,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":1,"drafts":10},{"productName":"ResourcesPack2","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":1,"drafts":10},{"productName":"ResourcesPack3","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":2,"drafts":20},{"productName":"ResourcesPack4","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":3,"drafts":40},{"productName":"ResourcesPack5","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":4,"drafts":60},{"productName":"ResourcesPackOnlyResources1","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":250,"coinsCalculationStrategy":"DraftsBased","keys":0,"drafts":0}]})json"),
      cpBoosterPacks(R"json({"packs":[{"productName":"CPBoosterPack1","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":12500,"coinsCalculationStrategy":"Raw","keys":3,"drafts":50},{"productName":"CPBoosterPack2","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":25000,"coinsCalculationStrategy":"Raw","keys":5,"drafts":100},{"productName":"CPBoosterPack3","resourcesMultiplier":1,"uniqueResourcesMultiplier":1,"coinsCoefficient":50000,"coinsCalculationStrategy":"Raw","keys":10,"drafts":200}]})json"),
      dailyResourcesPacks(R"json({"resources":[{"type":"Money","amount":5000,"filterType":1},{"type":"Wood","amount":2500,"filterType":1},{"type":"Plastic","amount":2500,"filterType":1},{"type":"Metal","amount":2500,"filterType":1}]})json"),
      DailyDeals(R"json({"dailyDealItems":[{"id":0,"slot":0,"dailyDealItemType":"GemItem","priceItemId":"Undefined","price":0,"itemRarity":"Common","minRequiredScene":"NearestTownScene","rewardCount":20},{"id":1,"slot":1,"dailyDealItemType":"DraftItem","priceItemId":"Coins","price":5000,"itemRarity":"Common","rewardCount":5},{"id":2,"slot":2,"dailyDealItemType":"EquipmentItem","priceItemId":"Gems","price":150,"itemRarity":"Uncommon","rewardCount":1},{"id":8,"slot":5,"dailyDealItemType":"EquipmentItem","priceItemId":"Gems","price":1350,"itemRarity":"Epic","rewardCount":1},{"id":9,"slot":5,"dailyDealItemType":"EquipmentItem","priceItemId":"Gems","price":1350,"itemRarity":"Epic","rewardCount":1},{"id":10,"slot":5,"dailyDealItemType":"EquipmentItem","priceItemId":"Gems","price":1350,"itemRarity":"Epic","rewardCount":1},{"id":11,"slot":5,"dailyDealItemType":"EquipmentItem","priceItemId":"Gems","price":1350,"itemRarity":"Epic","rewardCount":1}],"discountPercentagePool":[0,30,50]})json"),
      craftingLimits(R"json({"limitsByScene":[{"scene":"PrisonScene","limitsByResource":[{"resource":"Nail","limit":97}]},{"scene":"NearestTownScene","limitsByResource":[{"resource":"Rope","limit":70},{"resource":"Leather","limit":60},{"resource":"Nail","limit":220},{"resource":"RefinedFuel","limit":1000}]}]})json"),
      dropModifiers(R"json({"affectedObjects":[{"scene":"NearestTownScene","objectGuid":"bc633afa-416e-46e0-8af9-49df11adad4a","lastStateLastItemDropAddition":0}]})json"),
      perks(R"json({"stats":[{"statType":"DamageCritChance","defaultValue":0.025,"valueIncreasePerLevel":0.005},{"statType":"AdditionalDamage","defaultValue":0.025,"valueIncreasePerLevel":0.005},{"statType":"CritDamage","defaultValue":0.025,"valueIncreasePerLevel":0.005},{"statType":"DamageResistance","defaultValue":0.025,"valueIncreasePerLevel":0.005},{"statType":"GatheringCritChance","defaultValue":0.05,"valueIncreasePerLevel":0.01},{"statType":"ExtraDropChance","defaultValue":0.05,"valueIncreasePerLevel":0.01}],"perkTiers":[{"perkTier":"Primary","tierSettings":{"tier":"Primary","maxLevel":240,"basePrice":100,"pricePerLevel":{"type":"Crystal","amount":100},"periodicity":1,"levelToStartFrom":0}},{"perkTier":"Secondary","tierSettings":{"tier":"Secondary","maxLevel":240,"basePrice":2500,"pricePerLevel":{"type":"Coins","amount":2500},"periodicity":5,"levelToStartFrom":4}}]})json"),
      resourcePacksByUpgradableObject(R"json({"resourcePacks":[{"upgradableObjectId":"FakeCampNearestTownOne","resourcesPackProductId":"ResourcesPack2"}]})json"),
      initialResources(R"json({"InitialResources":[ {"type":"Fuel","amount":30}, {"type":"Money","amount":250}]})json"),
      coefficients(R"json({"coinCoefficientOne":500.0,"coinCoefficientTwo":1000.0,"resourceCoefficientOne":25.0,"resourceCoefficientTwo":2000.0})json"),
      companionsSpawnConfig(R"json({"_spawnConfigs":[{"Id":"DogCompanion","TaskID":"ee00a6a3-0bd3-4edd-b1cf-cad594975336"}]})json"),
      scavengeAttemptsConfig(R"json({"_scavengeAttempts":[{"_scene":"E2_Scav_Park","NumberOfAttempts":{"_min":3,"_max":3}},{"_scene":"E2_Scav_Diner","NumberOfAttempts":{"_min":2,"_max":2}},{"_scene":"E3_Scav_Park","NumberOfAttempts":{"_min":3,"_max":3}},{"_scene":"E3_Scav_Diner","NumberOfAttempts":{"_min":3,"_max":3}},{"_scene":"E3_Scav_Military","NumberOfAttempts":{"_min":3,"_max":3}}]})json"),
      scavengeCooldownConfig(R"json({"_scavengeCooldowns":[{"_scene":"E2_Scav_Park","Cooldown":60.0},{"_scene":"E2_Scav_Diner","Cooldown":60.0},{"_scene":"E3_Scav_Park","Cooldown":60.0},{"_scene":"E3_Scav_Diner","Cooldown":60.0},{"_scene":"E3_Scav_Military","Cooldown":60.0}]})json"),
      dogExpeditionScavengeAttemptsConfig(R"json({ "_min": 1, "_max": 1 })json"),
      battlePasses(R"json({"durationDays":25,"durationHours":0,"durationMinutes":0,"rewards":{"items":[],"randomItemsOfCategory":[],"randomChanceForItems":[],"randomAmountOfItemsOfCategory":[]},"requirements":[100,120,140,160,180,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200,200],"tiers":[{"tier":"TierOne","stages":[{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]}]},{"tier":"TierTwo","stages":[{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]}]},{"tier":"TierThree","stages":[{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]}]}]})json"),
      scavengePasses(R"json({"durationDays":7,"durationHours":0,"durationMinutes":0,"rewards":{"items":[],"randomItemsOfCategory":[],"randomChanceForItems":[],"randomAmountOfItemsOfCategory":[]},"requirements":[20,25,30,35,40,45,50,50,50,50,50,50,50,50,50],"tiers":[{"tier":"TierOne","stages":[{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]}]},{"tier":"TierTwo","stages":[{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]},{"rewards":[]}]}]})json"),
      battlePassResourcesPool(R"json({ "resources": [ "Wood", "Rubber", "Plastic", "Metal", "Rope" ] })json"),
      dailyMissions(R"json({"rewards":{"items":[{"id":0,"itemId":"DailyMissionsToken","amount":10},{"id":1,"itemId":"DailyMissionsToken","amount":20},{"id":2,"itemId":"DailyMissionsToken","amount":30},{"id":3,"itemId":"DailyMissionsToken","amount":50}],"randomItemsOfCategory":[{"id":20,"itemCategory":"Resource","amount":2}],"randomChanceForItems":[{"id":30,"itemId":"Gems","amount":1,"percent":0.5}],"randomAmountOfItemsOfCategory":[{"id":40,"itemCategory":"Resource","minAmount":2,"maxAmount":3}]},"progression":{"progressItemId":"DailyMissionsToken","milestones":[{"requirement":50,"rewards":[]},{"requirement":100,"rewards":[]},{"requirement":150,"rewards":[]},{"requirement":200,"rewards":[]},{"requirement":250,"rewards":[]},{"requirement":300,"rewards":[]},{"requirement":350,"rewards":[]}]},"stages":[{"scene":"E1_TheBeginning","missions":{"dailyLogin":[],"breakObjects":[{"requirement":25,"rewards":[]},{"requirement":50,"rewards":[]},{"requirement":100,"rewards":[]}],"killEnemies":[],"completeScavenges":[],"craftItems":[],"findMoney":[],"lightFires":[]}},{"scene":"E2_TheRoad","missions":{"dailyLogin":[],"breakObjects":[{"requirement":25,"rewards":[]},{"requirement":50,"rewards":[]},{"requirement":100,"rewards":[]}],"killEnemies":[],"completeScavenges":[],"craftItems":[],"findMoney":[],"lightFires":[]}},{"scene":"E3_TheBase","missions":{"dailyLogin":[],"breakObjects":[{"requirement":25,"rewards":[]},{"requirement":50,"rewards":[]},{"requirement":100,"rewards":[]}],"killEnemies":[],"completeScavenges":[],"craftItems":[],"findMoney":[],"lightFires":[]}},{"scene":"E4_TheCure","missions":{"dailyLogin":[],"breakObjects":[{"requirement":25,"rewards":[]},{"requirement":50,"rewards":[]},{"requirement":100,"rewards":[]}],"killEnemies":[],"completeScavenges":[],"craftItems":[],"findMoney":[],"lightFires":[],"huntressIdleLoot":[]}}]})json"),
      sniperMiniGameRewards(R"json({"rewards":{"items":[{"id":1,"itemId":"Gems","amount":5},{"id":2,"itemId":"Gems","amount":7},{"id":3,"itemId":"Gems","amount":10},{"id":4,"itemId":"Gems","amount":14},{"id":5,"itemId":"Gems","amount":20},{"id":11,"itemId":"Money","amount":50},{"id":12,"itemId":"Money","amount":70},{"id":13,"itemId":"Money","amount":100},{"id":14,"itemId":"Money","amount":140},{"id":15,"itemId":"Money","amount":200}],"randomItemsOfCategory":[],"randomChanceForItems":[],"randomAmountOfItemsOfCategory":[]},"baseTier":[{"minScore":0,"rewardIds":[1,11]},{"minScore":50,"rewardIds":[2,12]},{"minScore":100,"rewardIds":[3,13]}],"upgradedTier":[{"minScore":0,"rewardIds":[3,13]},{"minScore":50,"rewardIds":[4,14]},{"minScore":100,"rewardIds":[5,15]}]})json"),
      gameAdsConfig(R"json({"ads":[{"type":"0","iosUrl":"https://apps.apple.com/app/id6480275415?pt=tundralis&ct=crosspromo","androidUrl":"https://play.google.com/store/apps/details?id=com.tundralis.frostbound&referrer=utm_source%3Dtundralis%26utm_campaign%3Dcrosspromo"}]})json"),
      alienMinesConfig(R"json({"firstLevelIncrease":32,"difficultyIncreasePerLevel":10,"startingAlienCrystals":50,"alienCrystalsIncrease":25,"firstCompletionCoef1":2,"firstCompletionCoef2":5,"rewardMultiplier":2,"minimalReward":500,"poisonDrops":[3,3],"crystalDistribution":[0.6,0.2,0.2],"draftDrops":[0,0],"maxLevels":500,"levelsPerGroup":12,"idleStartingCrystals":50,"idleCrystalIncrease":25})json") {}

// A view over the static table, not a copy: it owns nothing, stays valid for the whole process and
// cannot be used to change a row. The rows hold pointers to members, so reading a value through
// one takes a RemoteGameConfig object as well.
std::span<const RemoteGameConfig::Field> RemoteGameConfig::Fields() { return FieldTable; }

// Parses the whole text before touching any field, so unreadable JSON is logged and changes
// nothing. Once parsing succeeds, the rules of Fill apply and single values may still be refused.
// Neither case is reported to the caller; the log is the only sign. Fields are not reset first, so
// calling it twice with {"perks":"a"} and then {"itemsForAd":"b"} leaves both settings in place.
void RemoteGameConfig::Populate(std::string_view gameConfigJson) {
    // The ordered form keeps members in the sequence of the text, which makes the later of two
    // keys differing only in case the one that counts. The document is local; Fill copies values
    // out, so nothing refers to it after the return.
    nlohmann::ordered_json gameConfig;
    // The parser hands back a message when it fails and nothing when it succeeds, so entering this
    // branch means failure.
    if (auto failure = Engine::UntrustedJson::Parse(gameConfigJson, gameConfig)) {
        Engine::Log::Error("RemoteGameConfig: the game configuration is not valid JSON: " + *failure);
        return;
    }
    Fill(*this, gameConfig);
}

// For a caller that already holds a parsed document, for example one part of a larger response.
// The source is only read. Keys are visited in sorted order here, which decides between keys that
// differ only in letter case.
void RemoteGameConfig::PopulateFrom(const nlohmann::json& gameConfig) { Fill(*this, gameConfig); }

// The same for an ordered document, where such keys are decided by their position instead. Having
// both overloads spares callers a conversion that would copy the whole document.
void RemoteGameConfig::PopulateFrom(const nlohmann::ordered_json& gameConfig) { Fill(*this, gameConfig); }

}  // namespace Brask
