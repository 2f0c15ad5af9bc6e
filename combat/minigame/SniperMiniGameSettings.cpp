/*
 * Loads the mini-game's designer data from serialized fields and answers lookups by dummy type and
 * row index. ReadFields fills everything in one pass, replacing earlier lists, and the Set methods
 * fill the same members from code. The Find methods return pointers into those lists, so refilling
 * the lists makes earlier results invalid.
 */
#include "combat/minigame/SniperMiniGameSettings.h"

#include <algorithm>
#include <string>

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

namespace {

// The type starts at the shooting-range dummy, which is what a missing field gives. A name that is
// present but unknown is reported through Fail together with the name.
Brask::EffectObjectPoolItemType ReadPoolType(const Engine::FieldReader& entry) {
    Brask::EffectObjectPoolItemType type = Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy;
    if (!entry.Has("TemplatePoolType")) return type;
    const std::string name = entry.String("TemplatePoolType");
    if (!Brask::TryParseEffectObjectPoolItemType(name, type))
        entry.Fail("TemplatePoolType", "unknown pool kind '" + name + "'");
    return type;
}

}  // namespace

// The fallback numbers here repeat the member initialisers in the header, for example 60 seconds
// and 3 seconds. Change both together, or a built object and a loaded one will start from
// different defaults.
void SniperMiniGameSettings::ReadFields(Engine::FieldReader& fields) {
    _challengeDurationSeconds = fields.Int("_challengeDurationSeconds", 60);
    _countdownSeconds = fields.Int("_countdownSeconds", 3);
    _adRetriesPerDay = fields.Int("_adRetriesPerDay", 1);

    // Each list is cleared before its loop, so a second read replaces the entries instead of
    // adding to them.
    _dummyProfiles.clear();
    for (size_t i = 0, count = fields.ArraySize("_dummyProfiles"); i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_dummyProfiles", i);
        DailyChallengeDummyProfile profile;
        profile.DummyType = EnumField::Read(entry, "DummyType", DailyDummyType::DefaultStaticDummy);
        profile.TemplatePoolType = ReadPoolType(entry);
        profile.BaseBehaviours = EnumField::ReadList<DailyDummyBehaviourType>(entry, "BaseBehaviours");
        profile.UpgradeBehaviours = EnumField::ReadList<DailyDummyBehaviourType>(entry, "UpgradeBehaviours");
        _dummyProfiles.push_back(std::move(profile));
    }

    _dummiesRowConfigs.clear();
    for (size_t i = 0, count = fields.ArraySize("_dummiesRowConfigs"); i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_dummiesRowConfigs", i);
        DummiesRowConfig row;
        // RowIndex comes from the data and not from the position i. An entry that leaves out both
        // numbers describes row 0 with room for 0 dummies.
        row.RowIndex = entry.Int("RowIndex", 0);
        row.MaxDummiesAmount = entry.Int("MaxDummiesAmount", 0);
        row.AllowedTypes = EnumField::ReadList<DailyDummyType>(entry, "AllowedTypes");
        _dummiesRowConfigs.push_back(std::move(row));
    }

    _typeChances.clear();
    for (size_t i = 0, count = fields.ArraySize("_typeChances"); i < count; ++i) {
        // Weights are kept as read and are not scaled to a sum of 1: entries of 3 and 1 stay 3 and
        // 1. A missing weight becomes 0.
        const Engine::FieldReader entry = fields.Element("_typeChances", i);
        _typeChances.push_back({EnumField::Read(entry, "Type", DailyDummyType::DefaultStaticDummy),
                                entry.Float("Weight", 0.0f)});
    }

    _maxActiveDailyDummies = Engine::AnimationCurve::Read(fields, "_maxActiveDailyDummies");
    _maxActiveSurvivorDummies = fields.Int("_maxActiveSurvivorDummies", 1);
    _autoCloseSecondsCurve = Engine::AnimationCurve::Read(fields, "_autoCloseSecondsCurve");
    _respawnDelayCurve = Engine::AnimationCurve::Read(fields, "_respawnDelayCurve");
    _moveBehaviourSpeed = fields.Float("_moveBehaviourSpeed", 0.2f);
    _enemyHit = fields.Int("_enemyHit", 5);
    _enemyHeadshot = fields.Int("_enemyHeadshot", 7);
    _survivorDummyTypes = EnumField::ReadList<DailyDummyType>(fields, "_survivorDummyTypes");
    // The penalty carries its own minus sign, so -5 is already a negative score change.
    _survivorHitPenalty = fields.Int("_survivorHitPenalty", -5);
    _survivorCloseUntouchedBonus = fields.Int("_survivorCloseUntouchedBonus", 5);
}

// Searches in list order, so a later profile of the same type is never reached. The pointer goes
// into _dummyProfiles and is valid until ReadFields or SetDummies refills it.
const DailyChallengeDummyProfile* SniperMiniGameSettings::FindProfile(DailyDummyType type) const {
    for (const auto& profile : _dummyProfiles)
        if (profile.DummyType == type) return &profile;
    return nullptr;
}

// Compares the stored RowIndex, not the place in the list: with rows stored as 2 then 0, asking
// for 0 returns the second entry. The pointer's lifetime follows the same rule as in FindProfile.
const DummiesRowConfig* SniperMiniGameSettings::FindRowConfig(int rowIndex) const {
    for (const auto& row : _dummiesRowConfigs)
        if (row.RowIndex == rowIndex) return &row;
    return nullptr;
}

// With an empty list no type counts as a survivor.
bool SniperMiniGameSettings::IsSurvivor(DailyDummyType type) const {
    return std::find(_survivorDummyTypes.begin(), _survivorDummyTypes.end(), type) != _survivorDummyTypes.end();
}

void SniperMiniGameSettings::SetTiming(int challengeDurationSeconds, int countdownSeconds, int adRetriesPerDay) {
    _challengeDurationSeconds = challengeDurationSeconds;
    _countdownSeconds = countdownSeconds;
    _adRetriesPerDay = adRetriesPerDay;
}

// All three lists are replaced at once, and the old contents are dropped. The arguments are by
// value, so a caller that moves its vectors in avoids copying them.
void SniperMiniGameSettings::SetDummies(std::vector<DailyChallengeDummyProfile> profiles,
                                        std::vector<DummiesRowConfig> rows,
                                        std::vector<DaillyChallengeDummyTypeChance> chances) {
    _dummyProfiles = std::move(profiles);
    _dummiesRowConfigs = std::move(rows);
    _typeChances = std::move(chances);
}

void SniperMiniGameSettings::SetCurves(Engine::AnimationCurve maxActiveDailyDummies,
                                       Engine::AnimationCurve autoCloseSeconds, Engine::AnimationCurve respawnDelay) {
    _maxActiveDailyDummies = std::move(maxActiveDailyDummies);
    _autoCloseSecondsCurve = std::move(autoCloseSeconds);
    _respawnDelayCurve = std::move(respawnDelay);
}

void SniperMiniGameSettings::SetSurvivors(std::vector<DailyDummyType> survivorTypes, int maxActiveSurvivorDummies) {
    _survivorDummyTypes = std::move(survivorTypes);
    _maxActiveSurvivorDummies = maxActiveSurvivorDummies;
}

// survivorHitPenalty is stored with the sign it is given, so pass a negative number, as in the
// default of -5, for a loss.
void SniperMiniGameSettings::SetScoring(int enemyHit, int enemyHeadshot, int survivorHitPenalty,
                                        int survivorCloseUntouchedBonus) {
    _enemyHit = enemyHit;
    _enemyHeadshot = enemyHeadshot;
    _survivorHitPenalty = survivorHitPenalty;
    _survivorCloseUntouchedBonus = survivorCloseUntouchedBonus;
}

}  // namespace Tundralis::Gameplay
