#pragma once

#include <string>

#include "app/StateModelTopic.h"
#include "app/TaskViewReporter.h"

namespace Tundralis {
class GameplaySessionModel;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis::Host {

// "tasks": the current story task once a gameplay session is up, and every
// change of it; the task panel's view model and its rows.
class TasksTopic : public StateModelTopic<GameplaySessionModel> {
public:
    // "#1 <guid> (<what it asks>)", or "none".
    static std::string Describe(const Gameplay::Tasks::Task* task);

    void Frame() override;

private:
    void Listen(GameplaySessionModel& session, GameStateBase& state) override;
    void Unlisten() override;

    TaskViewReporter _taskView{[this](std::string_view text) { Print(text); }};
};

}  // namespace Tundralis::Host
