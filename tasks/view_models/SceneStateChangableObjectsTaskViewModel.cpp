/*
 * Looks up the scene object that the task names by id and keeps its data as the provider for the
 * requirements, then computes the first progress. An empty id, or one without a registered owner,
 * leaves the provider as it was.
 */
#include "tasks/view_models/SceneStateChangableObjectsTaskViewModel.h"

#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"

namespace Tundralis::UI::Tasks {

SceneStateChangableObjectsTaskViewModel::SceneStateChangableObjectsTaskViewModel(
    Gameplay::Tasks::SceneStateChangeableObjectsTask& task, IModelsHolder& models)
    : UpgradableObjectTypeTaskViewModel(task, models) {
    // Setup goes before the progress, so the first value is computed after the provider is chosen.
    BaseSetup(task, models);
    TryUpdateProgress();
}

void SceneStateChangableObjectsTaskViewModel::BaseSetup(Gameplay::Tasks::SceneStateChangeableObjectsTask&,
                                                        IModelsHolder&) {
    ISceneStateChangableObject* owner = nullptr;
    if (_taskSettings.ObjectId().empty() ||
        !SceneObjectsRegistry::TryGetGuidOwner<ISceneStateChangableObject>(_taskSettings.ObjectId(), owner))
        return;
    // The lookup answers with one interface and the data comes from another, so an owner that
    // lacks the second sets no provider.
    if (auto* object = dynamic_cast<IStateChangeableObject*>(owner)) _upgradableRequirementsDataProvider = object->ObjectData();
}

}  // namespace Tundralis::UI::Tasks
