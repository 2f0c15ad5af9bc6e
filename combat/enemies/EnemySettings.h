#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/physics/ForceMode.h"

namespace Tundralis::Gameplay::Enemies {

class EnemySettingOverride;

enum class EnemiesTheme { Default = 0, Military = 1 };

// The designer settings of one enemy type. An enemy works on its own shallow
// copy for a whole spawn: plain values are the copy's own, the lists are
// shared with the asset. Read from {"$type": class, "fields": {...}} entries
// of EnemiesSettings; the field names are the members' below.
class EnemySettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EnemySettings, ScriptableObject)
    static constexpr float KnockbackDurationCoefficient = 0.05f;

    struct AggroSettings {
        float range = 0.0f;
        float rangeIncreaseMultiplier = 0.0f;
        bool CanFocusOnPlayer = false;
        float EnemyFocusRange = 0.0f;
        bool Aggressive = false;
        bool RequiresLineOfSightToSearchAggro = false;
        bool RequiresLineOfSightToLoseAggro = false;
        bool RequiresReachable = false;
        int LineOfSightMask = 0;
        float AgroLoseDelay = 0.0f;
        bool ShoutOnAggro = false;

        float BasicRange() const { return range; }
        float GetEffectiveAggroRange(bool increased) const { return increased ? range * rangeIncreaseMultiplier : range; }
    };
    struct EnemyDMGMultPerPartData {
        // An EnemyDamagablePart class; none when the authored name resolves to nothing.
        std::optional<std::type_index> _damagablePartType;
        float DMGMultiplier = 1.0f;
    };
    struct EnemyOverridesPerTheme {
        EnemiesTheme Theme = EnemiesTheme::Default;
        std::vector<std::shared_ptr<EnemySettingOverride>> _overrides;
        const std::vector<std::shared_ptr<EnemySettingOverride>>& Overrides() const { return _overrides; }
    };
    using ThemeOverrides = std::vector<EnemyOverridesPerTheme>;
    using PartMultipliers = std::vector<EnemyDMGMultPerPartData>;

    // Every plain value, copied by a shallow clone.
    struct Values {
        float _baseHp = 0.0f;
        float _baseDps = 0.0f;
        bool _useKnockback = true;
        float _knockbackReduction = 0.0f;
        float _attackCooldown = 0.0f;
        float _meleeAttackRange = 0.0f;
        bool _canInteruptAttack = false;
        float _notAgitatedSpeed = 0.75f;
        float _withinAgroRangeSpeed = 1.0f;
        float _outOfAgroRangeSpeed = 3.5f;
        bool _offsetEnemyDstPosition = false;
        float _acceleration = 100.0f;
        float _endReachedDistance = 0.4f;
        float _endReachedDistanceClimb = 0.4f;
        AggroSettings _aggro;
        bool _canInteruptIdle = false;
        int _idleIteruptionCount = 3;
        int _idleInteruptionDelay = 2;
        Engine::ForceMode _deathBlowForceMode = Engine::ForceMode::Impulse;
        float _rangedDeathBlowForceMult = 100.0f;
        float _meleeDeathBlowForceMult = 100.0f;
        std::string _icon;
        float _updateDelay = 0.5f;
        int _searchesAllowed = 1;
        float _afterSearchDelay = 2.0f;
        bool _allowHeadRotationOnAgro = false;
        float _snipeHitReactionSec = 3.0f;
        float _headRotationSpeedOnAgro = 2.0f;
    };

    void ReadFields(Engine::FieldReader& fields) override;

    // A member-wise copy of the same class.
    virtual std::unique_ptr<EnemySettings> ShallowClone() const;

    const Values& Get() const { return _values; }
    Values& Edit() { return _values; }
    const AggroSettings& Aggro() const { return _values._aggro; }
    const ThemeOverrides& OverridesPerTheme() const { return *_overridesPerTheme; }
    const PartMultipliers& DmgMultPerParts() const { return *_dmgMultPerParts; }
    // For code and tests: replaces the shared lists.
    void SetOverridesPerTheme(ThemeOverrides overrides);
    void SetDmgMultPerParts(PartMultipliers multipliers);

    // The first entry of that theme; null when none.
    const EnemyOverridesPerTheme* TryGetOverridesForTheme(EnemiesTheme theme) const;
    // `mult` is 1, then the first entry's multiplier for exactly that part class.
    bool TryGetDmgMultiplierByPart(std::type_index partType, float& mult) const;
    float GetDeathBlowForceMult(bool rangedHit) const {
        return rangedHit ? _values._rangedDeathBlowForceMult : _values._meleeDeathBlowForceMult;
    }
    // Change this copy only.
    void OverrideBasicRange(float range) { _values._aggro.range = range; }
    void OverrideFocusRange(float range) { _values._aggro.EnemyFocusRange = range; }

protected:
    // The shared part of a shallow clone.
    void CopyTo(EnemySettings& copy) const;

private:
    Values _values;
    std::shared_ptr<ThemeOverrides> _overridesPerTheme = std::make_shared<ThemeOverrides>();
    std::shared_ptr<PartMultipliers> _dmgMultPerParts = std::make_shared<PartMultipliers>();
};

// Settings of enemies that can wander: `_canWander`, `_wanderTimeOut`.
class WanderingEnemySettings : public EnemySettings {
public:
    ENGINE_CLASS(WanderingEnemySettings, EnemySettings)
    void ReadFields(Engine::FieldReader& fields) override;
    std::unique_ptr<EnemySettings> ShallowClone() const override;

    bool _canWander = false;
    float _wanderTimeOut = 5.0f;

protected:
    void CopyWanderingTo(WanderingEnemySettings& copy) const;
};

// A wolf's settings: the lunge of `_advancedFight` wolves.
class WolfSettings : public WanderingEnemySettings {
public:
    ENGINE_CLASS(WolfSettings, WanderingEnemySettings)
    void ReadFields(Engine::FieldReader& fields) override;
    std::unique_ptr<EnemySettings> ShallowClone() const override;

    bool _advancedFight = false;
    float _rangedAttackRange = 0.0f;
    float _rangedAttackSpeedMultiplier = 0.0f;
};

}  // namespace Tundralis::Gameplay::Enemies
