/*
 * Runs the player character's fighting: picks a target, moves between four combat states, and
 * turns animation events into damage. Each active Update checks or replaces the target, ticks the
 * state machine, whose conditions read that target, and then updates the range ring. Damage is
 * dealt in the GunShot and MeleeHit animation events, which check the state and target again
 * before striking. The gun and the melee tool are cached and refreshed by inventory events, with
 * their ranges kept squared. Health regeneration advances only when
 * TryProcessCharacterHealthRegeneration is called, and a loss of health postpones it.
 */
#include "combat/player/CharacterCombatModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/glm.hpp>

#include "audio/core/Audio.h"
#include "audio/music/IMusicPlayer.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/SoundWaveSource.h"
#include "combat/ICombatRangeIndicator.h"
#include "combat/IEnemiesCombatModel.h"
#include "combat/IEnemiesVisibility.h"
#include "combat/player/CombatStates.h"
#include "combat/player/GunView.h"
#include "combat/player/HealthProgressBarView.h"
#include "combat/player/HealthProgressBarViewModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/Gun.h"
#include "items/inventory/IEquipment.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterAnimationEventType.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterVisual.h"
#include "player/character/IHealth.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolView.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/IWorldSpaceUI.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/IAimingBehavior.h"
#include "sdk/device/HapticModel.h"
#include "spine/connection/GameplayTime.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/remote/CombatRemoteSettings.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/IEnemyHealthBars.h"

namespace Tundralis::Gameplay {

namespace {

using Enemies::GunCombat;
using Enemies::ICombatTarget;

constexpr float DamageNumberLifetime = 1.0f;
constexpr float HealthBarLifetime = 2.0f;
constexpr float MusicFadeOut = 3.0f;
constexpr float MusicFadeIn = 0.5f;

// Gives an empty mask for a name that does not resolve to a layer from 0 to 31, so a missing layer
// changes nothing in the masks built from it. Layer 8 gives 256.
int LayerBit(const char* name) {
    const int layer = Engine::LayerMask::NameToLayer(name);
    return layer >= 0 && layer < 32 ? (1 << layer) : 0;
}

// Drops the height, so that gun range is measured along the ground.
glm::vec3 Flat(glm::vec3 position) {
    position.y = 0.0f;
    return position;
}

// Compared with squared ranges, which saves a square root: an offset of 3 and 4 gives 25, just
// inside a range of 5.
float DistanceSqr(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 offset = a - b;
    return glm::dot(offset, offset);
}

}  // namespace

// The states are built before the transitions that refer to them and before RefreshGun, which
// hands the gun to the shooting state. Events are subscribed last, once the first state and
// weapons are in place.
CharacterCombatModel::CharacterCombatModel(Collaborators collaborators)
    : _c(std::move(collaborators)),
      _combatStateMachine([this](CharacterCombatState state) { OnStateChanged(state); }) {
    _characterRef = _c.character;
    _targetCandidates.reserve(64);
    _damagedTargets.reserve(16);
    // Removing these layers keeps their colliders out of the sight ray's hits, where a solid one
    // could count as a blocker.
    _enemyVisibilityCastMask =
        Engine::Physics::AllLayers & ~(LayerBit("Character") | LayerBit("FootstepSurface") | LayerBit("AmbientArea"));
    _blockShootLayer = Engine::LayerMask::NameToLayer("VisionBlock");

    _notInCombatState = std::make_unique<NotInCombatState>(*this);
    _inCombatState = std::make_unique<InCombatState>(*this);
    _meleeState = std::make_unique<MeleeState>(*this);
    _shootingState = std::make_unique<ShootingState>(*this);
    // These conditions read the members when the machine asks, not now, so they see the target and
    // gun of the current frame.
    auto moving = [this] { return _isCharMotionAboveThreshold; };
    auto target = [this] { return _currentTarget != nullptr; };
    auto gun = [this] { return _currentGun != nullptr; };
    auto outsideCone = [this] { return IsTargetOutsideOfSightCone(_currentTargetTransform); };
    auto& machine = _combatStateMachine;
    // Followers are enough to enter combat; a target need not be in range yet.
    machine.AddTransition(*_notInCombatState, *_inCombatState, [this] { return AreEnemiesNearby() && IsAlive(); });
    machine.AddTransition(*_inCombatState, *_meleeState,
                          [=, this] { return !moving() && InMelee() && CanAttack(); });
    // Shooting needs a character standing still, a gun, and a target beyond melee reach and inside
    // the aiming cone.
    machine.AddTransition(*_inCombatState, *_shootingState, [=, this] {
        return !moving() && gun() && target() && !InMelee() && CanAttack() && !outsideCone();
    });
    machine.AddTransition(*_inCombatState, *_notInCombatState, [this] { return _readyToExitCombat || !IsAlive(); });
    machine.AddTransition(*_meleeState, *_shootingState,
                          [=, this] { return !moving() && gun() && target() && !InMelee() && !outsideCone(); });
    // Without a gun, combat range equals melee range, so a target that steps away is dropped by
    // HandleTarget; with no other in reach, this transition then ends the melee.
    machine.AddTransition(*_meleeState, *_inCombatState, [=, this] { return moving() || !target() || !CanAttack(); });
    machine.AddTransition(*_meleeState, *_notInCombatState, [this] { return !IsAlive(); });
    machine.AddTransition(*_shootingState, *_meleeState, [=, this] { return !moving() && target() && InMelee(); });
    machine.AddTransition(*_shootingState, *_inCombatState,
                          [=, this] { return moving() || !target() || !CanAttack() || outsideCone(); });
    machine.AddTransition(*_shootingState, *_notInCombatState, [this] { return !IsAlive(); });
    // Entered before anyone listens: the first StateChanged reaches nobody.
    machine.SetState(*_notInCombatState);

    // The events subscribed below report only changes, so the tool and gun already held are read
    // once here.
    RefreshMeleeWeapon();
    RefreshGun();

    if (_c.animation != nullptr)
        _animationEvents = Engine::Subscription(_c.animation->AnimationEventReceived,
                                                [this](CharacterAnimationEventType type) { HandleAnimationEvent(type); });
    if (IHealth* health = _c.character != nullptr ? _c.character->GetHealth() : nullptr)
        _healthChanged = Engine::Subscription(health->HealthChanged(), [this](float delta) { OnHealthChanged(delta); });
    if (_c.equipment != nullptr)
        _equipmentChanged = Engine::Subscription(
            _c.equipment->EquippedItemsChanged, [this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                if (equipment.Slot() == EquipmentSlot::Gun) RefreshGun();
            });
    if (_c.gathering != nullptr)
        _mainToolChanged = Engine::Subscription(_c.gathering->CurrentMainToolChanged, [this](IGatheringTool* tool) {
            // The event only triggers the refresh; the tool itself is read again from the
            // gathering model.
            if (dynamic_cast<GatheringTool*>(tool) != nullptr) RefreshMeleeWeapon();
        });
    if (_c.visibility != nullptr)
        _visibilityChanged = Engine::Subscription(_c.visibility->VisibilityChanged(), [this](bool visible) {
            _isEnemyVisibleOnCamera = visible;
            UpdateCameraDistance();
        });
    if (_c.enemies != nullptr)
        _seekersChanged = Engine::Subscription(_c.enemies->SeekersStateChanged(), [this](bool any) {
            _isAnySeeker = any;
            UpdateCameraDistance();
        });
}

CharacterCombatModel::~CharacterCombatModel() { Dispose(); }

// Assigning an empty subscription drops the old one. The handlers capture this object, so none may
// outlive it; a second call, as from the destructor, finds them already empty.
void CharacterCombatModel::Dispose() {
    _animationEvents = Engine::Subscription();
    _healthChanged = Engine::Subscription();
    _equipmentChanged = Engine::Subscription();
    _mainToolChanged = Engine::Subscription();
    _visibilityChanged = Engine::Subscription();
    _seekersChanged = Engine::Subscription();
}

// An injected clock takes the place of gameplay time for the regeneration timers.
float CharacterCombatModel::Now() const { return _c.clock ? _c.clock() : GameplayTime::Now(); }

// A missing character or missing health counts as dead, which keeps the state machine out of
// combat.
bool CharacterCombatModel::IsAlive() const {
    const Character* character = _characterRef.Get();
    const IHealth* health = character != nullptr ? character->GetHealth() : nullptr;
    return health != nullptr && health->Current() > 0.0f;
}

bool CharacterCombatModel::CanAttack() const { return _c.interaction != nullptr && _c.interaction->CanCharacterAttack(); }

bool CharacterCombatModel::InMelee() const {
    return _currentTarget != nullptr && IsTargetInMeleeRange(_currentTargetTransform);
}

IAimingBehavior* CharacterCombatModel::Aiming() const {
    Character* character = _characterRef.Get();
    return character != nullptr ? _aiming.Of(character->CharacterAimingBehavior()) : nullptr;
}

// With no aiming behaviour there is no cone, so the target does not count as outside it.
bool CharacterCombatModel::IsTargetOutsideOfSightCone(Engine::Transform* target) const {
    IAimingBehavior* aiming = Aiming();
    return aiming != nullptr && target != nullptr && aiming->IsTargetOutsideOfLimits(*target);
}

float CharacterCombatModel::CurrentTargetColliderRadius() const {
    const Engine::CapsuleCollider* collider = _currentTarget != nullptr ? _currentTarget->Collider() : nullptr;
    return collider != nullptr ? collider->GetRadius() : 0.0f;
}

bool CharacterCombatModel::AreEnemiesNearby() const {
    return _currentTarget != nullptr || (_c.enemies != nullptr && !_c.enemies->Followers().empty());
}

// The state is stored before it is raised, so listeners that read the model see the new one, and
// the camera is updated from it afterwards.
void CharacterCombatModel::OnStateChanged(CharacterCombatState state) {
    _state = state;
    _stateChanged.Raise(state);
    UpdateCameraDistance();
}

void CharacterCombatModel::UpdateCameraDistance() {
    if (_c.camera != nullptr)
        _c.camera->UpdateCameraDistance(_isEnemyVisibleOnCamera || _isAnySeeker ||
                                        _state != CharacterCombatState::NotInCombat);
}

void CharacterCombatModel::ApplyMusicSubState(const char* subState) {
    // The model is made before the scene's music starts: the calm it enters
    // then has no music to switch yet.
    KorvaneAudio::IMusicPlayer* music = KorvaneAudio::Audio::MusicPlayer();
    if (music != nullptr && music->HasActiveMusicState())
        music->ApplySubState(subState, MusicFadeOut, MusicFadeIn, true);
}

void CharacterCombatModel::SetGatheringEnabled(bool enabled) {
    if (_c.gathering != nullptr) _c.gathering->SetEnabled(enabled);
}

void CharacterCombatModel::InterruptGathering() {
    if (_c.gathering != nullptr) _c.gathering->InterruptGathering();
}

// ---- the frame ----

void CharacterCombatModel::Update() {
    Character* character = _characterRef.Get();
    if (character == nullptr) return;
    // While disabled or locked, the character is held out of combat and no target is searched for;
    // the old one is checked again on the next active frame.
    if (!_enabled || character->IsActionsLocked()) {
        _combatStateMachine.SetState(*_notInCombatState);
        return;
    }
    // The target must be settled first: the transitions test it, and the ring shows whether there
    // is one.
    HandleTarget();
    _combatStateMachine.Tick();
    UpdateCombatRangeIndicator();
}

void CharacterCombatModel::HandleTarget() {
    // The life handle is tested before IsAlive, so a destroyed target is dropped without being
    // called.
    if (_currentTarget != nullptr && (!_currentTargetLife || !_currentTarget->IsAlive())) {
        _currentTarget = nullptr;
        _currentTargetTransform = nullptr;
        _currentTargetLife = nullptr;
    }
    // A target still in range and in sight is kept even when another is nearer, which stops the
    // aim from flicking between targets and saves the search.
    if (_currentTarget != nullptr && IsTargetInCombatRange(_currentTargetTransform) &&
        IsTargetVisibleForCharacter(*_currentTargetTransform))
        return;

    _targetCandidates.clear();
    if (_c.spawn != nullptr)
        if (auto* resolver = _c.spawn->FindResolver(typeid(Enemies::Enemy)))
            for (ICombatTarget* target : _spawnedTargets.Of(resolver->SpawnedEntities())) TryAddCandidate(target);
    // Enemies are taken from the spawn resolver above, so they are skipped here; this pass adds
    // the other kinds of combat target.
    SceneObjectsRegistry::ForEachIdLess<ICombatTarget>([this](ICombatTarget* candidate) {
        if (dynamic_cast<Enemies::Enemy*>(candidate) == nullptr) TryAddCandidate(candidate);
    });

    const glm::vec3 position = _characterRef->GetTransform()->GetPosition();
    ICombatTarget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (ICombatTarget* candidate : _targetCandidates) {
        const float distance = DistanceSqr(position, candidate->Transform()->GetPosition());
        if (best == nullptr || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    _currentTarget = best;
    _currentTargetTransform = best != nullptr ? best->Transform() : nullptr;
    // A target that is not an Engine::Object gets a null handle: it is dropped on the next frame
    // and neither hit resolver will strike it.
    _currentTargetLife = best != nullptr ? dynamic_cast<Engine::Object*>(best) : nullptr;
}

// The cheap tests run first, so that sight is worked out only for targets that are alive and in
// range.
void CharacterCombatModel::TryAddCandidate(ICombatTarget* candidate) {
    if (candidate == nullptr || !candidate->IsAlive()) return;
    Engine::Transform* transform = candidate->Transform();
    if (transform == nullptr || !IsTargetInCombatRange(transform) || !IsTargetVisibleForCharacter(*transform)) return;
    _targetCandidates.push_back(candidate);
}

bool CharacterCombatModel::IsTargetInMeleeRange(Engine::Transform* target) const {
    if (target == nullptr) return false;
    return DistanceSqr(_characterRef->GetTransform()->GetPosition(), target->GetPosition()) <= _meleeRangeSqr;
}

// Gun range ignores height, while melee range counts it: a target 4 along and 3 up is 4 away for a
// gun but 5 for melee. Without a gun the melee range is used, and an overridden gun range has no
// effect.
bool CharacterCombatModel::IsTargetInCombatRange(Engine::Transform* target) const {
    if (target == nullptr) return false;
    if (_currentGun == nullptr) return IsTargetInMeleeRange(target);
    const float rangeSqr = _gunRangeOverriden ? _overrideGunRangeSqr : _gunRangeSqr;
    return DistanceSqr(Flat(_characterRef->GetTransform()->GetPosition()), Flat(target->GetPosition())) <= rangeSqr;
}

// Casts one ray and compares the nearest hit on the target with the nearest things that can hide
// it. A target within 0.5 units skips the ray. The answer is kept per target and reused until
// either position or the physics world around the ray changes.
bool CharacterCombatModel::IsTargetVisibleForCharacter(Engine::Transform& target) {
    const glm::vec3 characterPosition = _characterRef->GetTransform()->GetPosition();
    const glm::vec3 targetPosition = target.GetPosition();
    // Standing at the target, it is seen through anything.
    if (DistanceSqr(characterPosition, targetPosition) <= 0.25f) return true;
    const glm::vec3 origin = characterPosition + glm::vec3(0.0f, 1.0f, 0.0f);
    // Compares raw bytes, so only an exact match reuses an answer; the slightest move casts a new
    // ray.
    const auto same = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current();
    KeptSight* kept = nullptr;
    for (KeptSight& sight : _keptSights)
        if (sight.target == &target) {
            kept = &sight;
            break;
        }
    if (world != nullptr && kept != nullptr && same(kept->origin, origin) &&
        same(kept->targetPosition, targetPosition) && world->Unchanged(kept->mark))
        return kept->visible;
    glm::vec3 direction = targetPosition + glm::vec3(0.0f, 1.0f, 0.0f) - origin;
    const float length = glm::length(direction);
    direction = length < 1e-5f ? glm::vec3(0.0f) : direction / length;
    // What the ray can meet lies in its box; the mark is taken before the
    // hits are read (nothing changes meanwhile).
    Engine::PhysicsWorld::Mark mark;
    if (world != nullptr) {
        // The ray runs its full length, past the target, and may point any way, so min and max
        // sort its two ends into a proper box.
        const glm::vec3 end = origin + direction * CharacterSightDistance;
        mark = world->MarkFor(
            Engine::ColliderBounds{glm::min(origin, end), glm::max(origin, end)}.Expanded(SightMarkMargin), true);
    }
    // Vision blocks are looked for among triggers, so triggers must be reported too. The hits are
    // not assumed to be sorted, which is why the loop takes minima.
    const int count =
        Engine::Physics::RaycastNonAlloc(Engine::Ray(origin, direction), _enemyRaycastHits, CharacterSightDistance,
                                         _enemyVisibilityCastMask, Engine::QueryTriggerInteraction::Collide);
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Infinity means not hit: a target the ray misses fails the strict comparison below and is not
    // visible.
    float targetDistance = Infinity, blockerDistance = Infinity, visionBlockDistance = Infinity;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& hit = _enemyRaycastHits[static_cast<size_t>(i)];
        Engine::Collider* collider = hit.GetCollider();
        if (collider == nullptr) continue;
        const int layer = collider->GetGameObject()->GetLayer();
        // The target is recognised first so that its own collider is not taken for a blocker. Only
        // colliders on its own transform match; one on a child object is judged like any other.
        if (collider->GetTransform() == &target) {
            targetDistance = std::min(targetDistance, hit.distance);
        } else if (!collider->IsTrigger()) {
            if ((_c.shootThroughLayerMask & (1 << layer)) == 0) blockerDistance = std::min(blockerDistance, hit.distance);
        } else if (layer == _blockShootLayer) {
            visionBlockDistance = std::min(visionBlockDistance, hit.distance);
        }
    }
    // With the target at 8, a wall at 5 or at 8 hides it; a vision block hides it at 5 but not at
    // 8.
    const bool visible = targetDistance < blockerDistance && targetDistance <= visionBlockDistance;
    if (world != nullptr) {
        // A target already kept reuses its slot; a new one overwrites the next slot in rotation,
        // so the slot filled longest ago goes first.
        if (kept == nullptr) {
            kept = &_keptSights[_nextKeptSight];
            _nextKeptSight = (_nextKeptSight + 1) % KeptSights;
        }
        *kept = KeptSight{&target, origin, targetPosition, mark, visible};
    }
    return visible;
}

// ---- the ring ----

ICombatRangeIndicator* CharacterCombatModel::Ring() const {
    Character* character = _characterRef.Get();
    return character != nullptr ? _ring.Of(character->RangeIndicator()) : nullptr;
}

void CharacterCombatModel::HandleRangeIndicatorVisibility(bool show) {
    if (ICombatRangeIndicator* ring = Ring()) ring->Show(show && IsAlive());
}

void CharacterCombatModel::SetRingRange(float range) {
    if (ICombatRangeIndicator* ring = Ring()) ring->SetRange(range);
}

void CharacterCombatModel::UpdateCombatRangeIndicator() {
    ICombatRangeIndicator* ring = Ring();
    if (ring == nullptr || !ring->IsActive()) return;
    // A current target has already passed the range test, so no search is needed.
    if (_currentTarget != nullptr) {
        ring->SetEnemyInRange(true);
        return;
    }
    const float radiusSqr =
        _currentGun != nullptr ? (_gunRangeOverriden ? _overrideGunRangeSqr : _gunRangeSqr) : _meleeRangeSqr;
    const glm::vec3 position = _characterRef->GetTransform()->GetPosition();
    bool inRange = false;
    if (_c.spawn != nullptr)
        if (auto* resolver = _c.spawn->FindResolver(typeid(Enemies::Enemy)))
            for (Enemies::Enemy* enemy : _spawnedEnemies.Of(resolver->SpawnedEntities())) {
                // Sight is not tested here: an enemy behind a wall but within the radius still
                // marks the ring, although HandleTarget would not pick it.
                if (enemy != nullptr && enemy->IsAlive() &&
                    DistanceSqr(position, enemy->GetTransform()->GetPosition()) <= radiusSqr) {
                    inRange = true;
                    break;
                }
            }
    ring->SetEnemyInRange(inRange);
}

// ---- weapons ----

void CharacterCombatModel::RefreshMeleeWeapon() {
    _meleeWeapon = _c.gathering != nullptr ? dynamic_cast<GatheringTool*>(_c.gathering->GetMainTool()) : nullptr;
    // With no tool the last melee range stays in place; ResolveMeleeHit refuses to strike without
    // one.
    if (_meleeWeapon == nullptr) return;
    const float range = _meleeWeapon->MainSettings().Range();
    _meleeRangeSqr = range * range;
}

// Stores the value without switching the override on. The plain range is for the ring, which
// RefreshGun sets, and the square is for the distance tests.
void CharacterCombatModel::OverrideGunRange(float range) {
    _overrideGunRange = range;
    _overrideGunRangeSqr = range * range;
}

void CharacterCombatModel::RefreshGun() {
    _currentGun = _c.equipment != nullptr ? _c.equipment->GetEquipped<Gun>(EquipmentSlot::Gun) : nullptr;
    _shootingState->SetGun(_currentGun);
    const float gunRange = _currentGun != nullptr ? _currentGun->Range() : 0.0f;
    SetRingRange(_gunRangeOverriden ? _overrideGunRange : gunRange);
    // The gun's own range is kept even during an override, because each range test chooses between
    // the two when it runs.
    _gunRangeSqr = gunRange * gunRange;
}

// Disabling takes the bar and ring down at once; leaving combat follows at the next Update.
// Enabling does not show them again.
void CharacterCombatModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    if (Character* character = _characterRef.Get()) HideCharacterHealthBar(*character, true);
    if (ICombatRangeIndicator* ring = Ring()) ring->Show(false);
}

// ---- hits ----

void CharacterCombatModel::HandleAnimationEvent(CharacterAnimationEventType type) {
    if (type == CharacterAnimationEventType::GunShot) ResolveGunShot();
    else if (type == CharacterAnimationEventType::MeleeHit) ResolveMeleeHit();
}

void CharacterCombatModel::ApplyHits(const Enemies::DamagedTargets& targets, bool isRanged,
                                     bool shouldForceEncounter) {
    for (const auto& [target, damage] : targets) {
        // Compared after the hit, so the kill event is raised only for the blow that ends an
        // enemy's life, not for hits on one already dead.
        const bool wasAlive = target->IsAlive();
        target->ApplyDamage(damage, isRanged, shouldForceEncounter, true);
        PresentHit(*target, damage.Value, damage.IsCrit);
        if (wasAlive && !target->IsAlive() && dynamic_cast<Enemies::Enemy*>(target) != nullptr) _onEnemyKilled.Raise();
    }
}

void CharacterCombatModel::ResolveGunShot() {
    // An animation event can arrive after the state or target has changed, so everything is tested
    // again. The local copy keeps this target through ApplyHits, whatever the events raised there
    // do to the member.
    ICombatTarget* target = _currentTarget;
    Character* character = _characterRef.Get();
    if (target == nullptr || !_currentTargetLife || !target->IsAlive() || _state != CharacterCombatState::Shooting ||
        _shootingState->IsLastShootProcessed() || _currentGun == nullptr || character == nullptr)
        return;
    GunCombat::GetDamagedTargets(*_currentGun, *character, target, _damagedTargets);
    ApplyHits(_damagedTargets, true, true);
    if (auto* visual = dynamic_cast<CharacterVisual*>(character->Visual()))
        if (auto* view = dynamic_cast<GunView*>(visual->GunView())) view->PlayShootEffects(_c.effects);
    if (auto* emitter = dynamic_cast<SoundWaveDetection::SoundWaveSource*>(character->GunSoundSource()))
        emitter->OnSoundPlayed(_currentGun->SoundWaveRange(), LayerBit("Enemy"));
    if (_c.haptic != nullptr) _c.haptic->Play(Vibration::Type::Light);
    if (_currentTargetLife && target->IsAlive()) _shootingState->ContinueShooting();
    else _shootingState->InterruptShooting();
}

void CharacterCombatModel::ResolveMeleeHit() {
    // The target may have stepped away since the swing began, so melee reach is tested when the
    // hit lands. Unlike a gunshot, the blow strikes just the current target and does not force an
    // encounter.
    ICombatTarget* target = _currentTarget;
    Character* character = _characterRef.Get();
    if (target == nullptr || !_currentTargetLife || !target->IsAlive() || !InMelee() ||
        _state != CharacterCombatState::Melee || _meleeWeapon == nullptr || character == nullptr)
        return;
    _damagedTargets.clear();
    _damagedTargets.emplace_back(target, GunCombat::CreateCombatDamage(*_meleeWeapon, character->GetTransform(),
                                                                       target->MainDamageablePart()));
    ApplyHits(_damagedTargets, false, false);
    if (_c.haptic != nullptr) _c.haptic->Play(Vibration::Type::Light);
    if (auto* visual = dynamic_cast<CharacterVisual*>(character->Visual()))
        if (GatheringToolView* view = visual->ToolView()) view->MeleeHitPlayed();
}

void CharacterCombatModel::PresentHit(ICombatTarget& target, float damageValue, bool isCrit) {
    IHealth* health = target.Health();
    UI::IWorldSpaceUIOwner* owner = target.WorldSpaceUIOwner();
    if (health != nullptr && owner != nullptr && _c.views != nullptr)
        _c.views->ShowDamageNumber(*owner, DamageNumberLifetime, damageValue, isCrit);
    // A killing blow shows its damage number above but no flash, effect or health bar.
    if (!target.IsAlive()) return;
    target.Flash();
    if (_c.effects != nullptr)
        if (Engine::Transform* transform = target.Transform()) {
            const auto* object = dynamic_cast<const Engine::Object*>(&target);
            const int owner = object != nullptr ? static_cast<int>(object->GetInstanceId()) : 0;
            _c.effects->Play(VisualEffectInfo(owner, target.DamageReceivedEffect(), transform->GetPosition(), transform,
                                              false));
        }
    if (health == nullptr || owner == nullptr) return;
    if (_c.healthBars != nullptr) {
        if (_c.healthBars->ShowEnemyHealthBar(*owner, HealthBarLifetime, true)) _c.healthBars->BindHealthBar(*owner, *health);
    } else if (_c.views != nullptr) {
        _c.views->ShowHealthBar(*owner, HealthBarLifetime, *health);
    }
}

// ---- regeneration ----

void CharacterCombatModel::TryProcessCharacterHealthRegeneration() {
    Character* character = _characterRef.Get();
    IHealth* health = character != nullptr ? character->GetHealth() : nullptr;
    if (health == nullptr || health->Current() >= health->Max() || health->Current() <= 0.0f ||
        Now() < _healthRegenerationTime)
        return;
    const float fraction = _c.combat != nullptr ? _c.combat->CharacterHealthPercentRegenerationPerTick() : 0.1f;
    // The step is capped at what is missing: with 95 of 100 and a fraction of 0.1 it heals 5, not
    // 10.
    const float amount = std::min(health->Max() * fraction, health->Max() - health->Current());
    // Healing goes through ApplyDamage as a negative amount.
    if (amount > 0.0f) character->ApplyDamage(-amount);
    // The last step's heal hid a full bar: shown again, it stands for its lifetime.
    ShowCharacterHealthBar(*character);
    // The next step waits for the cooldown; a hit in between sets the time again in
    // OnHealthChanged.
    _healthRegenerationTime = Now() + HealthRegenCooldown;
}

void CharacterCombatModel::ShowCharacterHealthBar(Character& character) {
    UI::IWorldSpaceUIOwner* owner = character.WorldSpaceUIOwner();
    IHealth* health = character.GetHealth();
    if (_c.worldSpaceUI == nullptr || owner == nullptr || health == nullptr) return;
    CharacterHealthProgressBarView* bar = nullptr;
    // A bar already shown keeps its view model; only its lifetime starts again.
    if (_c.worldSpaceUI->Show(*owner, HealthBarLifetime, true, bar) && bar != nullptr)
        bar->Init(std::make_shared<HealthProgressBarViewModel>(*health));
}

void CharacterCombatModel::HideCharacterHealthBar(Character& character, bool instantly) {
    auto* owner = dynamic_cast<UI::WorldSpaceUIOwner*>(character.WorldSpaceUIOwner());
    if (_c.worldSpaceUI == nullptr || owner == nullptr) return;
    if (auto* bar = owner->GetView<CharacterHealthProgressBarView>()) _c.worldSpaceUI->HideEntity(*bar, instantly);
}

// Each loss restarts the wait before healing. Other changes hide the bar once health is full.
void CharacterCombatModel::OnHealthChanged(float delta) {
    if (delta < 0.0f) {
        _healthRegenerationTime = Now() + HealthRegenDelay;
        return;
    }
    Character* character = _characterRef.Get();
    IHealth* health = character != nullptr ? character->GetHealth() : nullptr;
    if (health != nullptr && health->Current() >= health->Max()) HideCharacterHealthBar(*character, false);
}

}  // namespace Tundralis::Gameplay
