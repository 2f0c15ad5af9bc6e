/*
 * Fills enemy settings from authored JSON fields and makes the copies that enemies work on.
 * Reading builds a fresh set of plain values and two new lists and installs them, with a subclass
 * reading its parent's fields before its own. Cloning copies the plain values but only the
 * pointers to the two lists, so a clone and its source see the same list objects. The list setters
 * install a new list instead of changing the old one, which leaves earlier clones on the list they
 * were given. Lookups scan those lists in order and stop at the first match.
 */
#include "combat/enemies/EnemySettings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "combat/enemies/EnemySettingOverride.h"
#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// An enumeration authored by name or by number.
template <typename E>
E ReadEnum(const Engine::FieldReader& fields, std::string_view field, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    // An absent field gives the fallback, while a present one that matches nothing ends in Fail,
    // so a misspelt name is not silently replaced by the default.
    if (!fields.Has(field)) return fallback;
    const nlohmann::json* raw = fields.Raw(field);
    if (raw != nullptr && raw->is_number_integer()) {
        // Numbers are matched against the listed values rather than cast, so no value outside the
        // list gets through: for the themes 1 gives Military, while 2 goes to Fail.
        const int value = fields.Int(field);
        for (const auto& entry : names)
            if (static_cast<int>(entry.second) == value) return entry.second;
        fields.Fail(field, std::to_string(value) + " is no value of the field");
    }
    const std::string text = fields.String(field);
    // The comparison is exact, case included: "Military" matches and "military" does not.
    for (const auto& entry : names)
        if (text == entry.first) return entry.second;
    // No return follows this call, so the function relies on Fail not coming back.
    fields.Fail(field, "'" + text + "' is no value of the field");
}

EnemySettings::AggroSettings ReadAggro(const Engine::FieldReader& fields) {
    EnemySettings::AggroSettings aggro;
    // These reads pass no fallback and cover every member, so the initialisers in AggroSettings
    // play no part once an `_aggro` block is present.
    aggro.range = fields.Float("range");
    aggro.rangeIncreaseMultiplier = fields.Float("rangeIncreaseMultiplier");
    aggro.CanFocusOnPlayer = fields.Bool("CanFocusOnPlayer");
    aggro.EnemyFocusRange = fields.Float("EnemyFocusRange");
    aggro.Aggressive = fields.Bool("Aggressive");
    aggro.RequiresLineOfSightToSearchAggro = fields.Bool("RequiresLineOfSightToSearchAggro");
    aggro.RequiresLineOfSightToLoseAggro = fields.Bool("RequiresLineOfSightToLoseAggro");
    aggro.RequiresReachable = fields.Bool("RequiresReachable");
    aggro.LineOfSightMask = fields.Int("LineOfSightMask");
    aggro.AgroLoseDelay = fields.Float("AgroLoseDelay");
    aggro.ShoutOnAggro = fields.Bool("ShoutOnAggro");
    return aggro;
}

std::shared_ptr<EnemySettingOverride> ReadOverride(const Engine::FieldReader& list, std::size_t index) {
    // The reader of the whole theme entry is passed along with an index, and the element is picked
    // out of `_overrides` on the other side.
    return EnemySettingOverride::Read(list, "_overrides", index);
}

}  // namespace

void EnemySettings::ReadFields(Engine::FieldReader& fields) {
    // Starts from the defaults of Values, not from the current `_values`. A second read therefore
    // drops earlier edits: a `_notAgitatedSpeed` missing from the new input goes back to 0.75,
    // whatever it was before.
    Values v;
    v._baseHp = fields.Float("_baseHp", v._baseHp);
    v._baseDps = fields.Float("_baseDps", v._baseDps);
    v._useKnockback = fields.Bool("_useKnockback", v._useKnockback);
    v._knockbackReduction = fields.Float("_knockbackReduction", v._knockbackReduction);
    v._attackCooldown = fields.Float("_attackCooldown", v._attackCooldown);
    v._meleeAttackRange = fields.Float("_meleeAttackRange", v._meleeAttackRange);
    v._canInteruptAttack = fields.Bool("_canInteruptAttack", v._canInteruptAttack);
    v._notAgitatedSpeed = fields.Float("_notAgitatedSpeed", v._notAgitatedSpeed);
    v._withinAgroRangeSpeed = fields.Float("_withinAgroRangeSpeed", v._withinAgroRangeSpeed);
    v._outOfAgroRangeSpeed = fields.Float("_outOfAgroRangeSpeed", v._outOfAgroRangeSpeed);
    v._offsetEnemyDstPosition = fields.Bool("_offsetEnemyDstPosition", v._offsetEnemyDstPosition);
    v._acceleration = fields.Float("_acceleration", v._acceleration);
    v._endReachedDistance = fields.Float("_endReachedDistance", v._endReachedDistance);
    v._endReachedDistanceClimb = fields.Float("_endReachedDistanceClimb", v._endReachedDistanceClimb);
    // Without the block the aggro settings stay at their defaults, which means a range of 0 and
    // every flag off.
    if (fields.Has("_aggro")) v._aggro = ReadAggro(fields.Child("_aggro"));
    v._canInteruptIdle = fields.Bool("_canInteruptIdle", v._canInteruptIdle);
    v._idleIteruptionCount = fields.Int("_idleIteruptionCount", v._idleIteruptionCount);
    v._idleInteruptionDelay = fields.Int("_idleInteruptionDelay", v._idleInteruptionDelay);
    v._deathBlowForceMode = ReadEnum(fields, "_deathBlowForceMode", v._deathBlowForceMode,
                                     {{"Force", Engine::ForceMode::Force},
                                      {"Impulse", Engine::ForceMode::Impulse},
                                      {"VelocityChange", Engine::ForceMode::VelocityChange},
                                      {"Acceleration", Engine::ForceMode::Acceleration}});
    v._rangedDeathBlowForceMult = fields.Float("_rangedDeathBlowForceMult", v._rangedDeathBlowForceMult);
    v._meleeDeathBlowForceMult = fields.Float("_meleeDeathBlowForceMult", v._meleeDeathBlowForceMult);
    v._icon = fields.String("_icon");
    v._updateDelay = fields.Float("_updateDelay", v._updateDelay);
    v._searchesAllowed = fields.Int("_searchesAllowed", v._searchesAllowed);
    v._afterSearchDelay = fields.Float("_afterSearchDelay", v._afterSearchDelay);
    v._allowHeadRotationOnAgro = fields.Bool("_allowHeadRotationOnAgro", v._allowHeadRotationOnAgro);
    v._snipeHitReactionSec = fields.Float("_snipeHitReactionSec", v._snipeHitReactionSec);
    v._headRotationSpeedOnAgro = fields.Float("_headRotationSpeedOnAgro", v._headRotationSpeedOnAgro);
    // Installed in one step after the last plain field, so leaving the function early in the reads
    // above keeps the old values whole. The two lists are read after this point and are not
    // covered by that.
    _values = v;

    PartMultipliers parts;
    for (std::size_t i = 0, n = fields.ArraySize("_dmgMultPerParts"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_dmgMultPerParts", i);
        // An entry whose type name does not resolve is still stored, with an empty type, and
        // TryGetDmgMultiplierByPart passes over it.
        parts.push_back({SerializableType::GetTypeFromStr(entry.String("_damagablePartType")),
                         entry.Float("DMGMultiplier", 1.0f)});
    }
    SetDmgMultPerParts(std::move(parts));

    ThemeOverrides themes;
    for (std::size_t i = 0, n = fields.ArraySize("_overridesPerTheme"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_overridesPerTheme", i);
        EnemyOverridesPerTheme theme;
        // An entry that names no theme counts as Default, and a lookup for Default returns it if
        // it comes first.
        theme.Theme = ReadEnum(entry, "Theme", EnemiesTheme::Default,
                               {{"Default", EnemiesTheme::Default}, {"Military", EnemiesTheme::Military}});
        for (std::size_t j = 0, m = entry.ArraySize("_overrides"); j < m; ++j) theme._overrides.push_back(ReadOverride(entry, j));
        themes.push_back(std::move(theme));
    }
    SetOverridesPerTheme(std::move(themes));
}

// Each class creates an object of its own type here. A new subclass without its own version would
// be cloned as its parent's type and lose the fields it adds.
std::unique_ptr<EnemySettings> EnemySettings::ShallowClone() const {
    auto copy = std::make_unique<EnemySettings>();
    CopyTo(*copy);
    return copy;
}

void EnemySettings::CopyTo(EnemySettings& copy) const {
    copy.SetName(GetName());
    copy._values = _values;
    // Only the pointers are copied from here on. Editing `_baseHp` on the clone leaves the source
    // alone, but both still read the same list objects.
    copy._overridesPerTheme = _overridesPerTheme;
    copy._dmgMultPerParts = _dmgMultPerParts;
}

void EnemySettings::SetOverridesPerTheme(ThemeOverrides overrides) {
    // The pointer is non-null even for an empty list, which OverridesPerTheme and the theme lookup
    // count on when they dereference it unchecked.
    _overridesPerTheme = std::make_shared<ThemeOverrides>(std::move(overrides));
}

void EnemySettings::SetDmgMultPerParts(PartMultipliers multipliers) {
    // Assigning through the existing pointer instead would change the multipliers of every clone
    // that shares the list.
    _dmgMultPerParts = std::make_shared<PartMultipliers>(std::move(multipliers));
}

// The result points into the shared list. It stays valid only while some settings object still
// holds that list, so do not keep it across SetOverridesPerTheme.
const EnemySettings::EnemyOverridesPerTheme* EnemySettings::TryGetOverridesForTheme(EnemiesTheme theme) const {
    for (const EnemyOverridesPerTheme& entry : *_overridesPerTheme)
        if (entry.Theme == theme) return &entry;
    return nullptr;
}

bool EnemySettings::TryGetDmgMultiplierByPart(std::type_index partType, float& mult) const {
    // Set before the search, so a caller can multiply by `mult` without checking the result: a
    // part that is not listed returns false and leaves damage unchanged.
    mult = 1.0f;
    // Type equality ignores inheritance, so an entry for a base part class does not apply to a
    // class derived from it.
    for (const EnemyDMGMultPerPartData& entry : *_dmgMultPerParts)
        if (entry._damagablePartType && *entry._damagablePartType == partType) {
            mult = entry.DMGMultiplier;
            return true;
        }
    return false;
}

void WanderingEnemySettings::ReadFields(Engine::FieldReader& fields) {
    EnemySettings::ReadFields(fields);
    // The fallbacks are fixed values, not the current members, so a repeated read resets absent
    // fields to false and 5 seconds.
    _canWander = fields.Bool("_canWander", false);
    _wanderTimeOut = fields.Float("_wanderTimeOut", 5.0f);
}

std::unique_ptr<EnemySettings> WanderingEnemySettings::ShallowClone() const {
    auto copy = std::make_unique<WanderingEnemySettings>();
    CopyWanderingTo(*copy);
    return copy;
}

// Separate from ShallowClone so that a subclass can create its own type first and then have the
// inherited part filled in.
void WanderingEnemySettings::CopyWanderingTo(WanderingEnemySettings& copy) const {
    CopyTo(copy);
    copy._canWander = _canWander;
    copy._wanderTimeOut = _wanderTimeOut;
}

void WolfSettings::ReadFields(Engine::FieldReader& fields) {
    WanderingEnemySettings::ReadFields(fields);
    _advancedFight = fields.Bool("_advancedFight");
    _rangedAttackRange = fields.Float("_rangedAttackRange");
    _rangedAttackSpeedMultiplier = fields.Float("_rangedAttackSpeedMultiplier");
}

std::unique_ptr<EnemySettings> WolfSettings::ShallowClone() const {
    auto copy = std::make_unique<WolfSettings>();
    // Brings over everything inherited, the shared lists included. The assignments below cover
    // what this class adds, so a new field needs its own line here.
    CopyWanderingTo(*copy);
    copy->_advancedFight = _advancedFight;
    copy->_rangedAttackRange = _rangedAttackRange;
    copy->_rangedAttackSpeedMultiplier = _rangedAttackSpeedMultiplier;
    return copy;
}

}  // namespace Tundralis::Gameplay::Enemies
