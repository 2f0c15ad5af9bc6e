#pragma once

#include <vector>

#include "app/StateModelTopic.h"

namespace Tundralis::Gameplay {
class Building;
class BuildingModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Host {

// "building": each time the player goes into or out of one of the scene
// context's buildings: `building: Workshop inside`, `building: Workshop outside`.
class BuildingTopic : public StateModelTopic<Gameplay::BuildingModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::BuildingModel& model, GameStateBase& state) override;
    void Unlisten() override;

    struct Watched {
        Engine::Ref<Gameplay::Building> building;
        bool inside = false;
    };

    std::vector<Watched> _buildings;
};

}  // namespace Tundralis::Host
