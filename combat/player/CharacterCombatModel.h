#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "combat/player/CombatStateMachine.h"
#include "combat/player/GunCombat.h"
#include "framework/IDisposable.h"
#include "platform/core/CastCache.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/ICharacterCombat.h"
#include "player/ICharacterCombatEvents.h"
#include "sdk/statistics/IEnemyKilledSource.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "world/ICharacterGunRange.h"
#include "world/cinematics/ICharacterCombatSwitch.h"

namespace Engine {
class Transform;
}

namespace Tundralis {
class CombatRemoteSettings;
class EquipmentManager;
class Gun;
class HapticModel;
}  // namespace Tundralis

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
class ISpawnableEntity;
}

namespace Tundralis::UI {
class IEnemyHealthBars;
class IGatheringFeedbackViews;
class WorldSpaceUIModel;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay::Enemies {
class Enemy;
class ICombatTarget;
class IEnemiesCombatModel;
class IEnemiesVisibility;
}  // namespace Tundralis::Gameplay::Enemies

namespace Tundralis::Gameplay {

class Character;
class CharacterAnimation;
class CharacterGatheringModel;
class CharacterInteractionModel;
class GameplayCameraModel;
class GatheringTool;
class IAimingBehavior;
class ICombatRangeIndicator;
class IVisualEffects;
class NotInCombatState;
class InCombatState;
class MeleeState;
class ShootingState;
enum class CharacterAnimationEventType : int;

// The player's automatic combat: every frame it keeps the closest visible
// target in reach, runs the four-state machine (calm, in combat, melee,
// shooting), resolves shots and melee hits on the animation's events,
// presents the hits, regenerates the avatar's health out of melee and
// shooting, keeps the range ring and the camera distance, and switches the
// music between calm and combat.
class CharacterCombatModel final : public ModelBase,
                                   public IUpdateListener,
                                   public Brask::IDisposable,
                                   public ICharacterCombat,
                                   public ICharacterCombatEvents,
                                   public ICharacterCombatSwitch,
                                   public ICharacterGunRange,
                                   public IEnemyKilledSource {
public:
    static constexpr float CharacterSightDistance = 10.0f;
    static constexpr float HealthRegenCooldown = 1.0f;
    static constexpr float HealthRegenDelay = 5.0f;
    static constexpr float CombatExitDelay = 2.0f;
    static constexpr int RaycastHitsLimit = 20;

    // Any collaborator but the character may be missing; its part is skipped.
    struct Collaborators {
        Character* character = nullptr;
        CharacterAnimation* animation = nullptr;
        CharacterGatheringModel* gathering = nullptr;
        EquipmentManager* equipment = nullptr;
        EntitiesSpawnSystem::EntitiesSpawnModel* spawn = nullptr;
        Enemies::IEnemiesCombatModel* enemies = nullptr;
        Enemies::IEnemiesVisibility* visibility = nullptr;
        UI::IGatheringFeedbackViews* views = nullptr;
        UI::IEnemyHealthBars* healthBars = nullptr;
        // Shows and hides the avatar's own health bar.
        UI::WorldSpaceUIModel* worldSpaceUI = nullptr;
        IVisualEffects* effects = nullptr;
        GameplayCameraModel* camera = nullptr;
        HapticModel* haptic = nullptr;
        CharacterInteractionModel* interaction = nullptr;
        const CombatRemoteSettings* combat = nullptr;
        // Layers whose solid colliders never hide a target.
        int shootThroughLayerMask = 0;
        // The gameplay clock, seconds.
        std::function<float()> clock;
    };

    explicit CharacterCombatModel(Collaborators collaborators);
    ~CharacterCombatModel() override;

    // ICharacterCombat
    CharacterCombatState State() const override { return _state; }
    bool HasCurrentTarget() const override { return _currentTarget != nullptr; }
    Engine::Transform* CurrentTargetTransform() const override { return _currentTargetTransform; }
    float CurrentTargetColliderRadius() const override;
    Enemies::ICombatTarget* CurrentTarget() const { return _currentTarget; }
    // ICharacterCombatEvents
    CharacterCombatState CurrentState() const override { return _state; }
    Engine::Event<CharacterCombatState>& StateChanged() override { return _stateChanged; }
    Engine::Event<bool>& OnShot() override { return _onShot; }
    Engine::Event<bool>& OnAimStateChanged() override { return _onAimStateChanged; }
    void SetMotionAboveThreshold(bool above) override { UpdateCharMotionVariable(above); }
    // ICharacterCombatSwitch: off also hides the avatar's health bar and the ring.
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;
    // ICharacterGunRange
    void SetGunRangeOverriden(bool overriden) override { _gunRangeOverriden = overriden; }
    void OverrideGunRange(float range) override;
    void RefreshGun() override;
    // IEnemyKilledSource
    Engine::Event<>& OnEnemyKilled() override { return _onEnemyKilled; }

    void UpdateCharMotionVariable(bool above) { _isCharMotionAboveThreshold = above; }
    void UpdateReadyToExitVariable(bool ready) { _readyToExitCombat = ready; }
    bool AreEnemiesNearby() const;
    void PresentHit(Enemies::ICombatTarget& target, float damageValue, bool isCrit);
    void HandleRangeIndicatorVisibility(bool show);
    void TryProcessCharacterHealthRegeneration();
    void HandleAnimationEvent(CharacterAnimationEventType type);
    Gun* CurrentGun() const { return _currentGun; }
    // The character's aiming behaviour, or null.
    IAimingBehavior* Aiming() const;
    float MeleeRangeSqr() const { return _meleeRangeSqr; }

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override;
    void Dispose() override;

private:
    friend class NotInCombatState;
    friend class InCombatState;
    friend class MeleeState;
    friend class ShootingState;

    float Now() const;
    bool IsAlive() const;
    bool CanAttack() const;
    bool InMelee() const;
    bool IsTargetOutsideOfSightCone(Engine::Transform* target) const;
    void OnStateChanged(CharacterCombatState state);
    void HandleTarget();
    void TryAddCandidate(Enemies::ICombatTarget* candidate);
    bool IsTargetInCombatRange(Engine::Transform* target) const;
    bool IsTargetInMeleeRange(Engine::Transform* target) const;
    bool IsTargetVisibleForCharacter(Engine::Transform& target);
    void UpdateCombatRangeIndicator();
    void UpdateCameraDistance();
    void RefreshMeleeWeapon();
    void ResolveGunShot();
    void ResolveMeleeHit();
    void ApplyHits(const Enemies::DamagedTargets& targets, bool isRanged, bool shouldForceEncounter);
    void OnHealthChanged(float delta);
    void ShowCharacterHealthBar(Character& character);
    void HideCharacterHealthBar(Character& character, bool instantly);
    ICombatRangeIndicator* Ring() const;
    void SetRingRange(float range);
    void SetGatheringEnabled(bool enabled);
    void InterruptGathering();
    static void ApplyMusicSubState(const char* subState);

    Collaborators _c;
    Engine::Ref<Character> _characterRef;
    std::array<Engine::RaycastHit, RaycastHitsLimit> _enemyRaycastHits{};
    int _enemyVisibilityCastMask = 0;
    int _blockShootLayer = -1;
    // The last sight answers for a few targets, each repeated while neither
    // end moved and nothing in the ray's box changed: a target standing in
    // reach is asked about every frame.
    struct KeptSight {
        const Engine::Transform* target = nullptr;
        glm::vec3 origin{0.0f};
        glm::vec3 targetPosition{0.0f};
        Engine::PhysicsWorld::Mark mark;
        bool visible = false;
    };
    static constexpr std::size_t KeptSights = 4;
    // The ray's box is widened by this, so a hit point rounded past its end still lies in the mark.
    static constexpr float SightMarkMargin = 0.01f;
    std::array<KeptSight, KeptSights> _keptSights{};
    std::size_t _nextKeptSight = 0;
    std::vector<Enemies::ICombatTarget*> _targetCandidates;
    // The spawned enemies as targets and as enemies, and the character's ring
    // and aiming, cast once per object.
    Engine::CastList<EntitiesSpawnSystem::ISpawnableEntity, Enemies::ICombatTarget> _spawnedTargets;
    Engine::CastList<EntitiesSpawnSystem::ISpawnableEntity, Enemies::Enemy> _spawnedEnemies;
    mutable Engine::CastCache<ICombatRangeIndicator> _ring;
    mutable Engine::CastCache<IAimingBehavior> _aiming;
    Enemies::DamagedTargets _damagedTargets;

    std::unique_ptr<NotInCombatState> _notInCombatState;
    std::unique_ptr<InCombatState> _inCombatState;
    std::unique_ptr<MeleeState> _meleeState;
    std::unique_ptr<ShootingState> _shootingState;
    CombatStateMachine _combatStateMachine;

    bool _enabled = true;
    bool _isCharMotionAboveThreshold = false;
    bool _isEnemyVisibleOnCamera = false;
    bool _isAnySeeker = false;
    bool _readyToExitCombat = false;
    GatheringTool* _meleeWeapon = nullptr;
    Gun* _currentGun = nullptr;
    float _meleeRangeSqr = 0.0f;
    float _gunRangeSqr = 0.0f;
    float _healthRegenerationTime = 0.0f;
    float _overrideGunRange = 0.0f;
    float _overrideGunRangeSqr = 0.0f;
    bool _gunRangeOverriden = false;
    CharacterCombatState _state = CharacterCombatState::NotInCombat;
    Enemies::ICombatTarget* _currentTarget = nullptr;
    Engine::Transform* _currentTargetTransform = nullptr;
    // Reads empty once the target's object is freed.
    Engine::Ref<Engine::Object> _currentTargetLife;

    Engine::Event<CharacterCombatState> _stateChanged;
    Engine::Event<bool> _onShot;
    Engine::Event<bool> _onAimStateChanged;
    Engine::Event<> _onEnemyKilled;

    Engine::Subscription _animationEvents;
    Engine::Subscription _healthChanged;
    Engine::Subscription _equipmentChanged;
    Engine::Subscription _mainToolChanged;
    Engine::Subscription _visibilityChanged;
    Engine::Subscription _seekersChanged;
};

}  // namespace Tundralis::Gameplay
