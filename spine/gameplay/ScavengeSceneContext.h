/*
 * Adds a component reference and a vehicle pose to a scene with entities; ReadFields fills both
 * and the accessors hand them out without a way to change them.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

// The context of a scavenge location: its randomised content and where the
// vehicle stands.
class ScavengeSceneContext : public SceneWithEntitiesContext {
public:
    ENGINE_CLASS(ScavengeSceneContext, SceneWithEntitiesContext)
    struct Pose {
        glm::vec3 position{0.0f};
        // The w part comes first, so this is the identity rotation: a pose not yet read is
        // unturned at the origin.
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Component* ScavengeDynamicContent() const { return _scavengeDynamicContent.Get(); }
    const Pose& VehiclePosition() const { return _vehiclePosition; }

private:
    Engine::Ref<Engine::Component> _scavengeDynamicContent;
    Pose _vehiclePosition;
};

}  // namespace Tundralis::Gameplay
