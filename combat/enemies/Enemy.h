#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemySettings.h"
#include "crafting/ICameraFocusable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/defence/ICombatTarget.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/kinds/IEnemy.h"
#include "world/navigation/IPathfindingService.h"

namespace Engine {
class BehaviourTreeOwner;
class CapsuleCollider;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Tundralis {
class IModelsHolder;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {
class WorldSpaceCanvas;
class WorldSpaceUIOwner;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {
class Character;
class CharacterInteractionModel;
class Health;

class IShaderFlash;
class TargetFollower;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {

class IEnemiesDropModel;
class EnemyAnimation;
class EnemyInteraction;
class EnemyLineOfSightComponent;
class EnemyPathfindingBehaviour;
class EnemyViewHandler;

// One hostile creature: a pooled scene component bundling its health, hit
// zones, behaviour tree, enemy components and world-space UI anchor. The
// tree decides; the enemy is initialised from its type's settings at each
// spawn (on its own shallow copy), writes the tree's variables, turns tree
// events into state changes, takes hits, dies and says when it may go back
// to its pool. Fields: `_enemyType`, `_health`, `_canvasView`,
// `_shaderFlash`, `_collider`, `_rigidbody`, `_renderer`,
// `_mainDamagablePart`, `_behaviorTree`, `_uiFollower`,
// `_damageReceivedEffect`, `_damageDealtEffect`, `_deathEffect`,
// `_attackAttemptEffects`, `_headRotationConstraint` (a component switched
// on while the head turns), `_headRotationTarget`, `_rotationTarget`,
// `_uiOffset`, `_components` (found below the enemy when left empty).
class Enemy : public Engine::Component,
              public EntitiesSpawnSystem::ISpawnableEntity,
              public ICombatTarget,
              public ICameraFocusable,
              public IEnemy {
public:
    ENGINE_CLASS(Enemy, Component)
    static constexpr float AnimTransitionTime = 0.33f;
    static constexpr float RangeFactorMult = 0.9f;

    Enemy();
    ~Enemy() override;

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // ---- the spawn system ----
    void InjectModels(CharacterInteractionModel* interaction, IEnemiesDropModel* drops, SettingsModel* settings);
    // Once per instance; later calls do nothing. Throws for a missing character,
    // settings or required component.
    void WarmUpRuntime(Character* character, const EnemySettings* enemyConfig);
    // One spawn; a second Init without Dispose throws.
    virtual void Init(Character* character, const EnemySettings* enemyConfig);
    void ResolveTheme(EnemiesTheme theme, IModelsHolder& models);
    // Hands this spawn's settings copy to the tree again after a change to it.
    void ApplyConfigInstance();
    // Undoes Init; nothing when not initialised for a spawn.
    void Dispose();
    virtual void OnRelease();
    std::optional<std::type_index> EnemyType() const override { return _enemyType; }

    bool IsReadyToRelease() const override { return _isReadyToRelease; }
    void SetIsReadyToRelease(bool ready) override { _isReadyToRelease = ready; }
    Engine::Transform& transform() override { return *GetTransform(); }
    void OnEntitySpawned() override { _isReadyToRelease = false; }
    void OnEntityReleased() override;
    // Invoked after the enemy went back to its pool.
    std::vector<std::function<void(Enemy&)>> EnemyReleased;

    // ---- the group models ----
    // Killed without ragdoll, animation or drops and released at once.
    void Autokill();
    bool CanDisableOffScreen() const { return !LeftOriginArea || IsTraversing; }
    void HandleEnemyOffScreen(bool enable);
    void ToggleEnemyView(bool enable);
    void ToggleAiComponents(bool enable, bool pauseBehaviorTreeOnDisable);
    void ForceEncounter();

    // ---- the tree tasks ----
    void GainTarget(Character* target);
    void LoseTarget(bool completely);
    void FocusChanged(bool focus);
    void AggroChanged(bool aggro);
    void ToggleEnemyIdle(bool idle);
    bool HasTarget() const { return CurrentTarget() != nullptr; }
    virtual bool IsInAttackRangeToTarget() const;
    virtual bool CanDoDamageTarget() const;
    bool CanCharacterBeAttacked() const;
    virtual glm::vec3 GetTargetHitPosition() const;
    bool IsTargetReachable() const;
    bool IsTargetReachableNoConstraint() const;
    bool IsTargetInRayastReach(bool requiresLineOfSight) const;
    bool IsInLineOfSight(Engine::Transform* targetPoint, bool requireConeOfSight) const;

    // ---- the event controller and components ----
    void HandleDeath();
    virtual void EnemyFocused(bool focused);
    void OnStartChasingTarget();
    void RotateTowardsTargetOnAgroShout();
    void HandleLookingAroundRoutine();
    void TerminateLookingAround();
    void LookingAroundStopped();
    void OnSearchDone() { ToggleHeadConstraint(false); }
    void OnBlockedStateDone();
    void SetBehaviourAnimationStateBlocked(bool isBlocked);
    void SetIsClimbing(bool isClimbing);
    virtual void ToggleHeadConstraint(bool enabled);
    virtual EnemyComponent::InitValues GetInitValues();
    template <typename T>
    T* GetEnemyComponentOfType() const {
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.Get())) return typed;
        return nullptr;
    }
    template <typename T>
    bool TryGetEnemyComponentOfType(T*& component) const {
        component = GetEnemyComponentOfType<T>();
        return component != nullptr;
    }

    // ---- ICombatTarget ----
    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override;
    IDamageablePart* MainDamageablePart() const override;
    UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override;
    VisualEffectType DamageReceivedEffect() const override { return _damageReceivedEffect; }
    IHealth* Health() const override;
    Engine::CapsuleCollider* Collider() const override { return _collider.Get(); }
    void ApplyDamage(const CombatDamage& damage, bool isRanged, bool shouldForceEncounter, bool shouldDrop) override;
    void ReactToSniperHit() override;
    void Flash() override;

    // ---- state ----
    EnemyEventController& Events() { return *_events; }
    EnemySettings* Config() const { return _config.get(); }
    Character* CurrentTarget() const { return _currentTarget.Get(); }
    Character* PreviousTarget() const { return _previousTarget.Get(); }
    Character* GetCharacter() const { return _character.Get(); }
    Engine::BehaviourTreeOwner* BehaviorTree() const { return _behaviorTree.Get(); }
    Gameplay::Health* HealthComponent() const { return _health.Get(); }
    Engine::Rigidbody* MainRigidbody() const { return _rigidbody.Get(); }
    Engine::Renderer* MainRenderer() const { return _renderer.Get(); }
    EnemyPathfindingBehaviour* Pathfinding() const { return _pathfinding.Get(); }
    EnemyViewHandler* EnemyView() const { return _enemyView.Get(); }
    bool IsWarmedUp() const { return _runtimeWarmedUp; }
    bool IsSpawnInitialized() const { return _spawnInitialized; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsLookingAroundRunning() const { return _lookingAroundRoutine.IsRunning(); }
    bool IsHeadTurnRunning() const { return _rotationRoutine.IsRunning(); }
    VisualEffectType DamageDealtEffect() const { return _damageDealtEffect; }
    VisualEffectType DeathEffect() const { return _deathEffect; }
    const std::vector<VisualEffectType>& AttackAttemptEffects() const { return _attackAttemptEffects; }

    bool IsAggroRangeIncreased = false;
    float Dps = 0.0f;
    bool LeftOriginArea = false;
    bool IsTraversing = false;

    // For enemies made by code (tests): the references the template would give.
    struct Parts {
        Gameplay::Health* health = nullptr;
        Engine::BehaviourTreeOwner* behaviorTree = nullptr;
        Engine::Component* mainDamagablePart = nullptr;
        Engine::Transform* headRotationTarget = nullptr;
        Engine::Transform* rotationTarget = nullptr;
        Engine::Component* headRotationConstraint = nullptr;
        TargetFollower* uiFollower = nullptr;
        std::optional<std::type_index> enemyType;
        Engine::CapsuleCollider* collider = nullptr;
        Engine::Rigidbody* rigidbody = nullptr;
        Engine::Renderer* renderer = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    virtual void TargetChanged();
    virtual void OnDispose();
    // The remote death-blow factor; 1 (and a warning) without a settings model.
    float GlobalDeathBlowForceMultiplier() const;
    void SetBehaviorTreeVariables(Character* character, const EnemySettings& settings, bool alive);
    void DeathSetUp();

private:
    void FindComponents();
    // With `walkableTarget` only walkable nodes count for the player's point.
    bool IsTargetReachable(bool walkableTarget) const;
    void OnHealthChanged(float delta);
    void OnTargetDied();
    void OnAttackStarted(Enemy& enemy, int index);
    void OnAttackEnded(Enemy& enemy);
    void StopRoutine(Engine::RoutineHandle& handle);
    Engine::Routine LookingAround();
    Engine::Routine HeadTurn(float duration);
    void RotateHeadTowardsTarget();
    Engine::Task<void> SniperHitReaction(Engine::CancellationToken token);

    std::optional<std::type_index> _enemyType;
    Engine::Ref<Gameplay::Health> _health;
    Engine::Ref<UI::WorldSpaceCanvas> _canvasView;
    Engine::Ref<Engine::Component> _shaderFlash;
    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::Component> _mainDamagablePart;
    Engine::Ref<Engine::BehaviourTreeOwner> _behaviorTree;
    Engine::Ref<TargetFollower> _uiFollower;
    VisualEffectType _damageReceivedEffect = VisualEffectType::None;
    VisualEffectType _damageDealtEffect = VisualEffectType::None;
    VisualEffectType _deathEffect = VisualEffectType::None;
    std::vector<VisualEffectType> _attackAttemptEffects;
    Engine::Ref<Engine::Component> _headRotationConstraint;
    Engine::Ref<Engine::Transform> _headRotationTarget;
    Engine::Ref<Engine::Transform> _rotationTarget;
    glm::vec2 _uiOffset{0.0f, -100.0f};
    std::vector<Engine::Ref<EnemyComponent>> _components;

    std::unique_ptr<UI::WorldSpaceUIOwner> _worldSpaceUIOwner;
    std::unique_ptr<EnemyEventController> _events;
    Engine::Ref<Character> _character;
    std::unique_ptr<EnemySettings> _config;
    float _knockbackReduction = 0.0f;
    Engine::Ref<Character> _currentTarget;
    Engine::Ref<Character> _previousTarget;
    bool _previousAggroState = false;
    std::unique_ptr<Engine::CancellationTokenSource> _sniperHitCts;
    bool _isAttacking = false;
    CharacterInteractionModel* _charInteractionModel = nullptr;
    IEnemiesDropModel* _dropModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    Engine::Ref<EnemyPathfindingBehaviour> _pathfinding;
    Engine::Ref<EnemyInteraction> _interaction;
    Engine::Ref<EnemyViewHandler> _enemyView;
    // The sight the trees ask for every frame, found again once it is destroyed.
    EnemyLineOfSightComponent* LineOfSight() const;
    mutable Engine::Ref<EnemyLineOfSightComponent> _lineOfSight;
    // The last reach answer for each kind of target end, with what it was worked out from.
    struct ReachAnswer {
        bool known = false;
        IPathfindingService::GraphStamp stamp;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        bool reachable = false;
    };
    mutable ReachAnswer _reachAnswers[2];
    bool _runtimeWarmedUp = false;
    bool _spawnInitialized = false;
    bool _isReadyToRelease = true;
    bool _created = false;
    bool _deathHandled = false;
    Engine::RoutineHandle _lookingAroundRoutine;
    Engine::RoutineHandle _rotationRoutine;
    Engine::Subscription _healthSubscription;
    Engine::Subscription _attackStarted;
    Engine::Subscription _attackEnded;
    Engine::Subscription _targetDied;
};

// A wolf: an `_advancedFight` wolf also lunges from its ranged attack range.
class Wolf : public Enemy {
public:
    ENGINE_CLASS(Wolf, Enemy)
    void Init(Character* character, const EnemySettings* enemyConfig) override;
    bool IsInRangedAttackRange() const;
    bool IsInStationaryAttackRange() const { return Enemy::IsInAttackRangeToTarget(); }
    bool IsInAttackRangeToTarget() const override;
    bool CanDoDamageTarget() const override;
    const WolfSettings* WolfConfig() const { return _wolfConfig; }

private:
    const WolfSettings* _wolfConfig = nullptr;
};

}  // namespace Tundralis::Gameplay::Enemies
