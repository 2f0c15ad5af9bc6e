/*
 * Loads a progressable requirement: the shared id first, then the progressable and its value into
 * the inherited members.
 */
#include "expeditions/goals/ExpeditionProgressableObjectRequirement.h"

#include "expeditions/goals/ReadRequirementKey.h"

namespace Tundralis::Gameplay {

void ExpeditionProgressableObjectRequirement::ReadFields(const Engine::FieldReader& fields) {
    ExpeditionRequirement::ReadFields(fields);
    ReadRequirementKey(fields, _requirementKey, _value);
}

}  // namespace Tundralis::Gameplay
