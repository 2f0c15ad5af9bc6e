/*
 * Shows kill progress by reading the task's totals again rather than counting deaths itself. The
 * constructor asks for a first update, then subscribes to the spawn model's release event if that
 * model exists.
 */
#include "tasks/view_models/KillEnemiesTaskViewModel.h"

#include "tasks/IEntitiesSpawnTracking.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::UI::Tasks {

KillEnemiesTaskViewModel::KillEnemiesTaskViewModel(Gameplay::Tasks::KillEnemiesTask& task, IModelsHolder& models)
    : TaskViewModel(task, models) {
    _spawnModel = Gameplay::Tasks::ModelsHolderExtensions::Find<IEntitiesSpawnTracking>(&models);
    TryUpdateProgress();
    // Any death may be one of ours: the count is read again from the spawn model.
    if (_spawnModel != nullptr)
        _beforeReleased = Engine::Subscription(_spawnModel->BeforeReleasedEvent(),
                                               [this](EntitiesSpawnSystem::ISpawnableEntity&) { UpdateProgress(); });
}

void KillEnemiesTaskViewModel::UpdateProgress() {
    const auto [killed, total] = _task.GetProgress();
    // A total of 0 would divide by zero, so it reads as full; 3 of 4 kills gives 0.75.
    _progress.SetValue(total == 0 ? 1.0f : static_cast<float>(killed) / static_cast<float>(total));
    _progressText.SetValue(Ratio(killed, total));
}

void KillEnemiesTaskViewModel::Dispose() {
    TaskViewModel::Dispose();
    // The callback captures this, so it must not outlive the view model.
    _beforeReleased.Reset();
}

}  // namespace Tundralis::UI::Tasks
