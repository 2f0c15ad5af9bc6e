#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "player/world/DoorAnimationUpdate.h"

namespace Tundralis::Gameplay {

// Swings up to two leaves by 90 degrees of yaw, the left and the right leaf
// opposite ways; either leaf may be absent. Fields: `_doorLeft`, `_doorRight`.
class DoorAnimationUpdateSwing : public DoorAnimationUpdate {
public:
    ENGINE_CLASS(DoorAnimationUpdateSwing, DoorAnimationUpdate)
    // Takes the leaves' current rotations as shut and derives the open ones.
    void SetLeaves(Engine::Transform* left, Engine::Transform* right);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void UpdateValues(float t) override;

private:
    struct Leaf {
        Engine::Ref<Engine::Transform> transform;
        glm::quat shut{1, 0, 0, 0};
        glm::quat forward{1, 0, 0, 0};
        glm::quat backward{1, 0, 0, 0};
    };
    static void Capture(Leaf& leaf, float forwardYaw);
    void Apply(Leaf& leaf, bool backward, float t) const;

    Leaf _left;
    Leaf _right;
};

}  // namespace Tundralis::Gameplay
