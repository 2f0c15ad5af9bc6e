/*
 * Pushes the player horizontally away from the zone's centre, once per Update, while the modifier
 * is applied. Apply fixes the centre and radius, CalculatePushForce turns distance into strength,
 * and Release stops the pushing.
 */
#include "world/zones/ModifyingZoneModifierPush.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "player/character/CharacterMovementModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierPush::ReadFields(Engine::FieldReader& fields) {
    _pushForce = fields.Float("_pushForce", _pushForce);
    _areaScale = fields.Float("_areaScale", _areaScale);
}

void ModifyingZoneModifierPush::Apply() {
    if (!_radiusCalculated) {
        const auto* collider = GetComponent<Engine::Collider>();
        // Half the width along x, measured on the first Apply and then kept.
        _radius = collider != nullptr ? collider->GetBounds().GetSize().x * 0.5f : 0.0f;
        _radiusCalculated = true;
    }
    _center = GetTransform()->GetPosition();
    _hasTarget = Context.CharMovement != nullptr;
}

void ModifyingZoneModifierPush::Release() { _hasTarget = false; }

float ModifyingZoneModifierPush::CalculatePushForce(float distanceToCentre) const {
    const float edge = _radius * _areaScale;
    // Avoids a division by zero in the next line.
    if (edge == 0.2f) return 0.0f;
    // For an edge beyond 0.2 the force falls outward. With edge 2 and push force 4, distance 0.2
    // gives 4, 1.1 gives 2, and 2 or more gives 0.
    return _pushForce * std::clamp((distanceToCentre - edge) / (0.2f - edge), 0.0f, 1.0f);
}

void ModifyingZoneModifierPush::Update() {
    if (!_hasTarget || Context.CharMovement == nullptr) return;
    const Engine::CharacterController* controller = Context.CharMovement->GetCharacterController();
    if (controller == nullptr) return;
    const glm::vec3 at = controller->GetTransform()->GetPosition();
    // Height is ignored; the second component holds the z offset.
    const glm::vec2 offset(at.x - _center.x, at.z - _center.z);
    const float distance = glm::length(offset);
    const float force = CalculatePushForce(distance);
    // The distance test also guards the division below: exactly at the centre there is no
    // direction to push.
    if (force <= 0.01f || distance <= 0.0f) return;
    _lastMove = glm::vec3(offset.x / distance, 0.0f, offset.y / distance) * force;
    Context.CharMovement->AddManualMove(_lastMove);
}

}  // namespace Tundralis::Gameplay
