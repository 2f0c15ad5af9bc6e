/*
 * Loads a global stat requirement: first the shared id, then the stat with its value, and last the
 * crafter this class adds.
 */
#include "expeditions/goals/ExpeditionGlobalStatRequirement.h"

#include "expeditions/goals/ReadRequirementKey.h"

namespace Tundralis::Gameplay {

void ExpeditionGlobalStatRequirement::ReadFields(const Engine::FieldReader& fields) {
    ExpeditionRequirement::ReadFields(fields);
    ReadRequirementKey(fields, _requirementKey, _value);
    _crafterId = EnumField::Read(fields, "_crafterId", _crafterId);
}

}  // namespace Tundralis::Gameplay
