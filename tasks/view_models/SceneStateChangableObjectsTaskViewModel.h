/*
 * Fits the upgradable-object view model to tasks over state-changeable scene objects. The
 * constructor runs the setup override, which picks the data source, and then the first progress.
 */
#pragma once

#include "tasks/kinds/SceneStateChangeableObjectsTask.h"
#include "tasks/kinds/SceneStateChangeableObjectsTaskSettings.h"
#include "tasks/view_models/UpgradableObjectTypeTaskViewModel.h"

namespace Tundralis::UI::Tasks {

// A state-changeable object's items: the bar counts the items it holds in full.
class SceneStateChangableObjectsTaskViewModel final
    : public UpgradableObjectTypeTaskViewModel<Gameplay::Tasks::SceneStateChangeableObjectsTask,
                                               Gameplay::Tasks::SceneStateChangeableObjectsTaskSettings> {
public:
    SceneStateChangableObjectsTaskViewModel(Gameplay::Tasks::SceneStateChangeableObjectsTask& task,
                                            IModelsHolder& models);

protected:
    // Answers yes without looking at the task or its settings.
    bool ShouldShowProgressBar() const override { return true; }
    // The constructor body calls this override directly; a call from a base constructor would not
    // reach it.
    void BaseSetup(Gameplay::Tasks::SceneStateChangeableObjectsTask& task, IModelsHolder& models) override;
};

}  // namespace Tundralis::UI::Tasks
