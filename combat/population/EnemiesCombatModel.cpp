/*
 * Connects enemy events to the avatar, the effects, the haptics and the world-space UI, and tracks
 * which enemies follow or seek the player. Each spawned enemy gets an entry in _watched that owns
 * its event subscriptions, so erasing the entry on release detaches the enemy completely. Aggro
 * and focus events maintain the follower and seeker sets, which the gunshot handler and outside
 * callers read. Collaborators are optional: a missing one switches off only the part that needs
 * it.
 */
#include "combat/population/EnemiesCombatModel.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/SoundWavesDetectorModel.h"
#include "combat/player/HealthProgressBarView.h"
#include "combat/player/HealthProgressBarViewModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/IPerkStats.h"
#include "player/character/Character.h"
#include "player/destructibles/DestructibleVfx.h"
#include "sdk/device/HapticModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/EnemiesRemoteSettings.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::ISpawnableEntity;
using SoundWaveDetection::SoundWaveSource;
using SoundWaveDetection::SoundWaveSourceType;

EnemiesCombatModel::EnemiesCombatModel(const Collaborators& collaborators)
    : _c(collaborators), _character(collaborators.character) {
    if (EntitiesSpawnSystem::EntitiesSpawnModel* spawn = _c.spawnModel) {
        // Enemies that spawned before this model existed are taken in first, from a copy of the
        // list, and only then is the spawn event followed.
        if (const auto* live = spawn->GetEntitiesByType(typeid(Enemy)))
            for (ISpawnableEntity* entity : std::vector<ISpawnableEntity*>(*live)) OnEnemySpawned(*entity);
        _spawned = Engine::Subscription(spawn->EntitySpawned, [this](ISpawnableEntity& e) { OnEnemySpawned(e); });
        _released = Engine::Subscription(spawn->EntityReleased, [this](ISpawnableEntity& e) { OnEnemyReleased(e); });
    }
    const SoundWaveDetection::SoundWavesDetectorModel::Sources* guns = nullptr;
    // Only a single gun source counts; with none or several, gunshots force nothing.
    if (_c.soundWaves != nullptr && _c.soundWaves->TryGetSourcesBytType(SoundWaveSourceType::Gun, guns) &&
        guns->size() == 1) {
        // Kept so that ListensToGunshots can tell whether the source is still alive.
        _gunSoundSource = guns->front();
        _gunshots = Engine::Subscription(guns->front()->OnWaveHitAll,
                                         [this](std::span<Engine::Collider* const> hit) { OnGunshotSoundWave(hit); });
    }
}

// Dispose may already have been called by then; its flag makes the second call do nothing.
EnemiesCombatModel::~EnemiesCombatModel() { Dispose(); }

void EnemiesCombatModel::OnEnemySpawned(ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    // Release erases the entry, so a pooled enemy that spawns again starts with a new one whose
    // dead flag is false.
    Watched& watched = _watched[enemy];
    watched.enemy = enemy;
    EnemyEventController& events = enemy->Events();
    watched.died = Engine::Subscription(events.Died, [this](Enemy& e) { OnEnemyDied(e); });
    watched.damageCharacter = Engine::Subscription(events.DamageCharacter, [this](Enemy& e) { DoDamageToCharacter(e); });
    watched.attackStarted =
        Engine::Subscription(events.AttackStarted, [this](Enemy& e, int index) { OnAttackStarted(e, index); });
    watched.aggroChanged =
        Engine::Subscription(events.OnAggroChanged, [this](Enemy& e, bool aggro) { AdjustFollowersAmount(e, aggro); });
    watched.focusChanged =
        Engine::Subscription(events.OnFocusChanged, [this](Enemy& e, bool focus) { AdjustSeekersAmount(e, focus); });
}

void EnemiesCombatModel::OnEnemyReleased(ISpawnableEntity& entity) {
    if (auto* enemy = dynamic_cast<Enemy*>(&entity)) DisposeEnemy(*enemy);
}

// Without perks the resistance is 0. For a Dps of 10, a resistance of 0.25 gives 7.5 and one of
// 1.2 gives 0, while a negative one still gives 10, so resistance can neither heal the avatar nor
// raise the damage.
float EnemiesCombatModel::GetFinalDamage(const Enemy& enemy) const {
    const float resistance =
        _c.perks != nullptr ? _c.perks->GetStatValue(PerkStatType::DamageResistance) : 0.0f;
    return enemy.Dps * std::clamp(1.0f - resistance, 0.0f, 1.0f);
}

void EnemiesCombatModel::DoDamageToCharacter(Enemy& enemy) {
    Character* character = _character.Get();
    // With the avatar gone or dead the whole swing is dropped, effect included.
    if (character == nullptr || !character->IsAlive()) return;
    Engine::Transform* avatar = character->GetTransform();
    const glm::vec3 position = avatar->GetPosition();
    if (enemy.CanDoDamageTarget()) {
        character->ApplyDamage(GetFinalDamage(enemy));
        character->Flash();
        // Comes after ApplyDamage, so a bar created here is built on the health that is left.
        UpdateTargetHealthBar(*character);
        if (_c.haptics != nullptr) _c.haptics->Play(Vibration::Type::Light);
    }
    // Also a swing that did no harm shows.
    if (_c.visualEffects != nullptr)
        _c.visualEffects->Play(VisualEffectInfo(DestructibleVfx::OwnerIdOf(*character->GetGameObject()),
                                                enemy.DamageDealtEffect(), position, avatar, false));
}

// Does nothing unless the UI model, the avatar's UI owner and its health are all there.
void EnemiesCombatModel::UpdateTargetHealthBar(Character& character) {
    UI::IWorldSpaceUIOwner* owner = character.WorldSpaceUIOwner();
    IHealth* health = character.GetHealth();
    if (_c.worldSpaceUI == nullptr || owner == nullptr || health == nullptr) return;
    CharacterHealthProgressBarView* bar = nullptr;
    // A bar already shown keeps its view model and only shows on.
    if (_c.worldSpaceUI->Show(*owner, true, bar) && bar != nullptr)
        bar->Init(std::make_shared<HealthProgressBarViewModel>(*health));
}

void EnemiesCombatModel::OnAttackStarted(Enemy& enemy, int attemptIndex) {
    const auto& effects = enemy.AttackAttemptEffects();
    // The index comes from the event and may lie outside the authored list: with three effects 0
    // to 2 play, while -1 and 3 play nothing. The negative test has to precede the cast to an
    // unsigned type.
    if (attemptIndex < 0 || attemptIndex >= static_cast<int>(effects.size())) return;
    const VisualEffectType effect = effects[static_cast<std::size_t>(attemptIndex)];
    if (effect == VisualEffectType::None || _c.visualEffects == nullptr) return;
    _c.visualEffects->Play(VisualEffectInfo(DestructibleVfx::OwnerIdOf(*enemy.GetGameObject()), effect,
                                            enemy.GetTransform()->GetPosition(), enemy.GetTransform(), false));
}

// A set keeps a repeated aggro event from counting an enemy twice. The count is raised after each
// call, even when it did not change.
void EnemiesCombatModel::AdjustFollowersAmount(Enemy& enemy, bool aggro) {
    if (aggro) _followers.insert(&enemy);
    else _followers.erase(&enemy);
    FollowersAmountAdjusted.Raise(static_cast<int>(_followers.size()));
}

void EnemiesCombatModel::AdjustSeekersAmount(Enemy& enemy, bool focus) {
    if (focus) _seekers.insert(&enemy);
    else _seekers.erase(&enemy);
    // Tells whether any seeker is left, not whether that changed: when one of two seekers loses
    // focus, listeners get true again.
    OnSeekersStateChanged.Raise(!_seekers.empty());
}

void EnemiesCombatModel::OnEnemyDied(Enemy& enemy) {
    // Once a life. The subscription stays until the release: dropping it here,
    // inside the enemy's own Died raise, would copy that event's listeners.
    if (auto watched = _watched.find(&enemy); watched != _watched.end()) {
        if (watched->second.dead) return;
        watched->second.dead = true;
    }
    // Removed before EnemyDied is raised, so listeners no longer find the dead enemy among the
    // followers. Its seeker entry stays until it loses focus or is released.
    _followers.erase(&enemy);
    if (auto* owner = dynamic_cast<UI::WorldSpaceUIOwner*>(enemy.WorldSpaceUIOwner()); owner != nullptr &&
                                                                                         _c.worldSpaceUI != nullptr)
        if (auto* bar = owner->GetView<EnemyHealthProgressBarView>()) _c.worldSpaceUI->HideEntity(*bar, true);
    EnemyDied.Raise(enemy);
    if (enemy.DeathEffect() != VisualEffectType::None && _c.visualEffects != nullptr)
        _c.visualEffects->Play(VisualEffectInfo(DestructibleVfx::OwnerIdOf(*enemy.GetGameObject()), enemy.DeathEffect(),
                                                enemy.GetTransform()->GetPosition(), nullptr, false));
}

int EnemiesCombatModel::GunshotMaxEnemies() const {
    // The default of 4 applies when there are no settings, no remote settings, or no enemy section
    // in them.
    if (_c.settings == nullptr || !_c.settings->HasRemote()) return DefaultGunSoundWaveMaxEnemies;
    const EnemiesRemoteSettings* remote = _c.settings->Remote().Enemies();
    return remote != nullptr ? remote->GunSoundWaveMaxEnemiesAgroedCount() : DefaultGunSoundWaveMaxEnemies;
}

// The order of the colliders decides who reacts. With a limit of 4 and six enemies of which the
// first two are followers, those two use up two places, the next two are forced into an encounter
// and the last two are not reached.
void EnemiesCombatModel::OnGunshotSoundWave(std::span<Engine::Collider* const> colliders) {
    const int max = GunshotMaxEnemies();
    int considered = 0;
    for (Engine::Collider* collider : colliders) {
        if (considered >= max) break;
        Enemy* enemy = collider != nullptr ? collider->GetGameObject()->GetComponent<Enemy>() : nullptr;
        // Colliders without an enemy on their own object use up no place.
        if (enemy == nullptr) continue;
        ++considered;
        // A follower takes its place among the first but needs no push.
        if (!_followers.contains(enemy)) enemy->ForceEncounter();
    }
}

// The subscriptions go first, so the pooled enemy cannot call back in. The seeker set is changed
// through AdjustSeekersAmount, so its listeners hear of the release; the follower set is changed
// without an event.
void EnemiesCombatModel::DisposeEnemy(Enemy& enemy) {
    _watched.erase(&enemy);
    _followers.erase(&enemy);
    AdjustSeekersAmount(enemy, false);
}

void EnemiesCombatModel::Dispose() {
    if (_disposed) return;
    // Set before the cleanup, so a nested call returns at once.
    _disposed = true;
    // Disposal raises no seeker events.
    OnSeekersStateChanged.Clear();
    // The watched ones are the live ones; an enemy destroyed with its pool is not touched.
    _watched.clear();
    _followers.clear();
    _seekers.clear();
    _spawned.Reset();
    _released.Reset();
    _gunshots.Reset();
    _gunSoundSource = nullptr;
}

}  // namespace Tundralis::Gameplay::Enemies
