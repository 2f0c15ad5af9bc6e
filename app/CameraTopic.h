#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis::Gameplay {
class GameplayCameraModel;
}

namespace Tundralis::Host {

// "camera": each focus of the gameplay camera: its start, its reached target and its end.
class CameraTopic : public StateModelTopic<Gameplay::GameplayCameraModel> {
private:
    void Listen(Gameplay::GameplayCameraModel& camera, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
