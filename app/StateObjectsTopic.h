#pragma once

#include <vector>

#include "app/StateModelTopic.h"

namespace Tundralis {
class StateChangeableObject;
}
namespace Tundralis::Gameplay {
class SceneStateChangableObjectsModel;
}

namespace Tundralis::Host {

// "state objects": the scene's state-changeable objects of the current
// gameplay state, each with its state when the state's models are up, then
// each state it moves to (the last one marked).
class StateObjectsTopic : public StateModelTopic<Gameplay::SceneStateChangableObjectsModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::SceneStateChangableObjectsModel& objects, GameStateBase& state) override;
    void Unlisten() override;
    bool IsReady(const Gameplay::SceneStateChangableObjectsModel& objects) const override;
    void PrintState(const StateChangeableObject& object);

    struct Watched {
        Engine::Ref<StateChangeableObject> object;
        int shown = 0;
    };

    std::vector<Watched> _objects;
};

}  // namespace Tundralis::Host
