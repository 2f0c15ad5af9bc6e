/*
 * Each accessor goes through Tool(), whose null covers a missing model, a missing kind and the
 * state after Release; Name then falls back to the kind's text, Icon to an empty string and
 * Reaches to false.
 */
#include "player/gathering/GatheringToolReader.h"

#include "items/catalogue/ItemSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"

namespace Tundralis::Gameplay {

const GatheringToolBase* GatheringToolReader::Tool() const {
    if (_gathering == nullptr || !_type.has_value()) return nullptr;
    return _gathering->GetGatheringTool(*_type);
}

std::string GatheringToolReader::Name() const {
    if (const GatheringToolBase* tool = Tool(); tool != nullptr && !tool->Settings().NameSingular().empty())
        return tool->Settings().NameSingular();
    return std::string(GatheringToolFallbackName(_type.value_or(GatheringToolType::Undefined)));
}

std::string GatheringToolReader::Icon() const {
    const GatheringToolBase* tool = Tool();
    return tool != nullptr ? tool->Settings().Icon() : std::string();
}

bool GatheringToolReader::Reaches(int level) const {
    const GatheringToolBase* tool = Tool();
    // A tool of level 3 reaches 3 but not 4; without a tool even level 0 is not reached.
    return tool != nullptr && tool->Level() >= level;
}

}  // namespace Tundralis::Gameplay
