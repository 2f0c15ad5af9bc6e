#pragma once

#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "app/StateModelTopic.h"

namespace Tundralis::EntitiesSpawnSystem {
class EntitiesSpawnModel;
}

namespace Tundralis::Gameplay::Enemies {
class Enemy;
}

namespace Tundralis::Host {

// "enemies": each placed enemy gaining or losing aggro on the avatar, and its
// death, with how far it then stands from the point it was placed on.
class EnemiesTopic : public StateModelTopic<EntitiesSpawnSystem::EntitiesSpawnModel> {
private:
    struct Watched {
        Engine::Ref<Gameplay::Enemies::Enemy> enemy;
        std::string line;  // "<enemy> ... from <point>" is printed around the event
        std::string point;
        glm::vec3 origin{0.0f};
        Engine::Subscription aggro;
        Engine::Subscription died;
    };

    void Listen(EntitiesSpawnSystem::EntitiesSpawnModel& spawns, GameStateBase& state) override;
    void Unlisten() override { _watched.clear(); }
    void PrintAt(const Watched& watched, const char* what);

    std::unordered_map<const Gameplay::Enemies::Enemy*, Watched> _watched;
};

}  // namespace Tundralis::Host
