#include "tasks/RegisterTasksTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "tasks/core/AdditionalTaskCompletionSource.h"
#include "tasks/core/ExpeditionSegmentCompletedTaskCompletionSource.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSettings.h"
#include "tasks/core/TasksSettingsSequence.h"
#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "tasks/kinds/ApproachPointOfInterestTask.h"
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/CraftItemTask.h"
#include "tasks/kinds/CraftItemTaskSettings.h"
#include "tasks/kinds/CollectItemsTaskSettings.h"
#include "tasks/kinds/DestroyObjectTask.h"
#include "tasks/kinds/DestroyObjectTaskSettings.h"
#include "tasks/kinds/DestructibleObjectGroupTask.h"
#include "tasks/kinds/DestructibleObjectGroupTaskSettings.h"
#include "tasks/kinds/KillEnemiesTask.h"
#include "tasks/kinds/KillEnemiesTaskSettings.h"
#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/ListenToRadioTaskSettings.h"
#include "tasks/kinds/ReachCombatStatTask.h"
#include "tasks/kinds/ReachCombatStatTaskSettings.h"
#include "tasks/kinds/ReachCraftableLevelTask.h"
#include "tasks/kinds/ReachCraftableLevelTaskSettings.h"
#include "tasks/kinds/ReachGlobalStatTask.h"
#include "tasks/kinds/ReachGlobalStatTaskSettings.h"
#include "tasks/kinds/SceneStateChangeableObjectsTask.h"
#include "tasks/kinds/SceneStateChangeableObjectsTaskSettings.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tasks/kinds/UnfinishableTaskSettings.h"
#include "tasks/kinds/UpgradeGatheringToolTask.h"
#include "tasks/kinds/UpgradeGatheringToolTaskSettings.h"
#include "tasks/kinds/UpgradeObjectTask.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "tasks/kinds/UpgradeProgressableTask.h"
#include "tasks/kinds/UpgradeProgressableTaskSettings.h"
#include "tasks/requirements/ResourceOpeningTasksSettings.h"
#include "tasks/view_models/TaskItemRequirementView.h"

namespace Tundralis::Gameplay::Tasks {

void RegisterTasksTypes(Engine::TypeRegistry& types) {
    // Abstract: named so catalogue entries may declare any task asset by its base.
    types.Register<TaskSettings>("Tundralis.Gameplay.Tasks.TaskSettings");
    types.Register<TasksSettings>("Tundralis.Gameplay.Tasks.TasksSettings");
    types.Register<TasksSettingsSequence>("Tundralis.Gameplay.Tasks.TasksSettingsSequence");
    types.Register<ExpeditionSegmentCompletedTaskCompletionSource>(
        "Tundralis.Gameplay.Tasks.ExpeditionSegmentCompletedTaskCompletionSource");
    types.Register<ResourceOpeningTasksSettings>(
        "Tundralis.Gameplay.Tasks.ResourceOpeningTasksSettings");
    types.Register<UI::Tasks::TaskItemRequirementView>("Tundralis.UI.Tasks.TaskItemRequirementView");

    // The task kinds: each settings class names its runtime class.
    RegisterTaskSettingsType<ApplyItemsTaskSettings>(types, "Tundralis.Gameplay.Tasks.ApplyItemsTaskSettings");
    RegisterTaskType<ApplyItemsTask>(types, "Tundralis.Gameplay.Tasks.ApplyItemsTask");
    RegisterTaskSettingsType<ApproachPointOfInterestTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.ApproachPointOfInterestTaskSettings");
    RegisterTaskType<ApproachPointOfInterestTask>(types, "Tundralis.Gameplay.Tasks.ApproachPointOfInterestTask");
    RegisterTaskSettingsType<CollectItemsTaskSettings>(types, "Tundralis.Gameplay.Tasks.CollectItemsTaskSettings");
    RegisterTaskType<CollectItemsTask>(types, "Tundralis.Gameplay.Tasks.CollectItemsTask");
    RegisterTaskSettingsType<DestroyObjectTaskSettings>(types, "Tundralis.Gameplay.Tasks.DestroyObjectTaskSettings");
    RegisterTaskType<DestroyObjectTask>(types, "Tundralis.Gameplay.Tasks.DestroyObjectTask");
    RegisterTaskSettingsType<DestructibleObjectGroupTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.DestructibleObjectGroupTaskSettings");
    RegisterTaskType<DestructibleObjectGroupTask>(types, "Tundralis.Gameplay.Tasks.DestructibleObjectGroupTask");
    RegisterTaskSettingsType<ListenToRadioTaskSettings>(types, "Tundralis.Gameplay.Tasks.ListenToRadioTaskSettings");
    RegisterTaskType<ListenToRadioTask>(types, "Tundralis.Gameplay.Tasks.ListenToRadioTask");
    RegisterTaskSettingsType<UnfinishableTaskSettings>(types, "Tundralis.Gameplay.Tasks.UnfinishableTaskSettings");
    RegisterTaskType<UnfinishableTask>(types, "Tundralis.Gameplay.Tasks.UnfinishableTask");
    RegisterTaskSettingsType<UpgradeObjectTaskSettings>(types, "Tundralis.Gameplay.Tasks.UpgradeObjectTaskSettings");
    RegisterTaskType<UpgradeObjectTask>(types, "Tundralis.Gameplay.Tasks.UpgradeObjectTask");
    RegisterTaskSettingsType<UpgradeProgressableTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.UpgradeProgressableTaskSettings");
    RegisterTaskType<UpgradeProgressableTask>(types, "Tundralis.Gameplay.Tasks.UpgradeProgressableTask");
    RegisterTaskSettingsType<UpgradeGatheringToolTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.UpgradeGatheringToolTaskSettings");
    RegisterTaskType<UpgradeGatheringToolTask>(types, "Tundralis.Gameplay.Tasks.UpgradeGatheringToolTask");
    RegisterTaskSettingsType<CraftItemTaskSettings>(types, "Tundralis.Gameplay.Tasks.CraftItemTaskSettings");
    RegisterTaskType<CraftItemTask>(types, "Tundralis.Gameplay.Tasks.CraftItemTask");
    RegisterTaskSettingsType<KillEnemiesTaskSettings>(types, "Tundralis.Gameplay.Tasks.KillEnemiesTaskSettings");
    RegisterTaskType<KillEnemiesTask>(types, "Tundralis.Gameplay.Tasks.KillEnemiesTask");
    RegisterTaskSettingsType<SceneStateChangeableObjectsTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.SceneStateChangeableObjectsTaskSettings");
    RegisterTaskType<SceneStateChangeableObjectsTask>(types, "Tundralis.Gameplay.Tasks.SceneStateChangeableObjectsTask");
    RegisterTaskSettingsType<ReachCombatStatTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachCombatStatTaskSettings");
    RegisterTaskType<ReachCombatStatTask>(types, "Tundralis.Gameplay.Tasks.ReachCombatStatTask");
    RegisterTaskSettingsType<ReachGlobalStatTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachGlobalStatTaskSettings");
    RegisterTaskType<ReachGlobalStatTask>(types, "Tundralis.Gameplay.Tasks.ReachGlobalStatTask");
    RegisterTaskSettingsType<ReachCraftableLevelTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachCraftableLevelTaskSettings");
    RegisterTaskType<ReachCraftableLevelTask>(types, "Tundralis.Gameplay.Tasks.ReachCraftableLevelTask");
}

}  // namespace Tundralis::Gameplay::Tasks
