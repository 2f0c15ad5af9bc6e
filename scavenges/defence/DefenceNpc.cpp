/*
 * Runs an armed guard NPC by answering the events of its behaviour tree. Awake fills the tree's
 * variables and stops it; Init enables it, connects the events and passes in the models that
 * targeting, damage and effects depend on. StartCombat runs a loop that only triggers the shooting
 * animation, and the clip's event then calls GunShot, which deals the damage. StartIdle leads back
 * to idle after a delay, and Update counts idle time towards the prop interruptions. Combat and
 * idle share one cancellation source, so starting either ends the other's pending coroutine.
 */
#include "scavenges/defence/DefenceNpc.h"

#include <cmath>
#include <limits>

#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "framework/Guid.h"
#include "items/catalogue/GunSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Gun.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Delay.h"
#include "platform/async/OperationCanceled.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/character/IHealth.h"
#include "player/world/ITaskObjectLocker.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/defence/BaseAimingBehavior.h"
#include "scavenges/defence/DefenceNpcAimingBehavior.h"
#include "scavenges/defence/DefenceNpcAnimation.h"
#include "scavenges/defence/DefenceNpcComponent.h"
#include "scavenges/defence/DefenceNpcView.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "scavenges/defence/LineOfSightHandler.h"
#include "scavenges/defence/SharedDefenceNpc.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/kinds/IEnemy.h"
#include "world/scene/NpcPropView.h"

namespace Tundralis::Gameplay {

DefenceNpcSettings DefenceNpcSettings::Read(const Engine::FieldReader& fields) {
    DefenceNpcSettings settings;
    settings.ScoutRange = fields.Float("ScoutRange");
    settings.AgroRange = fields.Float("AgroRange");
    settings.AfterKillCooldown = fields.Float("AfterKillCooldown");
    settings.AfterCombatDelay = fields.Float("AfterCombatDelay");
    settings.InteruptionInterval = fields.Float("InteruptionInterval");
    return settings;
}

namespace {

// Left squared to save the root, so callers compare it with a squared range. Between (0, 0, 0) and
// (3, 10, 4) it gives 125, or 25 when the Y axis is ignored.
float SquaredDistance(glm::vec3 a, glm::vec3 b, bool ignoreYAxis) {
    if (ignoreYAxis) a.y = b.y = 0.0f;
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Both are defined here because the header only forward-declares Gun, and destroying the
// unique_ptr to it needs the complete type.
DefenceNpc::DefenceNpc() = default;
DefenceNpc::~DefenceNpc() = default;

void DefenceNpc::ReadFields(Engine::FieldReader& fields) {
    _id = SerializableGuid(fields.String("_id"));
    // The text form is the registry key in both Awake and OnDestroy, so it must not change between
    // them.
    _idText = _id.Value.value_or("");
    fields.Reference("_behaviorTree", _behaviorTree);
    _settings = DefenceNpcSettings::Read(fields.Child("_settings"));
    _shotSoundReference = Engine::AssetReference::Read(fields, "_shotSound");
    const std::string gun = fields.String("_gunId");
    // An empty name keeps the undefined id, which ValidateNpcWeapon later replaces with its
    // default; a name that cannot be parsed is reported as a field failure.
    if (!gun.empty() && !TryParseItemId(gun, _gunId)) fields.Fail("_gunId", "unknown item '" + gun + "'");
    fields.Reference("_locker", _locker);
}

// The reference is held as a plain component, so the result is null both when it is unset and when
// the component does not implement the interface.
ITaskObjectLocker* DefenceNpc::Locker() const { return dynamic_cast<ITaskObjectLocker*>(_locker.Get()); }

Enemies::ICombatTarget* DefenceNpc::CurrentTarget() const { return _currentTarget.Get(); }

// Writes only variables the tree's blackboard already has, so a tree may leave out those it does
// not use. Without a tree it does nothing.
template <typename T>
void DefenceNpc::TrySetVariable(const char* name, const T& value) const {
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    if (tree == nullptr || tree->Tree().Blackboard().IndexOf(name) < 0) return;
    tree->Tree().Blackboard().Set(name, value);
}

void DefenceNpc::Awake() {
    TrySetVariable("_self", SharedDefenceNpc::Of(*this));
    TrySetVariable("_selfGo", Engine::Ref<Engine::Object>(GetGameObject()));
    TrySetVariable("_aggroRange", _settings.AgroRange);
    TrySetVariable("_searchRange", _settings.ScoutRange);
    // Held stopped until Init: before that no event handlers are connected and range queries have
    // no spawn model to search.
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) tree->Tree().Disable(Engine::BtDisableMode::Stop);
    SceneObjectsRegistry::IncludeGuidOwner<DefenceNpc>(_idText, this);
    _registered = true;
    std::vector<DefenceNpcComponent*> parts;
    GetGameObject()->GetComponentsInChildren(parts, false);
    // The parts are gathered once, so GetNpcComponent does not find a part added to the object
    // afterwards.
    _components.clear();
    for (DefenceNpcComponent* part : parts) _components.emplace_back(part);
    if (_shotSoundReference.RuntimeKeyIsValid())
        if (auto* catalogue = Engine::AssetCatalogue::TryCurrent())
            _shotSoundHandle = catalogue->LoadAsset(_shotSoundReference.RuntimeKey());
}

void DefenceNpc::OnDestroy() {
    // A pending after-kill wait must not outlive the NPC.
    if (_stopCombatCts) _stopCombatCts->Cancel();
    CancelShooting();
    // Awake may not have run, in which case there is no registry entry to remove.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<DefenceNpc>(_idText);
    _registered = false;
}

void DefenceNpc::Init(IEntitiesSpawnModel* spawnModel, IVisualEffects* visualEffects,
                      UI::IGatheringFeedbackViews* worldSpaceUI, SettingsModel* settingsModel) {
    if (Engine::BehaviourTreeOwner* owner = _behaviorTree.Get()) {
        Engine::BehaviourTree& tree = owner->Tree();
        tree.Enable();
        _treeHandlers.clear();
        // The event itself carries no enemy: it is read from the blackboard at the moment the
        // event fires. The handlers capture this, and their ids are kept so that Dispose can
        // disconnect them.
        _treeHandlers.push_back(tree.On("RegisterNewTarget", [this] {
            Engine::BehaviourTreeOwner* holder = _behaviorTree.Get();
            RegisterNewTarget(holder != nullptr
                                  ? holder->Tree().Blackboard().GetObject<Enemies::ICombatTarget>(CurrentTargetVariable)
                                  : nullptr);
        }));
        _treeHandlers.push_back(tree.On("StartCombat", [this] { StartCombat(); }));
        _treeHandlers.push_back(tree.On("StopCombat", [this] { StopCombat(); }));
        _treeHandlers.push_back(tree.On("UnregisterTarget", [this] { UnregisterTarget(); }));
        _treeHandlers.push_back(tree.On("ReactToEnemy", [this] { ReactToEnemy(); }));
        _treeHandlers.push_back(tree.On("StartIdle", [this] { StartIdle(); }));
        _treeHandlers.push_back(tree.On("StopIdle", [this] { StopIdle(); }));
    }
    _spawnModel = spawnModel;
    _visualEffectsModel = visualEffects;
    _worldSpaceUIModel = worldSpaceUI;
    _settingsModel = settingsModel;
    _isIdle = true;
    PublishIdle();
    _npcInitialized = true;
    // Parts come last, so a part that asks for NpcInitialized or IsIdle during its own Init gets
    // true for both.
    for (const auto& component : _components)
        if (DefenceNpcComponent* part = component.Get()) part->Init(*this);
}

void DefenceNpc::Dispose() {
    if (Engine::BehaviourTreeOwner* owner = _behaviorTree.Get()) {
        for (Engine::BtHandlerId id : _treeHandlers) owner->Tree().Off(id);
        owner->Tree().Disable(Engine::BtDisableMode::Stop);
    }
    _treeHandlers.clear();
    CancelShooting();
    // From here on range queries find nobody, because ForEachEnemyInRange returns at a null spawn
    // model.
    _spawnModel = nullptr;
}

// Tree and animation both get the flag from here, so call this after each change of _isIdle to
// keep the two in step.
void DefenceNpc::PublishIdle() {
    TrySetVariable("_isIdle", _isIdle);
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->ToggleIdleState(_isIdle);
}

// Call it after Init, which supplies the settings model; without that model no gun can be built.
// After SetNewGun it must run again, since that only stores the id.
void DefenceNpc::ValidateNpcWeapon() {
    if (_gunId == ItemId::Undefined) _gunId = ItemId::Test_NPC_Rifle;
    // Dropped before the lookup, so a failed lookup leaves no gun rather than the previous one.
    _currentWeapon.reset();
    const ItemsSettings* items = _settingsModel != nullptr ? _settingsModel->Local().Items<ItemsSettings>() : nullptr;
    // The cast also turns away an id that names an item of another kind.
    const auto* gunSettings = items != nullptr ? dynamic_cast<const GunSettings*>(items->Get(_gunId, true)) : nullptr;
    if (gunSettings == nullptr) return;
    const CombatRemoteSettings* remote =
        _settingsModel != nullptr && _settingsModel->HasRemote() ? _settingsModel->Remote().Combat() : nullptr;
    // A fresh GUID is made on each call, so a gun rebuilt from the same id is still a separate
    // item.
    _currentWeapon = std::make_unique<Gun>(Brask::Guid::NewGuid().ToString(), Rarity::Common, *gunSettings, remote,
                                           gunSettings->StartingLevel(), gunSettings->StartingWeaponPower(), false);
    // The view takes the new gun first, because the animation is then given the gun view fetched
    // from it.
    if (auto* view = GetNpcComponent<DefenceNpcView>()) view->UpdateGunView(_currentWeapon->View());
    auto* view = GetNpcComponent<DefenceNpcView>();
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>(); animation != nullptr && view != nullptr)
        if (IGunView* gun = view->GunView()) animation->OnGunViewUpdated(*gun);
}

void DefenceNpc::RegisterNewTarget(Enemies::ICombatTarget* enemy) {
    // The target is held twice: here for dealing damage and in the aiming behaviour for turning.
    // Change both together, as this method and UnregisterTarget do.
    _currentTarget = enemy;
    if (auto* aiming = GetNpcComponent<DefenceNpcAimingBehavior>())
        if (BaseAimingBehavior* behavior = aiming->Behavior(); behavior != nullptr && enemy != nullptr)
            behavior->RegisterNewTarget(*enemy, true);
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->ToggleAiming(true);
}

void DefenceNpc::UnregisterTarget() {
    _currentTarget.Reset();
    if (auto* aiming = GetNpcComponent<DefenceNpcAimingBehavior>())
        if (BaseAimingBehavior* behavior = aiming->Behavior()) behavior->UnregisterTarget(true);
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->ToggleAiming(false);
}

void DefenceNpc::ReactToEnemy() {
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->ReactToEnemy();
}

void DefenceNpc::StopIdle() {
    _isIdle = false;
    PublishIdle();
}

// The source serves both the shooting loop and the wait in ReturnToIdle, so this ends whichever of
// them is pending.
void DefenceNpc::CancelShooting() {
    if (_shootCts) _shootCts->Cancel();
    _shootCts.reset();
}

// The NPC is not idle yet when this returns; ReturnToIdle raises the flag after AfterCombatDelay.
// If StartCombat comes sooner, the wait is cancelled and _justKilledEnemyInEncounter stays set, so
// the new fight opens with the after-kill cooldown.
void DefenceNpc::StartIdle() {
    CancelShooting();
    _shootCts = std::make_unique<Engine::CancellationTokenSource>();
    ReturnToIdle(_shootCts->Token()).Forget();
}

Engine::Task<void> DefenceNpc::ReturnToIdle(Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(_settings.AfterCombatDelay, token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Catches a cancellation that the delay did not report by throwing, before any state changes.
    if (token.IsCancellationRequested()) co_return;
    _isIdle = true;
    PublishIdle();
    TrySetVariable("_blockAnimationState", false);
    _justKilledEnemyInEncounter = false;
}

void DefenceNpc::StartCombat() {
    _stopCombatCts = std::make_unique<Engine::CancellationTokenSource>();
    TrySetVariable("_isAgroed", true);
    // The loop tests this flag, so it must be set before the coroutine starts or no shot would be
    // triggered.
    _isAgroed = true;
    CancelShooting();
    _shootCts = std::make_unique<Engine::CancellationTokenSource>();
    CooldownAndShoot(_shootCts->Token(), _stopCombatCts->Token()).Forget();
}

Engine::Task<void> DefenceNpc::CooldownAndShoot(Engine::CancellationToken shooting, Engine::CancellationToken stopCombat) {
    try {
        // This wait listens to the stopCombat token alone, so CancelShooting does not cut it
        // short. The loop condition then sees the cancelled shooting token and leaves before the
        // first shot.
        if (_justKilledEnemyInEncounter) co_await Engine::Delay(_settings.AfterKillCooldown, stopCombat);
        while (_isAgroed && !shooting.IsCancellationRequested()) {
            // Re-arms GunShot for one hit, so a clip that raises its event twice for one trigger
            // still deals damage once.
            _justShot = false;
            if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->Shoot();
            // An unarmed NPC still paces its triggers, never faster than a frame.
            const float interval = _currentWeapon != nullptr ? _currentWeapon->TimeBetweenShots() : 1.0f;
            // StopCombat only lowers _isAgroed, so the loop ends at its next test, once the
            // current interval is over. A StartCombat within that interval cancels this token, so
            // the old loop does not run on beside the new one.
            co_await Engine::Delay(interval, shooting);
        }
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
}

void DefenceNpc::StopCombat() {
    TrySetVariable("_isAgroed", false);
    _isAgroed = false;
    // Needs the target still registered: if UnregisterTarget ran first, the kill would go
    // unnoticed and the next fight would skip its cooldown.
    if (Enemies::ICombatTarget* target = _currentTarget.Get(); target != nullptr && !target->IsAlive())
        _justKilledEnemyInEncounter = true;
}

void DefenceNpc::GunDrawned() { TrySetVariable("_blockAnimationState", false); }

void DefenceNpc::GunShot() {
    if (_justShot) return;
    _justShot = true;
    Enemies::ICombatTarget* target = _currentTarget.Get();
    // The target may have been let go between the trigger and the clip's event; the shot then has
    // neither damage nor sound.
    if (target == nullptr) return;
    DealDamage(*target);
    // Without a valid handle the shot is silent, but the damage has already been dealt.
    if (auto* sound = _shotSoundHandle.IsValid() ? _shotSoundHandle.ResultAs<KorvaneAudio::SoundEffect>() : nullptr)
        KorvaneAudio::Sounds::Play3D(sound, GetTransform());
}

void DefenceNpc::DealDamage(Enemies::ICombatTarget& target) {
    const Gun* gun = _currentWeapon.get();
    if (gun == nullptr) return;
    // Rounds to a whole number, so the damage applied and the number shown agree. In the default
    // rounding mode halves go to the even side: 12.5 becomes 12 and 13.5 becomes 14.
    const float value = std::nearbyint(gun->GetDamage(GunDamage::Default));
    // Hits from the NPC are never critical, and its own transform is given as the dealer.
    const Enemies::CombatDamage damage(value, false, gun->KnockbackForce(), target.MainDamageablePart(), GetTransform(),
                                       gun->DeathBlowForce());
    target.ApplyDamage(damage, true, false, false);
    target.Flash();
    Engine::Transform* at = target.Transform();
    if (_visualEffectsModel != nullptr && at != nullptr) {
        // Hashing the address gives hits on the same target the same owner number. Narrowing to
        // int can make two targets share one, so it is no unique id.
        const int owner = static_cast<int>(std::hash<const void*>()(&target));
        _visualEffectsModel->Play(
            VisualEffectInfo(owner, VisualEffectType::DefaultEnemyDamageReceived, at->GetPosition(), at, false));
        _visualEffectsModel->Play(VisualEffectInfo(owner, target.DamageReceivedEffect(), at->GetPosition(), at, false));
    }
    if (_worldSpaceUIModel != nullptr)
        if (UI::IWorldSpaceUIOwner* owner = target.WorldSpaceUIOwner()) {
            // The bar needs a health object, while the damage number is shown without one.
            if (IHealth* health = target.Health()) _worldSpaceUIModel->ShowHealthBar(*owner, HealthBarSeconds, *health);
            _worldSpaceUIModel->ShowDamageNumber(*owner, DamageNumberSeconds, damage.Value, damage.IsCrit);
        }
}

void DefenceNpc::Update() {
    HandleIdleInterruptions(Engine::Time::DeltaTime());
}

void DefenceNpc::HandleIdleInterruptions(float deltaTime) {
    // The timer keeps its value while the NPC is not idle: with an interval of 10 and 6 already
    // counted, about 4 more idle seconds after a fight bring on the interruption.
    if (!_isIdle || _isInterrupted || !_npcInitialized) return;
    // The test comes before the addition, so the interruption starts on the frame after the
    // interval is reached. With an interval of 1.0 and frames of 0.4 the timer reads 0.4, 0.8 and
    // 1.2, and the fourth frame starts it.
    if (_interuptionTimer < _settings.InteruptionInterval) {
        _interuptionTimer += deltaTime;
        return;
    }
    _interuptionTimer = 0.0f;
    _isInterrupted = true;
    auto* view = GetNpcComponent<DefenceNpcView>();
    NpcPropView* prop = view != nullptr ? view->StartInterruption() : nullptr;
    if (prop == nullptr) return;
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) {
        // The clip is set before the toggle so that the interruption plays the animation belonging
        // to the chosen prop.
        animation->SetInterruptClip(prop->AnimationForProp());
        animation->ToggleInterrupt(true);
    }
}

// The timer was zeroed when the interruption began and stood still during it, so a full interval
// passes before the next one.
void DefenceNpc::InteruptionEnded() {
    _isInterrupted = false;
    if (auto* view = GetNpcComponent<DefenceNpcView>()) view->EndInterruption();
    if (auto* animation = GetNpcComponent<DefenceNpcAnimation>()) animation->ToggleInterrupt(false);
}

// An empty result lets the caller tell a missing cone from a target inside it. ForEachEnemyInRange
// makes the same lookup but takes a missing cone as no limit.
std::optional<bool> DefenceNpc::IsOutsideSightCone(const Engine::Transform& target) const {
    auto* aiming = GetNpcComponent<DefenceNpcAimingBehavior>();
    BaseAimingBehavior* behavior = aiming != nullptr ? aiming->Behavior() : nullptr;
    LineOfSightHandler* handler = behavior != nullptr ? behavior->LineOfSight() : nullptr;
    if (handler == nullptr) return std::nullopt;
    return handler->IsTargetOutside3DLimits(target);
}

template <typename Visit>
void DefenceNpc::ForEachEnemyInRange(float range, bool ignoreYAxis, Visit&& visit) const {
    // Null before Init and after Dispose.
    if (_spawnModel == nullptr) return;
    // Looked up by name: the enemy class lives above this library.
    const Engine::TypeRegistry::TypeInfo* enemyType = Engine::TypeRegistry::Global().Find(Enemies::IEnemy::EnemyClassName);
    if (enemyType == nullptr) return;
    const std::vector<EntitiesSpawnSystem::ISpawnableEntity*>* entities = _spawnModel->GetEntitiesByType(enemyType->type);
    if (entities == nullptr) return;
    const glm::vec3 own = GetTransform()->GetPosition();
    const float rangeSquared = range * range;
    // The sight cone is looked up once a query, and the cheap range test goes
    // before the cone and the cast: most enemies of a scene are out of range.
    auto* aiming = GetNpcComponent<DefenceNpcAimingBehavior>();
    BaseAimingBehavior* behavior = aiming != nullptr ? aiming->Behavior() : nullptr;
    LineOfSightHandler* sight = behavior != nullptr ? behavior->LineOfSight() : nullptr;
    for (EntitiesSpawnSystem::ISpawnableEntity* entity : *entities) {
        if (entity == nullptr || entity->IsReadyToRelease()) continue;
        const float squared = SquaredDistance(own, entity->transform().GetPosition(), ignoreYAxis);
        // The comparison is strict: at range 5 an enemy exactly 5 away is left out, as 25 is not
        // below 25, and a range of 0 finds nobody. Written as a negation, it also drops a distance
        // that is not a number.
        if (!(squared < rangeSquared)) continue;
        // The flag ignoreYAxis does not reach this test, so an enemy within flat range can still
        // be dropped by the cone.
        if (sight != nullptr && sight->IsTargetOutside3DLimits(entity->transform())) continue;
        // The list holds spawnable entities, so each must be cast across to the combat interface;
        // those without it are skipped.
        auto* target = dynamic_cast<Enemies::ICombatTarget*>(entity);
        if (target == nullptr) continue;
        visit(*target, squared);
    }
}

bool DefenceNpc::TryGetNearestEnemyInSpecifiedRange(Enemies::ICombatTarget*& nearest, float range,
                                                    bool ignoreYAxis) const {
    // Cleared first, so a failed search does not leave the caller's earlier pointer in place.
    nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    ForEachEnemyInRange(range, ignoreYAxis, [&](Enemies::ICombatTarget& target, float squared) {
        // At equal distances the enemy listed first is kept.
        if (squared < best) {
            best = squared;
            nearest = &target;
        }
    });
    return nearest != nullptr;
}

// Uses the same filter as the nearest search, so with equal arguments the count is above zero
// exactly when that search succeeds.
int DefenceNpc::CountOfEnemiesInSpecifiedRange(float range, bool ignoreYAxis) const {
    int count = 0;
    ForEachEnemyInRange(range, ignoreYAxis, [&](Enemies::ICombatTarget&, float) { ++count; });
    return count;
}

}  // namespace Tundralis::Gameplay
