/*
 * Loads a resource requirement: the shared id first, then the item and its amount into the
 * inherited members.
 */
#include "expeditions/goals/ExpeditionResourceRequirement.h"

#include "expeditions/goals/ReadRequirementKey.h"

namespace Tundralis::Gameplay {

void ExpeditionResourceRequirement::ReadFields(const Engine::FieldReader& fields) {
    ExpeditionRequirement::ReadFields(fields);
    ReadRequirementKey(fields, _requirementKey, _value);
}

}  // namespace Tundralis::Gameplay
