#pragma once

#include "platform/core/Event.h"
#include "tasks/kinds/KillEnemiesTask.h"
#include "tasks/kinds/KillEnemiesTaskSettings.h"
#include "tasks/view_models/TaskViewModel.h"

namespace Tundralis {
class IEntitiesSpawnTracking;
}

namespace Tundralis::UI::Tasks {

// Kill the enemies of some spawn points: killed/points on the bar, a full bar
// when no point matches; refreshed on every enemy death the spawn model reports.
class KillEnemiesTaskViewModel final
    : public TaskViewModel<Gameplay::Tasks::KillEnemiesTask, Gameplay::Tasks::KillEnemiesTaskSettings> {
public:
    KillEnemiesTaskViewModel(Gameplay::Tasks::KillEnemiesTask& task, IModelsHolder& models);

    bool HasRequirements() const override { return false; }
    void Dispose() override;

protected:
    void UpdateProgress() override;

private:
    IEntitiesSpawnTracking* _spawnModel = nullptr;
    Engine::Subscription _beforeReleased;
};

}  // namespace Tundralis::UI::Tasks
