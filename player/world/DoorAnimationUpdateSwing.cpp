/*
 * Turns swing progress into leaf rotations. Capture stores a shut, a forward and a backward pose
 * for a leaf, and UpdateValues then blends from shut to one of the open poses. Capture has to run
 * while the leaves are shut, since it takes their present rotation as the shut pose.
 */
#include "player/world/DoorAnimationUpdateSwing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"

namespace Tundralis::Gameplay {

void DoorAnimationUpdateSwing::ReadFields(Engine::FieldReader& fields) {
    DoorAnimationUpdate::ReadFields(fields);
    fields.Reference("_doorLeft", _left.transform);
    fields.Reference("_doorRight", _right.transform);
}

void DoorAnimationUpdateSwing::Awake() {
    Capture(_left, -90.0f);
    Capture(_right, 90.0f);
}

void DoorAnimationUpdateSwing::SetLeaves(Engine::Transform* left, Engine::Transform* right) {
    _left.transform = left;
    _right.transform = right;
    Capture(_left, -90.0f);
    Capture(_right, 90.0f);
}

// The yaw is added to the leaf's own: a left leaf resting at 30 degrees opens forward to -60 and
// backward to 120.
void DoorAnimationUpdateSwing::Capture(Leaf& leaf, float forwardYaw) {
    if (!leaf.transform) return;
    leaf.shut = leaf.transform->GetLocalRotation();
    const glm::vec3 euler = leaf.transform->GetLocalEulerAngles();
    leaf.forward = Engine::Math::Euler({euler.x, euler.y + forwardYaw, euler.z});
    leaf.backward = Engine::Math::Euler({euler.x, euler.y - forwardYaw, euler.z});
}

void DoorAnimationUpdateSwing::Apply(Leaf& leaf, bool backward, float t) const {
    if (!leaf.transform) return;
    const glm::quat& target = backward ? leaf.backward : leaf.forward;
    // Normalised linear interpolation along the shorter arc.
    glm::quat to = target;
    // q and -q are the same rotation; a negative dot would send the blend the long way round.
    if (glm::dot(leaf.shut, to) < 0.0f) to = -to;
    const float k = std::clamp(t, 0.0f, 1.0f);
    // Between the two poses the weighted sum is shorter than unit length, about 0.92 halfway
    // through 90 degrees.
    leaf.transform->SetLocalRotation(glm::normalize(leaf.shut * (1.0f - k) + to * k));
}

void DoorAnimationUpdateSwing::UpdateValues(float t) {
    const bool backward = IsTwoWay() && t < 0.0f;
    const float amount = std::fabs(t);
    Apply(_left, backward, amount);
    Apply(_right, backward, amount);
}

}  // namespace Tundralis::Gameplay
