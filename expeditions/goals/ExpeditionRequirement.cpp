/*
 * Loads the id common to the requirement kinds; when the field is absent, the id already held
 * stays.
 */
#include "expeditions/goals/ExpeditionRequirement.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionRequirement::ReadFields(const Engine::FieldReader& fields) {
    if (fields.Has("_requirementId")) _requirementId = SerializableGuid(fields.String("_requirementId"));
}

}  // namespace Tundralis::Gameplay
