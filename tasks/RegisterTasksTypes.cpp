/*
 * Fills the type registry with the text names by which asset data refers to task classes, and
 * gives the requirement classes their constructor argument lists. RegisterTasksTypes is the entry
 * point: it registers the shared settings and view types, then each task kind as a settings class
 * and a runtime class, then the requirement classes through two small templates. One template
 * serves the providers of requirements, the other the listeners to their changes. The names are
 * plain strings kept by hand beside the types, so the compiler does not notice when the two drift
 * apart.
 */
#include "tasks/RegisterTasksTypes.h"

#include "platform/assets/ScriptableObject.h"
#include "tasks/core/AdditionalTaskCompletionSource.h"
#include "tasks/core/ExpeditionSegmentCompletedTaskCompletionSource.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSettings.h"
#include "tasks/core/TasksSettingsSequence.h"
#include "tasks/expedition_tasks/ApplyExpeditionResourceTask.h"
#include "tasks/expedition_tasks/ApplyExpeditionResourcesTaskSettings.h"
#include "tasks/expedition_tasks/ClaimLootDeliveryTask.h"
#include "tasks/expedition_tasks/ClaimLootDeliveryTaskSettings.h"
#include "tasks/expedition_tasks/CombatStatRequirementsTaskListener.h"
#include "tasks/expedition_tasks/CompleteExpeditionStageTask.h"
#include "tasks/expedition_tasks/CompleteExpeditionStageTaskSettings.h"
#include "tasks/expedition_tasks/ExpeditionGlobalStatTaskListener.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTask.h"
#include "tasks/expedition_tasks/InspectExpeditionEntranceTaskSettings.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTask.h"
#include "tasks/expedition_tasks/InspectLootDeliveryTaskSettings.h"
#include "tasks/expedition_tasks/ProgressableUpdateRequirementsTaskListener.h"
#include "tasks/expedition_tasks/RequirementProviders.h"
#include "tasks/expedition_tasks/ResourceRelatedRequirementsTaskListener.h"
#include "tasks/expedition_tasks/StartExpeditionStageTask.h"
#include "tasks/expedition_tasks/StartExpeditionTaskSettings.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTask.h"
#include "tasks/expedition_tasks/StartHuntressScavengeTaskSettings.h"
#include "tasks/expedition_tasks/ToolLevelRequirementsTaskListener.h"
#include "tasks/expedition_tasks/UpgradableItemRequirementsTaskListener.h"
#include "tasks/expedition_tasks/UpgradableObjectRequirementsTaskListener.h"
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
#include "tasks/kinds/RadioTaskSequence.h"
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

namespace {

using ExpeditionProviderArguments =
    std::tuple<IModelsHolder*, SerializableGuid, SerializableGuid, const Expeditions::IExpeditionRequirement*>;
using HuntressProviderArguments = std::tuple<IModelsHolder*, SerializableGuid, const Expeditions::IExpeditionRequirement*>;
using ListenerArguments = std::tuple<IModelsHolder*, std::vector<ITaskRequirement*>>;

// Registers one provider under ITaskRequirementProvider, so that it can be made through that
// interface without its concrete type being known. Arguments is the tuple of constructor
// parameters and depends on the family: an expedition provider takes the models holder, two GUIDs
// and the requirement, a huntress provider the same with a single GUID. Passing the other alias
// asks for a constructor of the other shape.
template <typename TProvider, typename Arguments>
void RegisterProvider(Engine::TypeRegistry& types, std::string name) {
    // The name came in by value, so moving it hands the string on without another copy; it must
    // not be read after this line.
    types.Register<TProvider, ITaskRequirementProvider>(std::move(name));
    // type_identity carries the tuple purely as a type, so no holder, GUID or requirement has to
    // exist at registration. The call has no name argument: it repeats the class and interface
    // pair of the line above, and that pair ties the constructor to the name.
    types.RegisterConstructor<TProvider, ITaskRequirementProvider>(std::type_identity<Arguments>{});
}

// The listener counterpart. It needs no Arguments parameter because the listeners registered here
// share one shape, the models holder and a list of requirements. A listener thus gets a whole list
// at once, where a provider is built for a single requirement. The list holds plain pointers, so
// copying it does not copy the requirements.
template <typename TListener>
void RegisterListener(Engine::TypeRegistry& types, std::string name) {
    types.Register<TListener, IExpeditionRequirementChangeListener>(std::move(name));
    // A listener whose constructor takes anything else does not fit ListenerArguments and would
    // need a tuple of its own, as the two provider families have.
    types.RegisterConstructor<TListener, IExpeditionRequirementChangeListener>(std::type_identity<ListenerArguments>{});
}

// The classes the requirement type-data assets name.
void RegisterRequirementClasses(Engine::TypeRegistry& types) {
    // Stays unchanged throughout: each sum of prefix and literal makes a new string that the
    // helper may move from. The first one gives
    // "Tundralis.Gameplay.Tasks.ExpeditionCombatStatTaskRequirementProvider", the C++ namespace
    // with dots in place of the colons, then the class.
    const std::string prefix = "Tundralis.Gameplay.Tasks.";
    RegisterProvider<ExpeditionCombatStatTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionCombatStatTaskRequirementProvider");
    RegisterProvider<ExpeditionGatherResourceTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionGatherResourceTaskRequirementProvider");
    // This name has no "Task" before "Requirement", unlike the gather-resource one above. The
    // string follows the class name to the letter, so evening it out here alone would make lookups
    // by the class name fail.
    RegisterProvider<ExpeditionResourceAppliedRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionResourceAppliedRequirementProvider");
    // Global stats have an expedition provider and a listener but no huntress provider in this
    // list, and the same goes for upgradable items. The remaining kinds have a provider in both
    // families.
    RegisterProvider<ExpeditionGlobalStatTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionGlobalStatTaskRequirementProvider");
    RegisterProvider<ExpeditionProgressableUpdateTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionProgressableUpdateTaskRequirementProvider");
    RegisterProvider<ExpeditionToolLevelTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionToolLevelTaskRequirementProvider");
    RegisterProvider<ExpeditionUpgradableItemTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionUpgradableItemTaskRequirementProvider");
    RegisterProvider<ExpeditionUpgradableObjectTaskRequirementProvider, ExpeditionProviderArguments>(
        types, prefix + "ExpeditionUpgradableObjectTaskRequirementProvider");
    // The huntress family starts here, with the three-element tuple instead of the four-element
    // one. Its class names differ from the expedition ones mainly in the prefix, so when a line is
    // copied from above, the alias has to change together with the class and the string.
    RegisterProvider<HuntressScavengeCombatStatTaskRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeCombatStatTaskRequirementProvider");
    RegisterProvider<HuntressScavengeGatherResourceTaskRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeGatherResourceTaskRequirementProvider");
    RegisterProvider<HuntressScavengeResourceAppliedRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeResourceAppliedRequirementProvider");
    RegisterProvider<HuntressScavengeProgressableUpdateTaskRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeProgressableUpdateTaskRequirementProvider");
    RegisterProvider<HuntressScavengeToolLevelTaskRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeToolLevelTaskRequirementProvider");
    RegisterProvider<HuntressScavengeUpgradableObjectTaskRequirementProvider, HuntressProviderArguments>(
        types, prefix + "HuntressScavengeUpgradableObjectTaskRequirementProvider");

    // Listeners are split by kind of requirement only; there is no separate huntress set as there
    // is for providers.
    RegisterListener<CombatStatRequirementsTaskListener>(types, prefix + "CombatStatRequirementsTaskListener");
    // The one listener here whose name starts with "Expedition" and lacks "Requirements", so its
    // text cannot be formed by the pattern of the others.
    RegisterListener<ExpeditionGlobalStatTaskListener>(types, prefix + "ExpeditionGlobalStatTaskListener");
    RegisterListener<ProgressableUpdateRequirementsTaskListener>(types, prefix + "ProgressableUpdateRequirementsTaskListener");
    // One listener name covers resources, while the providers have separate gather and applied
    // classes. A listener's name therefore cannot be derived from a provider's by swapping the
    // ending.
    RegisterListener<ResourceRelatedRequirementsTaskListener>(types, prefix + "ResourceRelatedRequirementsTaskListener");
    RegisterListener<ToolLevelRequirementsTaskListener>(types, prefix + "ToolLevelRequirementsTaskListener");
    RegisterListener<UpgradableItemRequirementsTaskListener>(types, prefix + "UpgradableItemRequirementsTaskListener");
    RegisterListener<UpgradableObjectRequirementsTaskListener>(types, prefix + "UpgradableObjectRequirementsTaskListener");
}

}  // namespace

// The names are in the registry only once this has run, so anything that looks up a class by one
// of them has to come later.
void RegisterTasksTypes(Engine::TypeRegistry& types) {
    // Abstract: named so catalogue entries may declare any task asset by its base.
    types.Register<TaskSettings>("Tundralis.Gameplay.Tasks.TaskSettings");
    // This type and the ones down to the item requirement view go straight through Register with a
    // single type argument: no interface and no constructor arguments are given, unlike for the
    // requirement classes.
    types.Register<TasksSettings>("Tundralis.Gameplay.Tasks.TasksSettings");
    types.Register<TasksSettingsSequence>("Tundralis.Gameplay.Tasks.TasksSettingsSequence");
    types.Register<ExpeditionSegmentCompletedTaskCompletionSource>(
        "Tundralis.Gameplay.Tasks.ExpeditionSegmentCompletedTaskCompletionSource");
    types.Register<ResourceOpeningTasksSettings>(
        "Tundralis.Gameplay.Tasks.ResourceOpeningTasksSettings");
    // The one name here outside Tundralis.Gameplay.Tasks, in step with the UI::Tasks qualifier of
    // the class. Building it from the prefix used for the requirement classes would give a name
    // that does not match.
    types.Register<UI::Tasks::TaskItemRequirementView>("Tundralis.UI.Tasks.TaskItemRequirementView");

    // The task kinds: each settings class names its runtime class.
    RegisterTaskSettingsType<ApplyItemsTaskSettings>(types, "Tundralis.Gameplay.Tasks.ApplyItemsTaskSettings");
    // The second half of the pair. Settings and task are distinct classes with distinct names, so
    // a kind needs both lines; leaving one out still compiles and would show only when that name
    // is looked up.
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
    // Spelled "Changeable" in both names of this pair, whereas the scene interface is
    // ISceneStateChangableObject, without the "e". As the lookup goes by text, that letter matters
    // when a name is copied from one to the other.
    RegisterTaskSettingsType<SceneStateChangeableObjectsTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.SceneStateChangeableObjectsTaskSettings");
    RegisterTaskType<SceneStateChangeableObjectsTask>(types, "Tundralis.Gameplay.Tasks.SceneStateChangeableObjectsTask");
    // The combat-stat and global-stat kinds here are tasks in their own right. The requirement
    // providers for the same stats are separate classes, registered by the last steps under other
    // names and under their own interface.
    RegisterTaskSettingsType<ReachCombatStatTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachCombatStatTaskSettings");
    RegisterTaskType<ReachCombatStatTask>(types, "Tundralis.Gameplay.Tasks.ReachCombatStatTask");
    RegisterTaskSettingsType<ReachGlobalStatTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachGlobalStatTaskSettings");
    RegisterTaskType<ReachGlobalStatTask>(types, "Tundralis.Gameplay.Tasks.ReachGlobalStatTask");
    RegisterTaskSettingsType<ReachCraftableLevelTaskSettings>(types, "Tundralis.Gameplay.Tasks.ReachCraftableLevelTaskSettings");
    RegisterTaskType<ReachCraftableLevelTask>(types, "Tundralis.Gameplay.Tasks.ReachCraftableLevelTask");
    // From here on the kinds come from tasks/expedition_tasks instead of tasks/kinds. They are
    // registered in the same way, and the folder is not part of the name.
    RegisterTaskSettingsType<InspectExpeditionEntranceTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.InspectExpeditionEntranceTaskSettings");
    RegisterTaskType<InspectExpeditionEntranceTask>(types, "Tundralis.Gameplay.Tasks.InspectExpeditionEntranceTask");
    RegisterTaskSettingsType<StartExpeditionTaskSettings>(types, "Tundralis.Gameplay.Tasks.StartExpeditionTaskSettings");
    // The runtime name contains "Stage" and the settings name does not, so neither can be formed
    // from the other by adding or cutting "Settings".
    RegisterTaskType<StartExpeditionStageTask>(types, "Tundralis.Gameplay.Tasks.StartExpeditionStageTask");
    RegisterTaskSettingsType<ApplyExpeditionResourcesTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.ApplyExpeditionResourcesTaskSettings");
    // Another uneven pair: "Resources" in the settings name, "Resource" in the task's.
    RegisterTaskType<ApplyExpeditionResourceTask>(types, "Tundralis.Gameplay.Tasks.ApplyExpeditionResourceTask");
    RegisterTaskSettingsType<CompleteExpeditionStageTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.CompleteExpeditionStageTaskSettings");
    RegisterTaskType<CompleteExpeditionStageTask>(types, "Tundralis.Gameplay.Tasks.CompleteExpeditionStageTask");
    RegisterTaskSettingsType<InspectLootDeliveryTaskSettings>(types, "Tundralis.Gameplay.Tasks.InspectLootDeliveryTaskSettings");
    RegisterTaskType<InspectLootDeliveryTask>(types, "Tundralis.Gameplay.Tasks.InspectLootDeliveryTask");
    RegisterTaskSettingsType<ClaimLootDeliveryTaskSettings>(types, "Tundralis.Gameplay.Tasks.ClaimLootDeliveryTaskSettings");
    RegisterTaskType<ClaimLootDeliveryTask>(types, "Tundralis.Gameplay.Tasks.ClaimLootDeliveryTask");
    RegisterTaskSettingsType<StartHuntressScavengeTaskSettings>(
        types, "Tundralis.Gameplay.Tasks.StartHuntressScavengeTaskSettings");
    RegisterTaskType<StartHuntressScavengeTask>(types, "Tundralis.Gameplay.Tasks.StartHuntressScavengeTask");
    // These take the longer route of a name plus constructor arguments, because they are made with
    // values supplied at that time. Without this step the class names in the requirement type-data
    // assets would have no entry from here to match.
    RegisterRequirementClasses(types);
    // Called without the registry, unlike the steps above. It is still part of this set-up, so a
    // program that skips RegisterTasksTypes has to make this call itself.
    RegisterRadioModelRow();
}

}  // namespace Tundralis::Gameplay::Tasks
