#pragma once

#include <string>

#include "app/StateModelTopic.h"

namespace Tundralis {
class GameplaySessionModel;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis::Host {

// "tasks": the current story task once a gameplay session is up, and every
// change of it.
class TasksTopic : public StateModelTopic<GameplaySessionModel> {
public:
    // "#1 <guid> (<what it asks>)", or "none".
    static std::string Describe(const Gameplay::Tasks::Task* task);

private:
    void Listen(GameplaySessionModel& session, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
