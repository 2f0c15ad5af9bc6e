/*
 * Holds the table that leads from a view model's type to the function that builds it. A caller
 * finds the factory by type and calls it with a task and the models holder; the factory checks the
 * task's class before it constructs anything. The table is built once and then only read, which
 * lets Find hand out pointers into it.
 */
#include "tasks/view_models/TaskViewModelFactories.h"

#include <string>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/view_models/ApplyExpeditionResourceTaskViewModel.h"
#include "tasks/view_models/ApplyItemsTaskViewModel.h"
#include "tasks/view_models/ClaimLootDeliveryTaskViewModel.h"
#include "tasks/view_models/CompleteExpeditionTaskViewModel.h"
#include "tasks/view_models/InspectExpeditionEntranceTaskViewModel.h"
#include "tasks/view_models/InspectLootDeliveryTaskViewModel.h"
#include "tasks/view_models/StartExpeditionStageTaskViewModel.h"
#include "tasks/view_models/StartHuntressScavengeTaskViewModel.h"
#include "tasks/view_models/ApproachPointOfInterestTaskViewModel.h"
#include "tasks/view_models/CollectTaskViewModel.h"
#include "tasks/view_models/CraftItemTaskViewModel.h"
#include "tasks/view_models/DestroyObjectTaskViewModel.h"
#include "tasks/view_models/DestructibleObjectGroupTaskViewModel.h"
#include "tasks/view_models/KillEnemiesTaskViewModel.h"
#include "tasks/view_models/ListenToRadioTaskViewModel.h"
#include "tasks/view_models/ReachCombatStatTaskViewModel.h"
#include "tasks/view_models/ReachCraftableLevelTaskViewModel.h"
#include "tasks/view_models/ReachGlobalStatTaskViewModel.h"
#include "tasks/view_models/SceneStateChangableObjectsTaskViewModel.h"
#include "tasks/view_models/UnfinishableTaskViewModel.h"
#include "tasks/view_models/UpgradeObjectTaskViewModel.h"
#include "tasks/view_models/UpgradeProgressableTaskViewModel.h"
#include "tasks/view_models/UpgradeToolTaskViewModel.h"

namespace Tundralis::UI::Tasks {

namespace {

// Ties a view model class to the task class its constructor takes. The entry is keyed by the view
// model, while the task class lives only inside the factory, where it is checked at each call.
template <typename ViewModel, typename TaskType>
TaskViewModelFactories::Entry EntryOf() {
    return {typeid(ViewModel), [](Gameplay::Tasks::Task& task, IModelsHolder& models) -> std::shared_ptr<ITaskViewModel> {
                // Accepts TaskType and classes derived from it. The check comes first because the
                // view model keeps a typed reference to the task, which cannot be null.
                auto* typed = dynamic_cast<TaskType*>(&task);
                if (typed == nullptr) {
                    // The task is polymorphic, so typeid gives its real class rather than Task,
                    // and the guid tells which task was paired with the wrong view model.
                    Brask::BraskLogger::LogError("[TaskViewModelFactories] " +
                                                 Brask::TypeExtensions::GetName(typeid(ViewModel)) +
                                                 " shows no task of kind " + Brask::TypeExtensions::GetName(typeid(task)) +
                                                 " (task " + task.Settings().Guid() + ")");
                    return nullptr;
                }
                // Only construction happens here. ViewModelCreated is left to the caller, and view
                // models with requirement rows have none until it runs.
                return std::make_shared<ViewModel>(*typed, models);
            }};
}

}  // namespace

// A new view model needs its header above and a line here, or Find answers null for it. The pairs
// cannot be derived from the names: CollectTaskViewModel goes with CollectItemsTask, and
// UpgradeToolTaskViewModel with UpgradeGatheringToolTask.
const std::vector<TaskViewModelFactories::Entry>& TaskViewModelFactories::All() {
    using namespace Gameplay::Tasks;
    // Built on the first call, and the language makes that initialization safe across threads.
    // Being const and static, the vector does not move its entries afterwards.
    static const std::vector<Entry> entries = {
        EntryOf<ApplyItemsTaskViewModel, ApplyItemsTask>(),
        EntryOf<ApproachPointOfInterestTaskViewModel, ApproachPointOfInterestTask>(),
        EntryOf<CollectTaskViewModel, CollectItemsTask>(),
        EntryOf<CraftItemTaskViewModel, CraftItemTask>(),
        EntryOf<DestroyObjectTaskViewModel, DestroyObjectTask>(),
        EntryOf<DestructibleObjectGroupTaskViewModel, DestructibleObjectGroupTask>(),
        EntryOf<KillEnemiesTaskViewModel, KillEnemiesTask>(),
        EntryOf<ListenToRadioTaskViewModel, ListenToRadioTask>(),
        EntryOf<ReachCombatStatTaskViewModel, ReachCombatStatTask>(),
        EntryOf<ReachCraftableLevelTaskViewModel, ReachCraftableLevelTask>(),
        EntryOf<ReachGlobalStatTaskViewModel, ReachGlobalStatTask>(),
        EntryOf<SceneStateChangableObjectsTaskViewModel, SceneStateChangeableObjectsTask>(),
        EntryOf<UnfinishableTaskViewModel, UnfinishableTask>(),
        EntryOf<UpgradeObjectTaskViewModel, UpgradeObjectTask>(),
        EntryOf<UpgradeProgressableTaskViewModel, UpgradeProgressableTask>(),
        EntryOf<UpgradeToolTaskViewModel, UpgradeGatheringToolTask>(),
        EntryOf<InspectExpeditionEntranceTaskViewModel, InspectExpeditionEntranceTask>(),
        EntryOf<StartExpeditionStageTaskViewModel, StartExpeditionStageTask>(),
        EntryOf<ApplyExpeditionResourceTaskViewModel, ApplyExpeditionResourceTask>(),
        EntryOf<CompleteExpeditionTaskViewModel, CompleteExpeditionStageTask>(),
        EntryOf<InspectLootDeliveryTaskViewModel, InspectLootDeliveryTask>(),
        EntryOf<ClaimLootDeliveryTaskViewModel, ClaimLootDeliveryTask>(),
        EntryOf<StartHuntressScavengeTaskViewModel, StartHuntressScavengeTask>(),
    };
    return entries;
}

// Compares exact types, so a base class finds nothing. The key is the view model's type:
// CollectTaskViewModel finds its factory, CollectItemsTask gives null. The pointer belongs to the
// table and must not be deleted.
const TaskViewModelFactories::Factory* TaskViewModelFactories::Find(std::type_index type) {
    for (const Entry& entry : All())
        if (entry.type == type) return &entry.factory;
    return nullptr;
}

}  // namespace Tundralis::UI::Tasks
