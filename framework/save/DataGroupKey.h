/*
 * Numbers and names the data groups, with an EnumTraits row for each member that feeds the lookups
 * declared at the end. The number and the name are used separately: version keys carry the name,
 * while snapshots and composite-key list keys carry the number. The underlying type is fixed as
 * int32, so a number read from a file can be cast to the enum even when no member has it. IsMember
 * tells such values apart, and ToString falls back to their digits.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EnumTraits.h"

namespace Brask {

// The data group of each saving model. The name is part of the group's
// version key and the number is written in snapshots and composite-key list
// keys, so both are file format: never rename or renumber a member.
enum class DataGroupKey : std::int32_t {
    // None is a real member with a name, so IsMember(None) is true and DataGroupKeyMembers lists
    // it first. Code that orders groups by unsigned value sees -1 as 4294967295 and puts it last.
    None = -1,
    // Zero is a real group, so a value-initialised DataGroupKey{} means DebugModel, not None.
    DebugModel = 0,
    InventoryModel = 1,
    CharacterGatheringModel = 2,
    GameplaySessionModel = 3,
    UpgradableObjectsModel = 4,
    CraftModel = 5,
    DestructibleObjectsModel = 6,
    CollectableObjectsModel = 7,
    PrisonCinematicModel = 8,
    GlobalProgressModel = 9,
    TutorialModel = 10,
    EntitiesSpawnModel = 11,
    AudioModel = 12,
    HapticsModel = 13,
    GraphicsQualityModel = 14,
    StoreModel = 15,
    ExpeditionsModel = 16,
    RegenerateItemsModel = 17,
    BoostersModel = 18,
    SpecialOffersModel = 19,
    IdleLootModel = 20,
    HorseModel = 21,
    // 22 has no member: ToString gives "22" for it and NameOf gives an empty text. The numbers are
    // therefore not positions in Members.
    DailyMissionsModel = 23,
    StatisticsModel = 24,
    PerksModel = 25,
    // 26 and 27 are unassigned too, so a loop over the numbers 0 to 53 would meet values that are
    // not groups; DataGroupKeyMembers avoids that.
    NearestTownCinematicModel = 28,
    BattlePassModel = 29,
    SavingModel = 30,
    SingleEnterTriggerModel = 31,
    ExpeditionsRandomizedGroupModel = 32,
    UnitModel = 33,
    E01CinematicModel = 34,
    E02CinematicModel = 35,
    ProgressablesModel = 36,
    ScavengesModel = 37,
    ExpeditionsCargoModel = 38,
    CinematicModel = 39,
    // The spelling is part of the stored key "DataVersion_SceneStateChangableObjectsModel"; with
    // another spelling, a version saved under this one would not be found.
    SceneStateChangableObjectsModel = 40,
    PellumoModel = 41,
    DefencesModel = 42,
    WeaponTraderModel = 43,
    PlayTimeModel = 44,
    CloudSaveModel = 45,
    FriendshipModels = 46,
    CompanionGoToScavengeModel = 47,
    SkinsModels = 48,
    ScavengePassModel = 49,
    SniperMiniGameModel = 50,
    BaseLevelUpgrades = 51,
    LootDeliveryModel = 52,
    // The highest number in use. A further member needs an unused number and a row in EnumTraits
    // below, since the enum alone gives it no name.
    HuntressScavengeModel = 53,
};

// The lookups see only these rows. A member without a row would still compile, but IsMember would
// answer false, ToString would give its number and DataGroupKeyMembers would leave it out.
template <>
struct EnumTraits<DataGroupKey> {
    static constexpr std::string_view Name = "DataGroupKey";
    // Rows follow the enum's declaration order, which DataGroupKeyMembers passes on unchanged.
    static constexpr EnumMember<DataGroupKey> Members[] = {
        {DataGroupKey::None, "None"},
        {DataGroupKey::DebugModel, "DebugModel"},
        {DataGroupKey::InventoryModel, "InventoryModel"},
        {DataGroupKey::CharacterGatheringModel, "CharacterGatheringModel"},
        {DataGroupKey::GameplaySessionModel, "GameplaySessionModel"},
        {DataGroupKey::UpgradableObjectsModel, "UpgradableObjectsModel"},
        {DataGroupKey::CraftModel, "CraftModel"},
        {DataGroupKey::DestructibleObjectsModel, "DestructibleObjectsModel"},
        {DataGroupKey::CollectableObjectsModel, "CollectableObjectsModel"},
        {DataGroupKey::PrisonCinematicModel, "PrisonCinematicModel"},
        {DataGroupKey::GlobalProgressModel, "GlobalProgressModel"},
        {DataGroupKey::TutorialModel, "TutorialModel"},
        {DataGroupKey::EntitiesSpawnModel, "EntitiesSpawnModel"},
        {DataGroupKey::AudioModel, "AudioModel"},
        {DataGroupKey::HapticsModel, "HapticsModel"},
        {DataGroupKey::GraphicsQualityModel, "GraphicsQualityModel"},
        {DataGroupKey::StoreModel, "StoreModel"},
        {DataGroupKey::ExpeditionsModel, "ExpeditionsModel"},
        {DataGroupKey::RegenerateItemsModel, "RegenerateItemsModel"},
        {DataGroupKey::BoostersModel, "BoostersModel"},
        {DataGroupKey::SpecialOffersModel, "SpecialOffersModel"},
        {DataGroupKey::IdleLootModel, "IdleLootModel"},
        {DataGroupKey::HorseModel, "HorseModel"},
        {DataGroupKey::DailyMissionsModel, "DailyMissionsModel"},
        {DataGroupKey::StatisticsModel, "StatisticsModel"},
        {DataGroupKey::PerksModel, "PerksModel"},
        {DataGroupKey::NearestTownCinematicModel, "NearestTownCinematicModel"},
        {DataGroupKey::BattlePassModel, "BattlePassModel"},
        {DataGroupKey::SavingModel, "SavingModel"},
        {DataGroupKey::SingleEnterTriggerModel, "SingleEnterTriggerModel"},
        {DataGroupKey::ExpeditionsRandomizedGroupModel, "ExpeditionsRandomizedGroupModel"},
        {DataGroupKey::UnitModel, "UnitModel"},
        {DataGroupKey::E01CinematicModel, "E01CinematicModel"},
        {DataGroupKey::E02CinematicModel, "E02CinematicModel"},
        {DataGroupKey::ProgressablesModel, "ProgressablesModel"},
        {DataGroupKey::ScavengesModel, "ScavengesModel"},
        {DataGroupKey::ExpeditionsCargoModel, "ExpeditionsCargoModel"},
        {DataGroupKey::CinematicModel, "CinematicModel"},
        {DataGroupKey::SceneStateChangableObjectsModel, "SceneStateChangableObjectsModel"},
        {DataGroupKey::PellumoModel, "PellumoModel"},
        {DataGroupKey::DefencesModel, "DefencesModel"},
        {DataGroupKey::WeaponTraderModel, "WeaponTraderModel"},
        {DataGroupKey::PlayTimeModel, "PlayTimeModel"},
        {DataGroupKey::CloudSaveModel, "CloudSaveModel"},
        {DataGroupKey::FriendshipModels, "FriendshipModels"},
        {DataGroupKey::CompanionGoToScavengeModel, "CompanionGoToScavengeModel"},
        {DataGroupKey::SkinsModels, "SkinsModels"},
        {DataGroupKey::ScavengePassModel, "ScavengePassModel"},
        {DataGroupKey::SniperMiniGameModel, "SniperMiniGameModel"},
        {DataGroupKey::BaseLevelUpgrades, "BaseLevelUpgrades"},
        {DataGroupKey::LootDeliveryModel, "LootDeliveryModel"},
        {DataGroupKey::HuntressScavengeModel, "HuntressScavengeModel"},
    };
};

// The member's name; empty for a number that is no member.
std::string_view NameOf(DataGroupKey value);
// The member's name, or the decimal number for one that is no member.
std::string ToString(DataGroupKey value);
// Exact member name only.
bool TryParse(std::string_view text, DataGroupKey& value);
bool IsMember(DataGroupKey value);
// Every member in declaration order.
const std::vector<DataGroupKey>& DataGroupKeyMembers();

}  // namespace Brask
