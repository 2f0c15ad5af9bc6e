/*
 * Builds the log text of a combat stat requirement and loads its id, stat, value and crafter from
 * serialized fields.
 */
#include "expeditions/goals/ExpeditionCombatStatRequirement.h"

#include "expeditions/goals/ReadRequirementKey.h"
#include "framework/TextFormat.h"

namespace Tundralis::Gameplay {

std::string ExpeditionCombatStatRequirement::GetLogString() const {
    return Brask::TextFormat::Format("Type {0}, Stat:{1}, Value:{2}, Crafter:{3}", TypeName(),
                                     std::string(Brask::EnumName(_requirementKey)), _value,
                                     std::string(Brask::EnumName(_crafterId)));
}

void ExpeditionCombatStatRequirement::ReadFields(const Engine::FieldReader& fields) {
    ExpeditionRequirement::ReadFields(fields);
    // Key and value are filled together into the inherited members; the crafter is this class's
    // own field, so it is read separately below.
    ReadRequirementKey(fields, _requirementKey, _value);
    _crafterId = EnumField::Read(fields, "_crafterId", _crafterId);
}

}  // namespace Tundralis::Gameplay
