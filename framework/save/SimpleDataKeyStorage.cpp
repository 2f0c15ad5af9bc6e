/*
 * Holds the fixed assignment of simple save keys to data groups and serves it in two forms. The
 * enum rows are written out by hand in the first table; the second is derived from it, with each
 * key turned into its string. A lookup by group reads only the string form, so a change to the
 * rows reaches it with no second edit. Both tables are built on first use and are not changed
 * afterwards.
 */
#include "framework/save/SimpleDataKeyStorage.h"

namespace Brask {

const Engine::OrderedMap<DataGroupKey, std::vector<SimpleDataKey>>& SimpleDataKeyStorage::SimpleKeysByGroup() {
    // A function-local static: the lambda runs once, on the first call, and the language makes
    // other threads wait until it has finished. Building on demand also means code running during
    // static initialisation elsewhere can call this without depending on the order of source
    // files.
    static const auto table = [] {
        Engine::OrderedMap<DataGroupKey, std::vector<SimpleDataKey>> rows;
        // One row for each group, and no key stands under two groups. A new key has to be added to
        // a row here to appear in either table; declaring the enum member alone does not put it in
        // a group.
        const std::pair<DataGroupKey, std::vector<SimpleDataKey>> listed[] = {
        // The inventory writes the equipped gun components too, so its group must read them back.
        {DataGroupKey::InventoryModel, {SimpleDataKey::WereInitialItemsGranted, SimpleDataKey::EquippedItems, SimpleDataKey::GunComponentsEquipped}},
        {DataGroupKey::DebugModel, {SimpleDataKey::Debug_ShowFPS, SimpleDataKey::Debug_SkipAd, SimpleDataKey::Debug_DisableLogs, SimpleDataKey::Debug_DisableBanner, SimpleDataKey::Debug_SelectedSceneIndex, SimpleDataKey::Debug_ShowInterstitialState, SimpleDataKey::Debug_OneHitDestruction, SimpleDataKey::Debug_SelectExpedition, SimpleDataKey::Debug_SelectExpeditionSegment, SimpleDataKey::Debug_DisableTemperatureModel, SimpleDataKey::Debug_DisableUI, SimpleDataKey::Debug_ShowTestInfo, SimpleDataKey::Debug_EnableEnemiesOffscreen, SimpleDataKey::Debug_EnableDebugConsole}},
        {DataGroupKey::CharacterGatheringModel, {SimpleDataKey::CurrentGatheringToolId, SimpleDataKey::CurrentFlameThrowerId, SimpleDataKey::CurrentShovelId}},
        {DataGroupKey::GlobalProgressModel, {SimpleDataKey::CurrentSceneIndex}},
        {DataGroupKey::AudioModel, {SimpleDataKey::IsSoundEnabled, SimpleDataKey::IsMusicEnabled}},
        {DataGroupKey::HapticsModel, {SimpleDataKey::IsHapticEnabled}},
        {DataGroupKey::UnitModel, {SimpleDataKey::Units}},
        {DataGroupKey::TutorialModel, {SimpleDataKey::WasInputTutorialShown}},
        {DataGroupKey::GraphicsQualityModel, {SimpleDataKey::GraphicsQualityLevel, SimpleDataKey::WasGraphicsQualityInitialSetupDone}},
        {DataGroupKey::StoreModel, {SimpleDataKey::ClaimedCoinTierOneType_, SimpleDataKey::ClaimedFreeCoinsDateTime_, SimpleDataKey::RemainingShopChestTwoSecuredReward_, SimpleDataKey::UpgradableObjectsPendingResourcePacks, SimpleDataKey::DailyDealsRegisteredResetDateTime, SimpleDataKey::DailyDealRandomEquipmentJson, SimpleDataKey::ClaimedDailyDealGemTierType, SimpleDataKey::CPBoostersPacksResetTime, SimpleDataKey::PendingDailyResourcePack}},
        {DataGroupKey::ExpeditionsModel, {SimpleDataKey::ExpeditionProgress, SimpleDataKey::ChoosenExpeditionId, SimpleDataKey::ChoosenSegmentId, SimpleDataKey::ExpeditionUI, SimpleDataKey::IsExpeditionActive}},
        {DataGroupKey::IdleLootModel, {SimpleDataKey::IdleLootGeneratorGroups}},
        {DataGroupKey::HorseModel, {SimpleDataKey::HorseCurrentHealth, SimpleDataKey::HasHorseBags}},
        {DataGroupKey::DailyMissionsModel, {SimpleDataKey::NextDailyMissionResetTime, SimpleDataKey::LastGeneratedMissionsScene, SimpleDataKey::CurrentDailyMissions, SimpleDataKey::CurrentDailyMissionsMilestones}},
        {DataGroupKey::StatisticsModel, {SimpleDataKey::DailyStatistics, SimpleDataKey::NextDailyStatisticsResetTime}},
        {DataGroupKey::NearestTownCinematicModel, {SimpleDataKey::WasNearestTownIntroCinematicPlayed, SimpleDataKey::WasMeetingWithScientistCinematicPlayed}},
        {DataGroupKey::PrisonCinematicModel, {SimpleDataKey::WasGameStartCinematicPlayed}},
        {DataGroupKey::BattlePassModel, {SimpleDataKey::CurrentBattlePass, SimpleDataKey::BattlePassesCompleted}},
        {DataGroupKey::GameplaySessionModel, {SimpleDataKey::CurrentTaskGuid, SimpleDataKey::LatestReachedTaskGuid, SimpleDataKey::CompletedTasksGuids}},
        {DataGroupKey::ProgressablesModel, {SimpleDataKey::ProgressablesProgress, SimpleDataKey::UpgradingProgressables}},
        {DataGroupKey::ScavengesModel, {SimpleDataKey::ScavengesProgress, SimpleDataKey::ScavengesLastShownObjects}},
        {DataGroupKey::ExpeditionsCargoModel, {SimpleDataKey::ExpeditionCargo}},
        {DataGroupKey::SceneStateChangableObjectsModel, {SimpleDataKey::SceneStateChangableObjects}},
        {DataGroupKey::PlayTimeModel, {SimpleDataKey::PlayTimeStat}},
        {DataGroupKey::CloudSaveModel, {SimpleDataKey::CloudLoginStatus, SimpleDataKey::CloudConflictsResolved, SimpleDataKey::AuthToken, SimpleDataKey::RefreshToken, SimpleDataKey::CloudWarningShowCount}},
        {DataGroupKey::PellumoModel, {SimpleDataKey::IsAppRated}},
        {DataGroupKey::WeaponTraderModel, {SimpleDataKey::SeenWeaponUpgrades, SimpleDataKey::SeenSniperNotifications, SimpleDataKey::WeaponAcquireOrder}},
        {DataGroupKey::CompanionGoToScavengeModel, {SimpleDataKey::WasCompanionScavengeButtonHinted}},
        {DataGroupKey::ScavengePassModel, {SimpleDataKey::CurrentScavengePass}},
        {DataGroupKey::SniperMiniGameModel, {SimpleDataKey::SniperMiniGameDailyUsed, SimpleDataKey::SniperMiniGameResetTime, SimpleDataKey::SniperMiniGameRetryUsed}},
        {DataGroupKey::BaseLevelUpgrades, {SimpleDataKey::LastAppliedBaseLevel, SimpleDataKey::OwnedBaseLevelUpgrades, SimpleDataKey::SeenBaseLevelUpgradeWorkshops, SimpleDataKey::BaseLevelUpgradeAcquireOrder}},
        {DataGroupKey::LootDeliveryModel, {SimpleDataKey::LootDeliveryGenerations}},
        {DataGroupKey::HuntressScavengeModel, {SimpleDataKey::HuntressScavengeId, SimpleDataKey::HuntressScavengesProgress, SimpleDataKey::HuntressScavengeUiData}},
        };
        // The array is const and local to the lambda, so the key vectors are copied into the map,
        // which outlives it. Rows go in as listed.
        for (const auto& [group, keys] : listed) rows.insert(group, keys);
        return rows;
    }();
    return table;
}

// The first call here also builds the enum table, through the loop below. The dependency runs one
// way: the enum table never asks for the strings.
const Engine::OrderedMap<DataGroupKey, DataKeysHelper::KeySet>& SimpleDataKeyStorage::SimpleKeysStringsByGroup() {
    // The helper's functions called in this lambda run while the static is still being
    // initialised, so they must not lead back into this function: entering it again on the same
    // thread is undefined behaviour.
    static const auto sets = [] {
        Engine::OrderedMap<DataGroupKey, DataKeysHelper::KeySet> byGroup;
        // Every group the helper lists gets an empty set first, so a group without a row above
        // still has an entry of its own. This pass also comes first to set the order: groups
        // follow the helper's list, not the order of the rows.
        for (DataGroupKey group : DataKeysHelper::AllDataGroupKeys()) byGroup.insert(group, {});
        for (const auto& [group, keys] : SimpleKeysByGroup()) {
            auto& set = byGroup[group];
            // Strings are appended in row order with no check for repeats, so a key written twice
            // in a row would appear twice in the set. The InventoryModel row, for example, gives
            // three strings, with that of WereInitialItemsGranted first.
            for (SimpleDataKey key : keys) set.push_back(DataKeysHelper::SimpleKeyToString(key));
        }
        return byGroup;
    }();
    return sets;
}

const DataKeysHelper::KeySet& SimpleDataKeyStorage::GetSimpleKeysOfGroup(DataGroupKey group) {
    const auto& sets = SimpleKeysStringsByGroup();
    auto it = sets.find(group);
    // A group missing from the map gets the helper's shared empty set instead of a failure. The
    // lookup uses find because the map is const and must not gain entries from a query. Found sets
    // live in the static table, so the returned reference stays valid after the call.
    return it == sets.end() ? DataKeysHelper::EmptyHashSet() : it->second;
}

}  // namespace Brask
