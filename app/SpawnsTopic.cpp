/*
 * Prints a line when an entity spawns on a point, is about to be released and has been released.
 * Listen ties each event to its own handler, and each handler checks `alive` before it uses the
 * topic to print.
 */
#include "app/SpawnsTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Host {

// Instantiated here, where the full model type is included.
template class StateModelTopic<EntitiesSpawnSystem::EntitiesSpawnModel>;

namespace {

std::string NameOf(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    // An entity without an object is still reported, under the name "?".
    Engine::GameObject* object = entity.transform().GetGameObject();
    return object != nullptr ? object->GetName() : std::string("?");
}

}  // namespace

void SpawnsTopic::Listen(EntitiesSpawnSystem::EntitiesSpawnModel& spawns, GameStateBase&) {
    using EntitiesSpawnSystem::EntitySpawnPoint;
    using EntitiesSpawnSystem::ISpawnableEntity;
    // The frame number tells apart spawns of equally named entities on one point.
    Keep(Engine::Subscription(spawns.EntityOnPointSpawned, [this, alive = Alive()](ISpawnableEntity& entity,
                                                                                  EntitySpawnPoint& point,
                                                                                  const EntitiesSpawnSystem::SpawnParams&) {
        if (alive)
            Print(NameOf(entity) + " on " + point.GetGameObject()->GetName() + " frame " +
                  std::to_string(Engine::Time::FrameCount()));
    }));
    // "died" comes from the event before the release and is printed for any release, whatever
    // caused it.
    Keep(Engine::Subscription(spawns.BeforeReleased, [this, alive = Alive()](ISpawnableEntity& entity) {
        if (alive) Print(NameOf(entity) + " died");
    }));
    Keep(Engine::Subscription(spawns.EntityReleased, [this, alive = Alive()](ISpawnableEntity& entity) {
        if (alive) Print(NameOf(entity) + " released");
    }));
}

}  // namespace Tundralis::Host
