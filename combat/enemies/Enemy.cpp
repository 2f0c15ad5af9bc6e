/*
 * Runs an enemy through repeated lives and mirrors its state into behaviour tree variables.
 * WarmUpRuntime does the one-time setup, Init starts a life and Dispose ends it, after which Init
 * may run again. During a life, target, aggro, focus and damage changes are written to the tree
 * and passed on through the event controller. HandleDeath and Autokill both end in DeathSetUp,
 * which drops the target and stops movement. Wolf reuses all this and changes only the range
 * checks when its settings ask for the advanced fight.
 */
#include "combat/enemies/Enemy.h"

#include <cstring>

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/IEnemiesDropModel.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyInteraction.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyRagdoll.h"
#include "combat/enemies/EnemySettingOverride.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "framework/ArgumentError.h"
#include "framework/SerializableType.h"
#include "hud/worldspace/WorldSpaceCanvas.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "player/IShaderFlash.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "scavenges/defence/IDamageablePart.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/CombatRemoteSettings.h"
#include "world/camera/TargetFollower.h"
#include "world/navigation/IPathfindingService.h"

namespace Tundralis::Gameplay::Enemies {

namespace V = EnemyAIVariables;
using Ext = BehaviorExtensions;

namespace {

// A missing field reads as 0, so an effect that is not set becomes the enum value 0.
VisualEffectType ReadEffect(const Engine::FieldReader& fields, std::string_view field) {
    return static_cast<VisualEffectType>(fields.Int(field, 0));
}

}  // namespace

Enemy::Enemy() = default;

Enemy::~Enemy() = default;

void Enemy::ReadFields(Engine::FieldReader& fields) {
    // An unknown type name does not stop the load here; the result is stored as GetTypeFromStr
    // returns it.
    _enemyType = SerializableType::GetTypeFromStr(fields.String("_enemyType"));
    fields.Reference("_health", _health);
    fields.Reference("_canvasView", _canvasView);
    fields.Reference("_shaderFlash", _shaderFlash);
    fields.Reference("_collider", _collider);
    fields.Reference("_rigidbody", _rigidbody);
    fields.Reference("_renderer", _renderer);
    fields.Reference("_mainDamagablePart", _mainDamagablePart);
    fields.Reference("_behaviorTree", _behaviorTree);
    fields.Reference("_uiFollower", _uiFollower);
    _damageReceivedEffect = ReadEffect(fields, "_damageReceivedEffect");
    _damageDealtEffect = ReadEffect(fields, "_damageDealtEffect");
    _deathEffect = ReadEffect(fields, "_deathEffect");
    _attackAttemptEffects.clear();
    for (int effect : fields.Ints("_attackAttemptEffects")) _attackAttemptEffects.push_back(static_cast<VisualEffectType>(effect));
    fields.Reference("_headRotationConstraint", _headRotationConstraint);
    fields.Reference("_headRotationTarget", _headRotationTarget);
    fields.Reference("_rotationTarget", _rotationTarget);
    _uiOffset = fields.Vec2("_uiOffset", _uiOffset);
    fields.References("_components", _components);
}

// Collider, rigidbody and renderer keep their present value when the part is null; the other parts
// are overwritten even by null. Call it before FindComponents, which hands the behaviour tree to
// the event controller once and does not run again.
void Enemy::SetParts(const Parts& parts) {
    _health = parts.health;
    _behaviorTree = parts.behaviorTree;
    _mainDamagablePart = parts.mainDamagablePart;
    _headRotationTarget = parts.headRotationTarget;
    _rotationTarget = parts.rotationTarget;
    _headRotationConstraint = parts.headRotationConstraint;
    _uiFollower = parts.uiFollower;
    _enemyType = parts.enemyType;
    if (parts.collider != nullptr) _collider = parts.collider;
    if (parts.rigidbody != nullptr) _rigidbody = parts.rigidbody;
    if (parts.renderer != nullptr) _renderer = parts.renderer;
}

void Enemy::Awake() { FindComponents(); }

void Enemy::FindComponents() {
    // Awake and WarmUpRuntime both come here, and whichever is first does the work. The guard
    // matters because the UI offset is added to the current position: an anchor at y 10 with
    // offset 5 moves to 15, and a second run would move it to 20.
    if (_created) return;
    _created = true;
    if (UI::WorldSpaceCanvas* canvas = _canvasView.Get()) {
        if (auto* rect = canvas->GetGameObject()->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + _uiOffset);
        _worldSpaceUIOwner = std::make_unique<UI::WorldSpaceUIOwner>(*canvas->GetGameObject());
    }
    // A list filled from the serialized fields is used as it is; the search of the children only
    // replaces an empty one.
    if (_components.empty()) {
        std::vector<EnemyComponent*> found;
        GetGameObject()->GetComponentsInChildren<EnemyComponent>(found, true);
        for (EnemyComponent* component : found) _components.emplace_back(component);
    }
    _events = std::make_unique<EnemyEventController>(*this, _behaviorTree.Get());
}

void Enemy::OnDestroy() {
    // Cancelling first lets a waiting SniperHitReaction end without touching the enemy. The
    // subscriptions go next, so their lambdas, which hold this, cannot be called on a destroyed
    // object.
    if (_sniperHitCts) _sniperHitCts->Cancel();
    _healthSubscription = Engine::Subscription();
    _attackStarted = Engine::Subscription();
    _attackEnded = Engine::Subscription();
    _targetDied = Engine::Subscription();
    if (_events) _events->Dispose();
}

void Enemy::InjectModels(CharacterInteractionModel* interaction, IEnemiesDropModel* drops, SettingsModel* settings) {
    _charInteractionModel = interaction;
    _dropModel = drops;
    _settingsModel = settings;
}

// ---- warm-up and spawn ----

void Enemy::WarmUpRuntime(Character* character, const EnemySettings* enemyConfig) {
    // Init calls this on each spawn, so an enemy warmed up earlier passes straight through. The
    // flag is set on the last line: if one of the checks throws, the next call tries again from
    // the start.
    if (_runtimeWarmedUp) return;
    if (character == nullptr) throw Brask::ArgumentNullError("character");
    if (enemyConfig == nullptr) throw Brask::ArgumentNullError("enemyConfig");
    FindComponents();
    // These three are required, and the checks below throw before the tree is written or the AI is
    // touched.
    if (!_pathfinding) _pathfinding = GetEnemyComponentOfType<EnemyPathfindingBehaviour>();
    if (!_interaction) _interaction = GetEnemyComponentOfType<EnemyInteraction>();
    if (!_enemyView) _enemyView = GetEnemyComponentOfType<EnemyViewHandler>();
    if (!_pathfinding) throw std::logic_error("Enemy " + GetName() + " has no EnemyPathfindingBehaviour.");
    if (!_interaction) throw std::logic_error("Enemy " + GetName() + " has no EnemyInteraction.");
    if (!_enemyView) throw std::logic_error("Enemy " + GetName() + " has no EnemyViewHandler.");
    // Before anything is written: the cached defaults are the asset's values.
    Ext::WarmUpVariableCache(_behaviorTree.Get());
    _config = enemyConfig->ShallowClone();
    _character = character;
    // Health has not been given its hit points yet, so the alive flag comes from the configured
    // base value. Init writes it again from the real health.
    SetBehaviorTreeVariables(character, *_config, _config->Get()._baseHp > 0.0f);
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lOrigin, GetTransform()->GetPosition());
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) {
        // The tree is enabled and stopped at once, then stays off along with pathfinding and
        // interaction until Init switches them all on.
        tree->Tree().Enable();
        tree->Tree().Disable(Engine::BtDisableMode::Stop);
    }
    _pathfinding->ToggleAi(false);
    _interaction->SetEnabled(false);
    _runtimeWarmedUp = true;
}

void Enemy::Init(Character* character, const EnemySettings* enemyConfig) {
    // A second Init without a Dispose between them is an error, because the subscriptions and
    // component state of the running life would be overwritten.
    if (_spawnInitialized) throw std::logic_error("Enemy " + GetName() + " is already initialized for spawn.");
    WarmUpRuntime(character, enemyConfig);
    // Wipes what the last life left in the tree. It has to come before SetBehaviorTreeVariables,
    // whose values it would otherwise erase.
    Ext::ResetCachedVariablesToDefaults(_behaviorTree.Get());
    // Each life gets a new copy of the settings, replacing the one from the warm-up or the last
    // life. The tree's cSettings variable holds a raw pointer to the copy, so it must be written
    // again before the tree runs.
    _config = enemyConfig->ShallowClone();
    _character = character;
    // Done before the HealthChanged subscription below, so filling up the health does not reach
    // OnHealthChanged. The alive variable is set from IsAlive further down instead.
    if (Gameplay::Health* health = _health.Get()) health->Init(_config->Get()._baseHp);
    Dps = _config->Get()._baseDps;
    _knockbackReduction = _config->Get()._knockbackReduction;
    _sniperHitCts = std::make_unique<Engine::CancellationTokenSource>();
    IsAggroRangeIncreased = false;
    _deathHandled = false;
    _healthSubscription = Engine::Subscription();
    if (Gameplay::Health* health = _health.Get())
        _healthSubscription = Engine::Subscription(health->HealthChanged(), [this](float delta) { OnHealthChanged(delta); });
    _events->Init();
    SetBehaviorTreeVariables(character, *_config, IsAlive());
    ToggleHeadConstraint(false);
    // Built after _config is replaced, since the values carry a raw pointer to the current copy.
    // Components that are not active get no Init.
    EnemyComponent::InitValues values = GetInitValues();
    for (const auto& component : _components)
        if (EnemyComponent* c = component.Get(); c != nullptr && c->IsComponentActive()) c->Init(values);
    // The place of this spawn becomes the origin, overwriting the position stored during the
    // warm-up.
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lOrigin, GetTransform()->GetPosition());
    _attackStarted = Engine::Subscription(_events->AttackStarted, [this](Enemy& enemy, int index) { OnAttackStarted(enemy, index); });
    _attackEnded = Engine::Subscription(_events->AttackEnded, [this](Enemy& enemy) { OnAttackEnded(enemy); });
    // The AI is switched on last, once variables, components and subscriptions are ready for the
    // tree to use. The second argument has no effect while enabling.
    ToggleAiComponents(true, true);
    _spawnInitialized = true;
}

// Writes the starting values of a life. The numbers come from the settings argument but cSettings
// points at _config, so callers have to pass *_config, as both do.
void Enemy::SetBehaviorTreeVariables(Character* character, const EnemySettings& settings, bool alive) {
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    const EnemySettings::Values& v = settings.Get();
    Ext::TrySetVariableValue<SharedEnemy>(tree, V::cSelf, this);
    Ext::TrySetVariableValue(tree, V::cSelfGO, static_cast<Engine::Object*>(GetGameObject()));
    Ext::TrySetVariableValue<SharedEnemySettings>(tree, V::cSettings, _config.get());
    Ext::TrySetVariableValue(tree, V::rAlive, alive);
    Ext::TrySetVariableValue<SharedCharacter>(tree, V::cExpectedTarget, character);
    Ext::TrySetVariableValue(tree, V::cAttackRange, v._meleeAttackRange);
    Ext::TrySetVariableValue(tree, V::cAttackCooldown, v._attackCooldown);
    Ext::TrySetVariableValue(tree, V::cMaxSearches, v._searchesAllowed);
    // The search index starts at its maximum with lWasSearchDone true: with 3 searches allowed,
    // both cMaxSearches and lSearchIndex are 3 at the start of a life.
    Ext::TrySetVariableValue(tree, V::lSearchIndex, v._searchesAllowed);
    Ext::TrySetVariableValue(tree, V::lWasSearchDone, true);
    Ext::TrySetVariableValue(tree, V::cCanAgroShout, v._aggro.ShoutOnAggro);
    Ext::TrySetVariableValue(tree, V::lCanLookAround, false);
    Ext::TrySetVariableValue(tree, V::cFocusCountDuringEncounter, 0);
    Ext::TrySetVariableValue(tree, V::lAnimationBlockedState, false);
    Ext::TrySetVariableValue(tree, V::lAttacking, false);
    Ext::TrySetVariableValue(tree, V::lWasAgroed, false);
    Ext::TrySetVariableValue(tree, V::lRangedDamage, false);
    Ext::TrySetVariableValue(tree, V::cCanInterruptAttack, v._canInteruptAttack);
    Ext::TrySetVariableValue(tree, V::rIsClimbing, false);
    // Without a rotation target the variable is not written, so the tree keeps its own default.
    if (Engine::Transform* body = _rotationTarget.Get()) Ext::TrySetVariableValue(tree, V::cRotationTarget, body);
    if (Engine::Transform* head = _headRotationTarget.Get()) Ext::TrySetVariableValue(tree, V::cRotationTargetHead, head);
}

void Enemy::ApplyConfigInstance() {
    if (_config) Ext::TrySetVariableValue(_behaviorTree.Get(), V::cSettings, static_cast<Engine::Object*>(_config.get()));
}

void Enemy::ResolveTheme(EnemiesTheme theme, IModelsHolder& models) {
    // There is no config before the warm-up. Init replaces it with a new copy, so an override that
    // changes the config must be applied after Init to last for that life.
    if (!_config) return;
    const EnemySettings::EnemyOverridesPerTheme* overrides = _config->TryGetOverridesForTheme(theme);
    if (overrides == nullptr) return;
    for (const auto& entry : overrides->Overrides())
        if (entry) entry->ApplyOverride(models, *this);
}

void Enemy::Dispose() {
    // Makes a repeated call, or one before the first Init, do nothing.
    if (!_spawnInitialized) return;
    // Unsubscribed before the AI is switched off, so nothing raised during the shutdown comes back
    // into the attack and health handlers.
    _attackStarted = Engine::Subscription();
    _attackEnded = Engine::Subscription();
    _healthSubscription = Engine::Subscription();
    ToggleAiComponents(false, false);
    _events->Dispose();
    // Nothing of this life runs into the next.
    StopRoutine(_lookingAroundRoutine);
    StopRoutine(_rotationRoutine);
    OnDispose();
    // Cancel ends a reaction still waiting in its delay. With the source reset, ReactToSniperHit
    // does nothing until the next Init creates a new one.
    if (_sniperHitCts) _sniperHitCts->Cancel();
    _sniperHitCts.reset();
    _spawnInitialized = false;
}

// Unlike Init, this does not test IsComponentActive, so a component that was switched off during
// the life is still disposed.
void Enemy::OnDispose() {
    for (const auto& component : _components)
        if (EnemyComponent* c = component.Get()) c->Dispose();
}

void Enemy::OnRelease() {
    _isAttacking = false;
    LeftOriginArea = false;
    IsTraversing = false;
}

void Enemy::OnEntityReleased() {
    // By copy: a handler may add or clear handlers.
    const auto handlers = EnemyReleased;
    for (const auto& handler : handlers)
        if (handler) handler(*this);
}

// ---- the group models ----

void Enemy::Autokill() {
    _isReadyToRelease = true;
    // Set before the health drops to zero, so a HandleDeath triggered by that change returns at
    // once. DeathSetUp then runs only from here, without ragdoll or death animation, and the death
    // is reported complete immediately.
    _deathHandled = true;
    if (Gameplay::Health* health = _health.Get()) health->SetHealth(0.0f);
    DeathSetUp();
    _events->EnemyDeathCompleted();
}

// False means off screen: the view is disabled and the tree is paused rather than stopped, while
// pathfinding and interaction are switched off.
void Enemy::HandleEnemyOffScreen(bool enable) {
    ToggleEnemyView(enable);
    ToggleAiComponents(enable, true);
}

void Enemy::ToggleEnemyView(bool enable) {
    if (EnemyViewHandler* view = _enemyView.Get()) {
        if (enable) view->TryEnableView();
        else view->TryDisableView();
    }
}

// Stop is used when a life ends, Pause when the enemy is only out of view. An exception is logged
// and swallowed so that the caller can finish its own steps, but the toggles after the one that
// threw are skipped.
void Enemy::ToggleAiComponents(bool enable, bool pauseBehaviorTreeOnDisable) {
    try {
        if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) mover->ToggleAi(enable);
        if (EnemyInteraction* interaction = _interaction.Get()) interaction->SetEnabled(enable);
        if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) {
            if (enable) tree->Tree().Enable();
            else tree->Tree().Disable(pauseBehaviorTreeOnDisable ? Engine::BtDisableMode::Pause : Engine::BtDisableMode::Stop);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Exception during toggling ai components ") + error.what(), this);
    }
}

void Enemy::ForceEncounter() {
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) tree->Tree().SendEvent("ForceEnemyEncounter");
}

// ---- targets ----

void Enemy::GainTarget(Character* target) {
    // Dropped before the new target is stored, so the death of the old target can no longer make
    // the enemy lose the new one.
    _targetDied = Engine::Subscription();
    // Only an empty slot is filled. Gaining A first makes A both current and previous; after a
    // partial loss of A, gaining B gives current B and previous A.
    if (!_previousTarget) _previousTarget = target;
    _currentTarget = target;
    if (target != nullptr) _targetDied = Engine::Subscription(target->Died, [this] { OnTargetDied(); });
    TargetChanged();
    _events->TargetGainedEvent();
    if (_config && _config->Get()._allowHeadRotationOnAgro) ToggleHeadConstraint(true);
}

// A partial loss remembers the target as the previous one. A complete loss forgets it too, takes
// back the increased aggro range and clears the animation triggers. Both tell the tree and the
// listeners, and both work when there is no target at all.
void Enemy::LoseTarget(bool completely) {
    _targetDied = Engine::Subscription();
    _previousTarget = _currentTarget;
    _currentTarget = nullptr;
    _isAttacking = false;
    if (completely) {
        _previousTarget = nullptr;
        IsAggroRangeIncreased = false;
        if (auto* animation = GetEnemyComponentOfType<EnemyAnimation>()) {
            animation->ResetTriggers();
        }
    }
    // Called after both pointers have their final values, since it copies them into the tree
    // together with rHasTarget.
    TargetChanged();
    AggroChanged(false);
    FocusChanged(false);
    _events->TargetLostEvent();
    if (_config && _config->Get()._allowHeadRotationOnAgro) ToggleHeadConstraint(false);
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lAggroLoseCooldown, 0.0f);
}

void Enemy::TargetChanged() {
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    Ext::TrySetVariableValue<SharedCharacter>(tree, V::rTarget, _currentTarget.Get());
    Ext::TrySetVariableValue(tree, V::rPreviousTarget, static_cast<Engine::Object*>(_previousTarget.Get()));
    Ext::TrySetVariableValue(tree, V::rHasTarget, HasTarget());
}

// The tree gets the event while its target variables are still filled; LoseTarget empties them
// afterwards.
void Enemy::OnTargetDied() {
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) tree->Tree().SendEvent("TargetDied");
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lAnimationBlockedState, false);
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lAttacking, false);
    LoseTarget(true);
    _events->OnExitAgitatedState();
}

void Enemy::OnAttackStarted(Enemy&, int) {
    // An attack that starts after a complete loss of the target does not count as attacking,
    // because both pointers are null then.
    if (_currentTarget && _previousTarget) _isAttacking = true;
}

void Enemy::OnAttackEnded(Enemy&) { _isAttacking = false; }

void Enemy::FocusChanged(bool focus) { Ext::TrySetVariableValue(_behaviorTree.Get(), V::rHasFocus, focus); }

void Enemy::AggroChanged(bool aggro) {
    // The variable is written every time, but the event goes out only on a change. Two calls with
    // false in a row write the tree twice and raise the event at most once.
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::rHasAggro, aggro);
    if (aggro == _previousAggroState) return;
    _previousAggroState = aggro;
    _events->AggroChanged(aggro);
}

void Enemy::ToggleEnemyIdle(bool idle) { _events->OnEnemyIdle(*this, idle); }

// ---- range and reach ----

bool Enemy::IsInAttackRangeToTarget() const {
    const Character* target = CurrentTarget();
    if (target == nullptr || !_config) return false;
    const glm::vec3 offset = target->GetTransform()->GetPosition() - GetTransform()->GetPosition();
    const float reach = RangeFactorMult * _config->Get()._meleeAttackRange;
    // Squared lengths avoid a square root. The difference is below the smallest positive float
    // only when it is zero or negative, so the exact edge counts as in range: with reach 2 and
    // distance 2, 4 - 4 = 0 passes.
    return glm::dot(offset, offset) - reach * reach < std::numeric_limits<float>::denorm_min();
}

bool Enemy::CanDoDamageTarget() const { return IsInAttackRangeToTarget() && CanCharacterBeAttacked(); }

bool Enemy::CanCharacterBeAttacked() const {
    if (_charInteractionModel == nullptr) {
        Engine::Log::Warning("[Enemy] Character interaction model is null.", this);
        return false;
    }
    return _charInteractionModel->CanCharacterBeAttacked();
}

// Without a target the result is the world origin, which a caller cannot tell from a real
// position; check CurrentTarget first.
glm::vec3 Enemy::GetTargetHitPosition() const {
    const Character* target = CurrentTarget();
    return target != nullptr ? target->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

bool Enemy::IsTargetReachable() const { return IsTargetReachable(true); }

bool Enemy::IsTargetReachableNoConstraint() const { return IsTargetReachable(false); }

bool Enemy::IsTargetReachable(bool walkableTarget) const {
    const IPathfindingService* service = IPathfindingService::Active();
    const EnemyPathfindingBehaviour* mover = _pathfinding.Get();
    const Character* player = _character.Get();
    // These early answers are not stored, so a false given while the graphs are updating is not
    // kept for later calls.
    if (service == nullptr || mover == nullptr || mover->PathRequester() == nullptr || player == nullptr ||
        service->IsUpdatingGraphs())
        return false;
    const glm::vec3 self = GetTransform()->GetPosition();
    const glm::vec3 target = player->GetTransform()->GetPosition();
    // Asked by the trees every frame: the mesh's answer holds while neither
    // end moved and the mesh stayed the same.
    const IPathfindingService::GraphStamp stamp = service->Stamp();
    // Compares bits, not values, so the smallest movement counts as a change. A zero whose sign
    // differs also counts, which only costs one more query.
    const auto same = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // One slot for each kind of question. Sharing a slot would let the answer for a walkable
    // target be returned for one without that constraint.
    ReachAnswer& kept = _reachAnswers[walkableTarget ? 1 : 0];
    if (kept.known && kept.stamp == stamp && same(kept.from, self) && same(kept.to, target)) return kept.reachable;
    const IPathfindingService::NearestNode from = service->GetNearest(self, true);
    // Only the target's end follows the argument; the enemy's own end is always asked with true.
    const IPathfindingService::NearestNode to = service->GetNearest(target, walkableTarget);
    const bool reachable = from.found && to.found && service->IsPathPossible(from.position, to.position);
    kept = ReachAnswer{true, stamp, self, target, reachable};
    return reachable;
}

// The flag chooses the point to aim at, the head when true and the chest when false. Neither case
// uses the cone ray.
bool Enemy::IsTargetInRayastReach(bool requiresLineOfSight) const {
    const Character* player = _character.Get();
    if (player == nullptr) return false;
    return IsInLineOfSight(requiresLineOfSight ? player->HeadTransform() : player->ChestTransform(), false);
}

EnemyLineOfSightComponent* Enemy::LineOfSight() const {
    // Looked up on first use and kept. While nothing is found, each call searches again.
    if (!_lineOfSight) _lineOfSight = GetEnemyComponentOfType<EnemyLineOfSightComponent>();
    return _lineOfSight.Get();
}

bool Enemy::IsInLineOfSight(Engine::Transform* targetPoint, bool requireConeOfSight) const {
    const auto* sight = LineOfSight();
    if (sight == nullptr || targetPoint == nullptr) return false;
    const glm::vec3 head = sight->HeadPosition();
    const glm::vec3 target = targetPoint->GetPosition();
    // With the cone the ray is the component's own, so the target must be where it points;
    // otherwise the ray runs from the head straight at the target point.
    const Engine::Ray ray = requireConeOfSight ? sight->LineOfSightRay() : Engine::Ray(head, target - head);
    const int mask = _config ? _config->Aggro().LineOfSightMask : Engine::Physics::AllLayers;
    Engine::RaycastHit hit;
    // The ray is a tenth longer than the distance, 11 units for a target 10 away, so it does not
    // end right at the target point.
    if (!Engine::Physics::Raycast(ray, hit, glm::distance(head, target) * 1.1f, mask,
                                  Engine::QueryTriggerInteraction::Ignore))
        return false;
    const Engine::Collider* collider = hit.GetCollider();
    const Engine::GameObject* object = collider != nullptr ? collider->GetGameObject() : nullptr;
    // The component must sit on the very object that was hit. Something else in the way, on a
    // layer in the mask, makes the answer false.
    return object != nullptr && object->GetComponent<Character>() != nullptr;
}

// ---- hits and death ----

bool Enemy::IsAlive() const {
    const Gameplay::Health* health = _health.Get();
    return health != nullptr && health->Current() > 0.0f;
}

IDamageablePart* Enemy::MainDamageablePart() const { return dynamic_cast<IDamageablePart*>(_mainDamagablePart.Get()); }

UI::IWorldSpaceUIOwner* Enemy::WorldSpaceUIOwner() const { return _worldSpaceUIOwner.get(); }

IHealth* Enemy::Health() const { return _health.Get(); }

// Ignores the amount and reads the health itself, so the tree and the UI follower show the present
// state even after several changes.
void Enemy::OnHealthChanged(float) {
    const bool alive = IsAlive();
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::rAlive, alive);
    if (TargetFollower* follower = _uiFollower.Get()) follower->SetEnabled(alive);
}

void Enemy::ApplyDamage(const CombatDamage& damage, bool isRanged, bool shouldForceEncounter, bool shouldDrop) {
    Gameplay::Health* health = _health.Get();
    if (health == nullptr) return;
    // Remembered before the damage so that the death branch runs only for the hit that kills. A
    // hit on an enemy already dead skips both branches and causes no second drop.
    const bool wasAlive = IsAlive();
    // A release the death raises reaches the resolver once the whole hit is handled.
    _events->HoldRelease();
    health->ApplyDamage(damage.Value, true);
    if (IsAlive()) {
        Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
        Ext::TrySetVariableValue(tree, V::lRangedDamage, isRanged);
        Ext::TrySetVariableValue(tree, V::rKnockbackForce, damage.KnockbackForce);
        // The end of the knockback is measured on the tree's own clock variable, so it has to be
        // compared with lCurrentTime and not with another time.
        const float now = Ext::GetVariableValue<float>(tree, V::lCurrentTime);
        Ext::TrySetVariableValue(tree, V::rKnockback, _config ? _config->Get()._useKnockback : true);
        // _knockbackReduction is a plain factor on the duration: 1 keeps it whole, 0.5 halves it,
        // and 0 makes the knockback end at the current moment.
        Ext::TrySetVariableValue(tree, V::rKnockbackEndTime,
                                 now + damage.KnockbackForce * EnemySettings::KnockbackDurationCoefficient * _knockbackReduction);
        if (shouldForceEncounter && tree != nullptr) tree->Tree().SendEvent("ForceEnemyEncounter");
    } else if (wasAlive) {
        // The fall starts a frame after the death, so the blow is stored in time.
        if (auto* ragdoll = GetEnemyComponentOfType<EnemyRagdoll>())
            ragdoll->SetDeathBlowForce(damage.DamageDealer, damage.DeathBlowForce * GlobalDeathBlowForceMultiplier(),
                                       damage.DamagedPart, isRanged);
        if (shouldDrop) {
            if (_dropModel == nullptr) Engine::Log::Warning("[Enemy] drop model is null.", this);
            else _dropModel->ResolveDrop(*this);
        }
    }
    _events->ReleaseHeld();
}

// Falls back to 1 when the settings are not there, which leaves the blow's force unchanged.
float Enemy::GlobalDeathBlowForceMultiplier() const {
    if (_settingsModel == nullptr) {
        Engine::Log::Warning("[Enemy] settings model is null.", this);
        return 1.0f;
    }
    const CombatRemoteSettings* combat = _settingsModel->HasRemote() ? _settingsModel->Remote().Combat() : nullptr;
    return combat != nullptr ? combat->GlobalDeathBlowForceMultiplier() : 1.0f;
}

void Enemy::HandleDeath() {
    // Only the change from alive to dead: a hit on a dead enemy dies no second time.
    if (_deathHandled) return;
    // Set before any event or callback below, so a nested call on the same enemy returns early.
    _deathHandled = true;
    _isReadyToRelease = true;
    _events->HoldRelease();
    auto* animation = GetEnemyComponentOfType<EnemyAnimation>();
    if (auto* ragdoll = GetEnemyComponentOfType<EnemyRagdoll>()) {
        // The ragdoll keeps this callback for later, so the component is held through a Ref and
        // tested again when the callback runs.
        Engine::Ref<EnemyAnimation> sinking(animation);
        ragdoll->OnDeath([sinking] {
            if (EnemyAnimation* a = sinking.Get()) a->TweenEnemyWhenDead();
        });
    } else if (animation != nullptr) {
        animation->Die();
    }
    DeathSetUp();
    _events->ReleaseHeld();
}

void Enemy::DeathSetUp() {
    // Raised before LoseTarget below, so listeners can still read the target the enemy had when it
    // died.
    _events->OnDied();
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    Ext::TrySetVariableValue(tree, V::lSearchIndex, 0);
    Ext::TrySetVariableValue(tree, V::lLastSearchIndex, -1);
    Ext::TrySetVariableValue(tree, V::cFocusCountDuringEncounter, 0);
    Ext::TrySetVariableValue(tree, V::lWasAgroed, false);
    if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) {
        // The destination is set to the enemy's own position, so it has nowhere left to go, and
        // movement is blocked after that.
        mover->SetNextDestination(GetTransform()->GetPosition(), true);
        mover->BlockMovement();
    }
    Ext::TrySetVariableValue(tree, V::lAnimationBlockedState, false);
    Ext::TrySetVariableValue(tree, V::lAttacking, false);
    LoseTarget(true);
    _events->OnExitAgitatedState();
}

void Enemy::ReactToSniperHit() {
    // There is a token source only between Init and Dispose; a hit outside that time gets no
    // reaction.
    if (!_sniperHitCts) return;
    SniperHitReaction(_sniperHitCts->Token()).Forget();
}

// The token is taken by value and so lives in the coroutine, independent of the source that
// Dispose resets. Movement stays blocked for the configured time, or for 3 seconds without a
// config.
Engine::Task<void> Enemy::SniperHitReaction(Engine::CancellationToken token) {
    auto* animation = GetEnemyComponentOfType<EnemyAnimation>();
    if (animation != nullptr) animation->PlaySnipeHit();
    if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) mover->BlockMovement();
    const float seconds = _config ? _config->Get()._snipeHitReactionSec : 3.0f;
    try {
        co_await Engine::Delay(seconds, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    if (animation != nullptr) animation->ResetSnipeHit();
    // An enemy that died during the wait must stay blocked, as DeathSetUp left it.
    if (IsAlive())
        if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) mover->AllowMovement();
}

void Enemy::Flash() {
    if (auto* flash = dynamic_cast<IShaderFlash*>(_shaderFlash.Get())) flash->Flash(Engine::Color::White());
}

// ---- focus, chase, looking around ----

void Enemy::EnemyFocused(bool focused) {
    if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) {
        // Pointing the mover at its own position drops the old destination, so releasing the focus
        // does not resume an outdated path.
        mover->SetNextDestination(GetTransform()->GetPosition(), true);
        if (focused) mover->BlockMovement();
        else mover->AllowMovement();
    }
    ToggleHeadConstraint(focused);
}

void Enemy::OnStartChasingTarget() {
    // Ends a head turn still running from the aggro shout, so it does not go on into the chase.
    StopRoutine(_rotationRoutine);
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lAnimationBlockedState, false);
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lIsAgroShouting, false);
    if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) {
        mover->AllowMovement();
        mover->SetNextDestination(GetTransform()->GetPosition(), true);
    }
    LeftOriginArea = true;
}

// Takes the handle by reference and always leaves it empty, so a finished or never started routine
// can be passed as well.
void Enemy::StopRoutine(Engine::RoutineHandle& handle) {
    if (handle.IsRunning()) Engine::StopRoutine(handle);
    handle = Engine::RoutineHandle();
}

void Enemy::RotateTowardsTargetOnAgroShout() {
    float duration = 1.0f;
    if (auto* animation = GetEnemyComponentOfType<EnemyAnimation>()) {
        const float length = animation->ClipLength("AgroShout");
        // The head turns during three quarters of the shout: a clip of 2 seconds gives 1.5. A
        // negative length or no animation component leaves the duration at 1 second.
        if (length >= 0.0f) duration = 0.75f * length;
    }
    StopRoutine(_rotationRoutine);
    _rotationRoutine = Engine::StartRoutine(*this, HeadTurn(duration));
}

Engine::Routine Enemy::HeadTurn(float duration) {
    float elapsed = 0.0f;
    bool first = true;
    while (elapsed < duration) {
        RotateHeadTowardsTarget();
        // The first pass adds no time. With a duration of 0.05 and frames of 0.02, elapsed goes 0,
        // 0.02, 0.04, 0.06, which makes four turns.
        elapsed += first ? 0.0f : Engine::Time::DeltaTime();
        first = false;
        co_yield nullptr;
    }
    _rotationRoutine = Engine::RoutineHandle();
}

void Enemy::RotateHeadTowardsTarget() {
    Engine::Transform* head = _headRotationTarget.Get();
    const Character* player = _character.Get();
    if (head == nullptr || player == nullptr || !_config) return;
    const glm::vec3 playerPosition = player->GetTransform()->GetPosition();
    const glm::vec3 headPosition = head->GetPosition();
    // The height difference is left out, so the head turns sideways only and does not tilt up or
    // down to the player.
    glm::vec3 direction(playerPosition.x - headPosition.x, 0.0f, playerPosition.z - headPosition.z);
    const float length = glm::length(direction);
    // A player straight above or below leaves no direction, and dividing by that length would give
    // invalid numbers.
    if (length <= 0.00001f) return;
    direction /= length;
    const glm::quat wanted = Engine::Math::LookRotation(direction, head->GetRotation() * glm::vec3(0, 1, 0));
    // Turns by a share of the remaining angle: a frame of 0.02 at speed 5 covers 0.1 of it, so the
    // movement slows as it nears the player.
    head->SetRotation(glm::slerp(head->GetRotation(), wanted, Engine::Time::DeltaTime() * _config->Get()._headRotationSpeedOnAgro));
}

void Enemy::HandleLookingAroundRoutine() {
    // A search still running is stopped without the stopped event, so listeners may see two
    // triggered events before one stopped event.
    StopRoutine(_lookingAroundRoutine);
    _lookingAroundRoutine = Engine::StartRoutine(*this, LookingAround());
    _events->OnLookingAroundTriggered();
}

Engine::Routine Enemy::LookingAround() {
    co_yield Engine::WaitForSeconds(AnimTransitionTime);
    co_yield Engine::WaitForSeconds(_config ? _config->Get()._afterSearchDelay : 0.0f);
    // The handle is emptied before the event, so a listener that calls TerminateLookingAround
    // finds nothing running and the event is not raised twice.
    _lookingAroundRoutine = Engine::RoutineHandle();
    LookingAroundStopped();
}

void Enemy::LookingAroundStopped() {
    _events->OnLookingAroundStopped();
}

void Enemy::TerminateLookingAround() {
    // Nothing is raised or written when no routine runs. Only this early end sets lCanLookAround
    // to true; the normal end leaves the variable alone.
    if (!_lookingAroundRoutine.IsRunning()) return;
    StopRoutine(_lookingAroundRoutine);
    LookingAroundStopped();
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lCanLookAround, true);
}

void Enemy::OnBlockedStateDone() {
    if (EnemyPathfindingBehaviour* mover = _pathfinding.Get()) mover->AllowMovement();
}

void Enemy::SetBehaviourAnimationStateBlocked(bool isBlocked) {
    Ext::TrySetVariableValue(_behaviorTree.Get(), V::lAnimationBlockedState, isBlocked);
}

void Enemy::SetIsClimbing(bool isClimbing) { Ext::TrySetVariableValue(_behaviorTree.Get(), V::rIsClimbing, isClimbing); }

void Enemy::ToggleHeadConstraint(bool enabled) {
    if (Engine::Component* constraint = _headRotationConstraint.Get()) constraint->SetEnabled(enabled);
}

// These are borrowed pointers. The settings copy is replaced at the next Init, which hands out new
// values, so components should not use the old ones beyond their life.
EnemyComponent::InitValues Enemy::GetInitValues() {
    return EnemyComponent::InitValues{this, _config.get(), _behaviorTree.Get(), _events.get(), _character.Get()};
}

// ---- Wolf ----

void Wolf::Init(Character* character, const EnemySettings* enemyConfig) {
    Enemy::Init(character, enemyConfig);
    // Repeated for each life because the base Init makes a new config copy. With settings of
    // another class the cast gives null, and the wolf falls back to the plain enemy checks.
    _wolfConfig = dynamic_cast<const WolfSettings*>(Config());
}

bool Wolf::IsInRangedAttackRange() const {
    const Character* target = CurrentTarget();
    if (target == nullptr || _wolfConfig == nullptr) return false;
    const glm::vec3 offset = target->GetTransform()->GetPosition() - GetTransform()->GetPosition();
    const float distance2 = glm::dot(offset, offset);
    const float ranged = RangeFactorMult * _wolfConfig->_rangedAttackRange;
    const float melee = RangeFactorMult * _wolfConfig->Get()._meleeAttackRange;
    // A ring around the wolf: the melee edge is outside it, the ranged edge inside. With scaled
    // reaches of 2 and 8, distances of 5 and 8 count, while 2 and 9 do not.
    return distance2 <= ranged * ranged && distance2 > melee * melee;
}

bool Wolf::IsInAttackRangeToTarget() const {
    if (_wolfConfig == nullptr || !_wolfConfig->_advancedFight) return Enemy::IsInAttackRangeToTarget();
    if (CurrentTarget() == nullptr) return false;
    // Together the two checks cover everything from contact out to the ranged reach, since the
    // ring starts where melee ends.
    return Enemy::IsInAttackRangeToTarget() || IsInRangedAttackRange();
}

bool Wolf::CanDoDamageTarget() const {
    if (_wolfConfig == nullptr || !_wolfConfig->_advancedFight) return Enemy::CanDoDamageTarget();
    const Character* target = CurrentTarget();
    if (target == nullptr) return false;
    const glm::vec3 offset = target->GetTransform()->GetPosition() - GetTransform()->GetPosition();
    // Stricter than being in attack range: the reach is the smaller of melee and half the ranged
    // distance. Melee 2 with ranged 8 gives 2, melee 5 with ranged 6 gives 3, both before
    // RangeFactorMult. A wolf may therefore start a ranged attack from where this still answers
    // false.
    const float reach = RangeFactorMult * std::min(_wolfConfig->Get()._meleeAttackRange, 0.5f * _wolfConfig->_rangedAttackRange);
    return glm::dot(offset, offset) <= reach * reach && CanCharacterBeAttacked();
}

}  // namespace Tundralis::Gameplay::Enemies
