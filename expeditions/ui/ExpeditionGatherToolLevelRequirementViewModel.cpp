#include "expeditions/ui/ExpeditionGatherToolLevelRequirementViewModel.h"

#include "crafting/IWorkshopAvailability.h"
#include "crafting/Workshop.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

ExpeditionGatherToolLevelRequirementViewModel::ExpeditionGatherToolLevelRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement),
      _tool(models != nullptr ? UI::FindHolderModel<CharacterGatheringModel>(*models) : nullptr,
            _expeditionRequirement != nullptr ? std::optional(_expeditionRequirement->RequirementKey()) : std::nullopt) {}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementName() const {
    return _tool.Name();
}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementIcon() const {
    return _tool.Icon();
}

bool ExpeditionGatherToolLevelRequirementViewModel::IsRequirementMet() const {
    return _expeditionRequirement != nullptr && _tool.Reaches(_expeditionRequirement->Value());
}

ICameraFocusable* ExpeditionGatherToolLevelRequirementViewModel::SearchTarget() const {
    const WorkshopId workshop = Workshop::GetWorkshopIdForTool(_expeditionRequirement->RequirementKey());
    auto* availability = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workshop), true);
    return dynamic_cast<ICameraFocusable*>(availability);
}

void ExpeditionGatherToolLevelRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _tool.Release();
}

}  // namespace Tundralis::Gameplay
