#include "expeditions/ui/ExpeditionGatherToolLevelRequirementViewModel.h"

#include "crafting/IWorkshopAvailability.h"
#include "crafting/Workshop.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "items/GatheringToolType.h"
#include "items/catalogue/ItemSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

ExpeditionGatherToolLevelRequirementViewModel::ExpeditionGatherToolLevelRequirementViewModel(
    IModelsHolder* models, ExpeditionsControllerModelData* data, const ExpeditionRequirement* requirement)
    : ExpeditionSceneRequirementViewModel(models, data, requirement) {
    if (models == nullptr) return;
    _gathering = UI::FindHolderModel<CharacterGatheringModel>(*models);
}

const GatheringToolBase* ExpeditionGatherToolLevelRequirementViewModel::Tool() const {
    if (_gathering == nullptr || _expeditionRequirement == nullptr) return nullptr;
    return _gathering->GetGatheringTool(_expeditionRequirement->RequirementKey());
}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementName() const {
    if (const GatheringToolBase* tool = Tool(); tool != nullptr && !tool->Settings().NameSingular().empty())
        return tool->Settings().NameSingular();
    const GatheringToolType type =
        _expeditionRequirement != nullptr ? _expeditionRequirement->RequirementKey() : GatheringToolType::Undefined;
    return std::string(GatheringToolFallbackName(type));
}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", _expeditionRequirement != nullptr ? _expeditionRequirement->Value() : 0);
}

std::string ExpeditionGatherToolLevelRequirementViewModel::RequirementIcon() const {
    const GatheringToolBase* tool = Tool();
    return tool != nullptr ? tool->Settings().Icon() : std::string();
}

bool ExpeditionGatherToolLevelRequirementViewModel::IsRequirementMet() const {
    const GatheringToolBase* tool = Tool();
    return tool != nullptr && _expeditionRequirement != nullptr && tool->Level() >= _expeditionRequirement->Value();
}

ICameraFocusable* ExpeditionGatherToolLevelRequirementViewModel::SearchTarget() const {
    const WorkshopId workshop = Workshop::GetWorkshopIdForTool(_expeditionRequirement->RequirementKey());
    auto* availability = SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workshop), true);
    return dynamic_cast<ICameraFocusable*>(availability);
}

void ExpeditionGatherToolLevelRequirementViewModel::Dispose() {
    ExpeditionSceneRequirementViewModel::Dispose();
    _gathering = nullptr;
}

}  // namespace Tundralis::Gameplay
