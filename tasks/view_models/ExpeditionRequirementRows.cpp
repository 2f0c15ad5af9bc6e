// The rows of the expedition and huntress requirement lines.
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/views/IScavengeActivity.h"
#include "crafting/Workshop.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/expedition_tasks/ExpeditionAppliedResourceTaskRequirement.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/IExpeditionStages.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/IScavengeExit.h"
#include "tasks/view_models/ExpeditionCombatStatTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionGlobalStatTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionProgressableUpdateTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionResourceAppliedTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionToolLevelTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionUpgradableItemLevelTaskRequirementViewModel.h"
#include "tasks/view_models/ExpeditionUpgradableObjectTaskRequirementViewModel.h"

namespace Tundralis::UI::Tasks {

using Gameplay::ICameraFocusable;
using Gameplay::Tasks::ModelsHolderExtensions;
using Targets = std::vector<ICameraFocusable*>;

namespace {

// The crafter named by a crafter-bound requirement, logged by the registry when absent.
Targets CrafterOf(const Gameplay::Expeditions::IExpeditionRequirement* requirement) {
    // Null comes out both for a null requirement and for one of another kind, so callers can pass
    // on what their line returns unchecked.
    const auto* atCrafter = dynamic_cast<const Gameplay::Expeditions::IExpeditionCrafterRequirement*>(requirement);
    // The braces build a list with one null entry, not an empty list. The other target functions
    // here do the same, so code that walks the targets has to expect null.
    if (atCrafter == nullptr) return {nullptr};
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(atCrafter->GetCrafterId()), false);
    // A cast across interfaces, checked at run time: a crafter that is not focusable becomes the
    // null entry.
    return {dynamic_cast<ICameraFocusable*>(crafter)};
}

}  // namespace

// Both models are looked up once, at construction. Either may be null, and the methods below check
// before use.
ExpeditionTaskRequirementRowBase::ExpeditionTaskRequirementRowBase(IModelsHolder& models)
    : _gameplayCameraModel(ModelsHolderExtensions::Find<Gameplay::IGameplayCameraFocus>(&models)),
      _scavengesModel(ModelsHolderExtensions::Find<IScavengeActivity>(&models)) {}

// Does nothing without a camera model. Targets are passed on as they are, null entries included.
void ExpeditionTaskRequirementRowBase::FocusOn(const Targets& targets) const {
    if (_gameplayCameraModel != nullptr) _gameplayCameraModel->FocusObject(targets, false, false);
}

bool ExpeditionTaskRequirementRowBase::IsScavengeActive() const {
    return _scavengesModel != nullptr && _scavengesModel->IsScavengeActive();
}

Targets ExpeditionTaskRequirementRowBase::GetScavengeCameraTarget() {
    const std::vector<IScavengeExit*> exits = SceneObjectsRegistry::GetAllConfigurable<IScavengeExit>();
    // With several exits, the first one the registry lists is taken.
    return {exits.empty() ? nullptr : exits.front()};
}

Targets ExpeditionCombatStatTaskRequirementViewModel::ProvideCameraTarget() const {
    return CrafterOf(_taskRequirement.ExpeditionRequirement());
}

Targets ExpeditionGlobalStatTaskRequirementViewModel::ProvideCameraTarget() const {
    return CrafterOf(_taskRequirement.ExpeditionRequirement());
}

Targets ExpeditionUpgradableItemLevelTaskRequirementViewModel::ProvideCameraTarget() const {
    return CrafterOf(_taskRequirement.ExpeditionRequirement());
}

Targets ExpeditionProgressableUpdateTaskRequirementViewModel::ProvideCameraTarget() const {
    const auto* level = _taskRequirement.LevelRequirement();
    if (level == nullptr) return {nullptr};
    // No cast is needed here, as the workshop interface converts to a focusable by itself.
    return {SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(level->RequirementKey()), false)};
}

Targets ExpeditionToolLevelTaskRequirementViewModel::ProvideCameraTarget() const {
    const auto* tool = _taskRequirement.ToolRequirement();
    if (tool == nullptr) return {nullptr};
    // Only the main tool and the shovel have a workbench; the others are logged there.
    const WorkshopId workshop = Workshop::GetWorkshopIdForTool(tool->RequirementKey());
    // Tested before the registry is asked, since None names no bench to look up.
    if (workshop == WorkshopId::None) return {nullptr};
    auto* bench = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workshop), false);
    return {dynamic_cast<ICameraFocusable*>(bench)};
}

Targets ExpeditionUpgradableObjectTaskRequirementViewModel::ProvideCameraTarget() const {
    const auto* object = _taskRequirement.ObjectRequirement();
    if (object == nullptr) return {nullptr};
    return {SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(object->UpgradableId()), false)};
}

// The cast result is null for a plain resource line, and ShowSource then leaves the tap to the
// base row. It points to the same requirement the base holds, so it needs no release of its own.
ExpeditionResourceAppliedTaskRequirementViewModel::ExpeditionResourceAppliedTaskRequirementViewModel(
    Gameplay::Tasks::ResourceTaskRequirement& requirement, std::function<void()> showUpperObjective, IModelsHolder& models)
    : ResourceTaskItemRequirementViewModel(requirement, std::move(showUpperObjective), models),
      _rowModels(models),
      _scavengesModel(ModelsHolderExtensions::Find<IScavengeActivity>(&models)),
      _expeditionResourceTaskRequirement(
          dynamic_cast<Gameplay::Tasks::ExpeditionAppliedResourceTaskRequirement*>(&requirement)) {}

// A completed line ignores the tap. An open line with enough resources leads to the expeditions
// window, and the remaining cases to the base row's source. During a scavenge even a line with
// enough resources takes the base path.
void ExpeditionResourceAppliedTaskRequirementViewModel::ShowSource() {
    if (_taskRequirement.IsCompleted().Value()) return;
    const bool scavenge = _scavengesModel != nullptr && _scavengesModel->IsScavengeActive();
    if (_expeditionResourceTaskRequirement != nullptr &&
        _expeditionResourceTaskRequirement->HasEnoughResourcesToCompleteRequirement() && !scavenge) {
        if (auto* stages = ModelsHolderExtensions::Find<Gameplay::Expeditions::IExpeditionStages>(&_rowModels))
            stages->ShowExpeditionsNavigationWindow(_rowModels);
        // Returns even when no stages model was found, so a line that has enough never falls
        // through to showing a source outside a scavenge.
        return;
    }
    ResourceTaskItemRequirementViewModel::ShowSource();
}

}  // namespace Tundralis::UI::Tasks
