/*
 * Keeps a record of each placed enemy and prints a line when its aggro changes or it dies. The
 * spawn event fills the record with the names, the starting position and the two subscriptions,
 * and those handlers find it again by the enemy's address. The release event erases the record and
 * its subscriptions with it.
 */
#include "app/EnemiesTopic.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>

#include "app/StateModelTopicFind.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/spawn/ISpawnableEntity.h"

namespace Tundralis::Host {

namespace {

// Rounds to two decimals in double: 2.346 becomes 234.6, then 235, then 2.35. Adding 0.0 turns a
// negative zero into a plain one, which would otherwise print as "-0.00".
double Hundredths(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; }

}  // namespace

void EnemiesTopic::PrintAt(const Watched& watched, const char* what) {
    const Gameplay::Enemies::Enemy* enemy = watched.enemy.Get();
    if (enemy == nullptr) return;
    // Names that make the line longer than 159 characters are cut at the end.
    char text[160];
    std::snprintf(text, sizeof text, "%s %s %.2f m from %s", watched.line.c_str(), what,
                  Hundredths(glm::distance(enemy->GetTransform()->GetPosition(), watched.origin)),
                  watched.point.c_str());
    Print(text);
}

void EnemiesTopic::Listen(EntitiesSpawnSystem::EntitiesSpawnModel& spawns, GameStateBase&) {
    using EntitiesSpawnSystem::EntitySpawnPoint;
    using EntitiesSpawnSystem::ISpawnableEntity;
    using Gameplay::Enemies::Enemy;
    Keep(Engine::Subscription(spawns.EntityOnPointSpawned, [this, alive = Alive()](ISpawnableEntity& entity,
                                                                                  EntitySpawnPoint& point,
                                                                                  const EntitiesSpawnSystem::SpawnParams&) {
        if (!alive) return;
        Engine::GameObject* object = entity.transform().GetGameObject();
        // Once a placing, not a frame.
        Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
        // Spawned entities without an Enemy component get no record.
        if (enemy == nullptr) return;
        // An enemy placed again without a release in between reuses its record, and every field
        // below is overwritten for the new placing.
        Watched& watched = _watched[enemy];
        watched.enemy = Engine::Ref<Enemy>(enemy);
        watched.line = object->GetName();
        watched.point = point.GetGameObject()->GetName();
        // Copied at the placing, so the distance is measured from where the point stood then, even
        // if it moves later.
        watched.origin = point.GetTransform()->GetPosition();
        // The handler captures the address and looks the record up at each event; if it has been
        // erased, nothing is printed.
        watched.aggro = Engine::Subscription(enemy->Events().OnAggroChanged, [this, enemy](Enemy&, bool aggro) {
            auto found = _watched.find(enemy);
            if (found != _watched.end()) PrintAt(found->second, aggro ? "aggro" : "calm");
        });
        watched.died = Engine::Subscription(enemy->Events().Died, [this, enemy](Enemy&) {
            auto found = _watched.find(enemy);
            if (found != _watched.end()) PrintAt(found->second, "died");
        });
    }));
    Keep(Engine::Subscription(spawns.EntityReleased, [this, alive = Alive()](ISpawnableEntity& entity) {
        if (!alive) return;
        Engine::GameObject* object = entity.transform().GetGameObject();
        if (Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr) _watched.erase(enemy);
    }));
}

// The lookup over the spawn model is instantiated with the spawns topic.

}  // namespace Tundralis::Host
