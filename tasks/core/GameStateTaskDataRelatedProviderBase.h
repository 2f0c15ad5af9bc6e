#pragma once

#include "tasks/core/IGameStateTaskDataRelatedProvider.h"

namespace Tundralis::Gameplay::Tasks {

// Keeps the task a provider serves.
class GameStateTaskDataRelatedProviderBase : public IGameStateTaskDataRelatedProvider {
public:
    void SetTask(Task* task) final { _taskTocheck = task; }

protected:
    Task* _taskTocheck = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
