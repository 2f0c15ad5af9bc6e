/*
 * Links a destructible to a facing point fixed in the object's local space, so the point follows
 * the object as it moves and turns.
 */
#include "combat/enemies/DestructibleForEnemy.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/destructibles/DestructibleObject.h"

namespace Tundralis::Gameplay::Enemies {

// With the default offset, an unrotated, unscaled object at (5, 0, 2) gives (5, 0, 3).
glm::vec3 DestructibleForEnemy::LookAtPosition() const { return GetTransform()->TransformPoint(_lookAtOffset); }

void DestructibleForEnemy::SetDestructible(DestructibleObject* destructible) {
    _destructible = Engine::Ref<DestructibleObject>(destructible);
}

void DestructibleForEnemy::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("destructible", _destructible);
    _lookAtOffset = fields.Vec3("lookAtOffset", _lookAtOffset);
}

void DestructibleForEnemy::Awake() {
    // A reference set earlier wins over the object's own component.
    if (!_destructible) SetDestructible(GetGameObject()->GetComponent<DestructibleObject>());
}

}  // namespace Tundralis::Gameplay::Enemies
