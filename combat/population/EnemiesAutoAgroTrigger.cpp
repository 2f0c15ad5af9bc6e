/*
 * Raises the aggro and focus ranges of selected enemies and later puts the old values back.
 * OnTriggerEnter picks the enemies through the spawn and combat models and hands each one to
 * OnTargetGained, which saves its ranges and writes the multiplied ones. The saved ranges double
 * as the list of enemies boosted right now: Restore removes an entry, and once none is left Forget
 * makes the trigger idle. The target subscriptions outlive that, so a watched enemy that gains a
 * target again is boosted again without a new entry into the volume.
 */
#include "combat/population/EnemiesAutoAgroTrigger.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/SpawnTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::EntitiesSpawnModel;
using EntitiesSpawnSystem::ISpawnableEntity;

void EnemiesAutoAgroTrigger::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_collider", _collider);
    _rangeIncrease = fields.Float("_rangeIncrease", _rangeIncrease);
    std::vector<std::string> ids = fields.Strings("_spawnPointsIds");
    Setup(_rangeIncrease, std::move(ids));
}

void EnemiesAutoAgroTrigger::Setup(float rangeIncrease, std::vector<std::string> spawnPointIds) {
    _rangeIncrease = rangeIncrease;
    _spawnPointsIds.clear();
    // Ids are kept in canonical form because OnTriggerEnter compares them with the spawn model's
    // point ids as plain strings.
    for (const std::string& id : spawnPointIds) _spawnPointsIds.push_back(EntitiesSpawnSystem::CanonicalGuidText(id));
}

void EnemiesAutoAgroTrigger::Awake() {
    if (!_collider) _collider = GetGameObject()->GetComponent<Engine::Collider>();
    if (Engine::Collider* collider = _collider.Get()) collider->SetIsTrigger(true);
}

void EnemiesAutoAgroTrigger::OnDisable() { _character = nullptr; }

void EnemiesAutoAgroTrigger::OnDestroy() {
    ModelsAccessibleComponent::OnDestroy();
    _watched.clear();
    _characterDied.Reset();
    _released.Reset();
}

void EnemiesAutoAgroTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (_triggered) return;
    auto* character = other.GetGameObject()->GetComponentInParent<Character>(true);
    if (character == nullptr) return;
    _character = character;
    auto* spawn = GetModel<EntitiesSpawnModel>();
    auto* combat = GetModel<EnemiesCombatModel>();
    const auto* pointsOfEnemies = spawn != nullptr ? spawn->GetEntityPerPointIdForType(typeid(Enemy)) : nullptr;
    // Subscribed once and kept while idle, since a watched enemy can be boosted at that time too
    // and must still be restored on release.
    if (spawn != nullptr && !_released.IsActive())
        _released = Engine::Subscription(spawn->EntityReleased, [this](ISpawnableEntity& e) { OnEnemyReleased(e); });
    if (pointsOfEnemies != nullptr)
        for (const auto& [entity, pointId] : *pointsOfEnemies) {
            if (std::find(_spawnPointsIds.begin(), _spawnPointsIds.end(), pointId) == _spawnPointsIds.end()) continue;
            auto* enemy = dynamic_cast<Enemy*>(const_cast<ISpawnableEntity*>(entity));
            if (enemy == nullptr || _initialAgroRanges.contains(enemy)) continue;
            if (combat != nullptr && combat->IsFollower(*enemy)) continue;
            Watched& watched = _watched[enemy];
            watched.gained =
                Engine::Subscription(enemy->Events().OnTargetGained, [this](Enemy& e) { OnTargetGained(e); });
            watched.lost = Engine::Subscription(enemy->Events().OnTargetLost, [this](Enemy& e) { OnTargetLost(e); });
            OnTargetGained(*enemy);
        }
    // If no enemy was boosted the trigger stays unarmed, so the next entry searches again; once
    // armed, further entries are ignored until Forget.
    _triggered = !_initialAgroRanges.empty();
    if (_triggered) _characterDied = Engine::Subscription(character->Died, [this] { OnCharacterDied(); });
    else _character = nullptr;
}

void EnemiesAutoAgroTrigger::OnTargetGained(Enemy& enemy) {
    EnemySettings* config = enemy.Config();
    // An enemy already boosted is left alone, or its raised range would be saved as the original.
    // With a range of 10 and a factor of 2 the first call saves 10 and sets 20; a second would
    // save 20 and set 40.
    if (config == nullptr || _initialAgroRanges.contains(&enemy)) return;
    const float aggro = config->Aggro().range;
    const float focus = config->Aggro().EnemyFocusRange;
    _initialAgroRanges.emplace(&enemy, std::make_pair(aggro, focus));
    config->OverrideBasicRange(aggro * _rangeIncrease);
    config->OverrideFocusRange(focus * _rangeIncrease);
    enemy.ApplyConfigInstance();
}

void EnemiesAutoAgroTrigger::Restore(Enemy& enemy) {
    auto stored = _initialAgroRanges.find(&enemy);
    if (stored == _initialAgroRanges.end()) return;
    if (EnemySettings* config = enemy.Config()) {
        config->OverrideBasicRange(stored->second.first);
        config->OverrideFocusRange(stored->second.second);
        enemy.ApplyConfigInstance();
    }
    // Erased last because the old values are read through this iterator. The record also goes when
    // the enemy has no config any more, so it cannot keep the trigger armed.
    _initialAgroRanges.erase(stored);
}

void EnemiesAutoAgroTrigger::OnTargetLost(Enemy& enemy) {
    // Restored also while idle: an enemy boosted again after the trigger went idle does not keep its ranges.
    Restore(enemy);
    // The ambush ends with the last boosted enemy; while others are still boosted it stays armed.
    if (_triggered && _initialAgroRanges.empty()) Forget();
}

void EnemiesAutoAgroTrigger::OnCharacterDied() {
    if (!_triggered) return;
    _characterDied.Reset();
    // The target subscriptions go first, so that an event raised while the ranges are put back
    // cannot boost an enemy again.
    for (auto& [enemy, watched] : _watched) {
        watched.gained.Reset();
        watched.lost.Reset();
    }
    // Restore erases from the map, so the keys are copied before the loop.
    std::vector<const Enemy*> boosted;
    for (const auto& entry : _initialAgroRanges) boosted.push_back(entry.first);
    for (const Enemy* enemy : boosted) Restore(*const_cast<Enemy*>(enemy));
    _watched.clear();
    _initialAgroRanges.clear();
    Forget();
}

void EnemiesAutoAgroTrigger::OnEnemyReleased(ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    // Back in its pool: its next spawn owes the trigger nothing.
    Restore(*enemy);
    // Dropping the entry ends both target subscriptions; the enemy is watched again only if a
    // later entry into the volume selects it.
    _watched.erase(enemy);
    if (_triggered && _initialAgroRanges.empty()) Forget();
}

void EnemiesAutoAgroTrigger::Forget() {
    _character = nullptr;
    _triggered = false;
    _characterDied.Reset();
}

}  // namespace Tundralis::Gameplay::Enemies
