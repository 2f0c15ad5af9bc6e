/*
 * Reads a scavenge context's fields after those of its base class: a component reference, then the
 * vehicle's position and rotation from the nested "_vehiclePosition" field.
 */
#include "spine/gameplay/ScavengeSceneContext.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ScavengeSceneContext::ReadFields(Engine::FieldReader& fields) {
    SceneWithEntitiesContext::ReadFields(fields);
    fields.Reference("_scavengeDynamicContent", _scavengeDynamicContent);
    const Engine::FieldReader pose = fields.Child("_vehiclePosition");
    _vehiclePosition.position = pose.Vec3("position");
    _vehiclePosition.rotation = pose.Rotation("rotation");
}

}  // namespace Tundralis::Gameplay
