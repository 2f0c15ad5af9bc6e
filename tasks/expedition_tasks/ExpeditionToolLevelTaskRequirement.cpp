/*
 * Shows and checks a line that asks for a gathering tool of a given type at a given level. The
 * requirement's key is the tool type and its value the level. The held tool is looked up once for
 * the icon, when the line is made, and again at every completion check, so no tool pointer is
 * kept.
 */
#include "tasks/expedition_tasks/ExpeditionToolLevelTaskRequirement.h"

#include "crafting/views/IHeldToolsSource.h"
#include "framework/TextFormat.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay::Tasks {

ExpeditionToolLevelTaskRequirement::ExpeditionToolLevelTaskRequirement(
    IModelsHolder* models, const Expeditions::IExpeditionRequirement* requirement, const RequirementOwner&)
    : ExpeditionItemTaskRequirement(models, requirement),
      _gatheringTools(ModelsHolderExtensions::Find<IHeldToolsSource>(models)) {
    const auto* tool = ToolRequirement();
    const GatheringToolItemSettings* held =
        tool != nullptr && _gatheringTools != nullptr ? _gatheringTools->HeldToolSettings(tool->RequirementKey()) : nullptr;
    // With no such tool held at this moment the icon stays as the base class left it; this class
    // does not set it again later.
    if (held != nullptr) _icon = held->Icon();
}

const Expeditions::IRequirementWithValue<GatheringToolType>* ExpeditionToolLevelTaskRequirement::ToolRequirement() const {
    return RequirementAs<Expeditions::IRequirementWithValue<GatheringToolType>>();
}

std::string ExpeditionToolLevelTaskRequirement::Description() const {
    const auto* tool = ToolRequirement();
    return tool != nullptr ? Brask::TextFormat::Format("lvl {0}", tool->Value()) : std::string();
}

bool ExpeditionToolLevelTaskRequirement::CheckCompletion() const {
    const auto* tool = ToolRequirement();
    if (tool == nullptr || _gatheringTools == nullptr) return false;
    // The tool held now: an upgrade replaces the held tool of the type.
    const GatheringToolItemSettings* held = _gatheringTools->HeldToolSettings(tool->RequirementKey());
    // A higher level counts too: for a required level of 3, tools at 3 and 4 pass and one at 2
    // does not.
    return held != nullptr && held->Level() >= tool->Value();
}

void ExpeditionToolLevelTaskRequirement::Dispose() {
    ExpeditionItemTaskRequirement::Dispose();
    // From here on CheckCompletion takes its null branch and answers false.
    _gatheringTools = nullptr;
}

}  // namespace Tundralis::Gameplay::Tasks
