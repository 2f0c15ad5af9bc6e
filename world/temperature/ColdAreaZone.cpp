/*
 * Makes a cold area findable and answers horizontal distance questions against its sphere
 * collider. Awake enters it in the scene registry and deactivates it, Init switches off the listed
 * objects and announces the navmesh colliders' bounds, and OnDestroy takes the registrations back.
 */
#include "world/temperature/ColdAreaZone.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void ColdAreaZone::ReadFields(Engine::FieldReader& fields) {
    _id = fields.String("_id");
    fields.References("_objectsToDisableOnZoneInit", _objectsToDisableOnZoneInit);
    fields.Reference("_mainCollider", _mainCollider);
    fields.References("_navmeshAffectingColliders", _navmeshAffectingColliders);
}

void ColdAreaZone::SetMainCollider(Engine::SphereCollider* collider) { _mainCollider = Engine::Ref<Engine::SphereCollider>(collider); }

void ColdAreaZone::Awake() {
    // A zone without an id is left out of the id registry; the flag lets OnDestroy remove just
    // what was added here.
    if (!_id.empty()) {
        SceneObjectsRegistry::IncludeGuidOwner(_id, this);
        _registered = true;
    }
    // The navigation model hears the zone's colliders once its chunk initialises it.
    SceneObjectsRegistry::IncludeIdLessObject<INavmeshUpdater>(this);
    GetGameObject()->SetActive(false);
}

void ColdAreaZone::OnDestroy() {
    // Removal uses the id held now, so it must still be the one Awake registered.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<ColdAreaZone>(_id);
    SceneObjectsRegistry::ExcludeIdLessObject<INavmeshUpdater>(this);
}

void ColdAreaZone::Init() {
    // Done before the navmesh update, so its listeners find these objects already switched off.
    for (const auto& object : _objectsToDisableOnZoneInit)
        if (Engine::GameObject* target = object.Get()) target->SetActive(false);
    UpdateNavmesh();
}

void ColdAreaZone::UpdateNavmesh() {
    // Nothing is queued for later: a listener that subscribes after this call needs another one to
    // learn the bounds.
    if (_onUpdateNavmesh.ListenerCount() == 0) return;
    for (const auto& collider : _navmeshAffectingColliders)
        if (Engine::Collider* shape = collider.Get()) _onUpdateNavmesh.Raise(shape->GetBounds(), shape->GetGameObject());
}

bool ColdAreaZone::RequiresNavmeshUpdateAfterGraphLoad() const { return GetGameObject()->IsActiveInHierarchy(); }

bool ColdAreaZone::IsPointInsideZone(const glm::vec3& worldPoint, float radiusPadding) const {
    const Engine::SphereCollider* collider = _mainCollider.Get();
    if (collider == nullptr) return false;
    const Engine::Transform& transform = *collider->GetTransform();
    const glm::vec3 centre = transform.TransformPoint(collider->GetCenter());
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    // The vertical axis counts too: radius 2 with scale (1, 3, 1) reaches 6 before padding.
    const float largest = std::max({scale.x, scale.y, scale.z});
    const float dx = worldPoint.x - centre.x;
    const float dz = worldPoint.z - centre.z;
    const float reach = largest * collider->GetRadius() + radiusPadding;
    // Compares squares to avoid a root; a point exactly on the border counts as inside, and height
    // plays no part.
    return dx * dx + dz * dz <= reach * reach;
}

glm::vec3 ColdAreaZone::GetClosestPointOutsideZone(const glm::vec3& worldPoint, float padding) const {
    const Engine::SphereCollider* collider = _mainCollider.Get();
    // With no collider there is no zone to leave, so the point comes back unchanged.
    if (collider == nullptr) return worldPoint;
    const Engine::Transform& transform = *collider->GetTransform();
    const glm::vec3 centre = transform.TransformPoint(collider->GetCenter());
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    const float reach = std::max(scale.x, scale.z) * collider->GetRadius() + padding;
    glm::vec3 direction(worldPoint.x - centre.x, 0.0f, worldPoint.z - centre.z);
    // Almost at the centre there is no usable direction, and normalising a zero vector would
    // divide by zero, so the point leaves along positive z.
    if (direction.x * direction.x + direction.z * direction.z < 0.001f) direction = glm::vec3(0.0f, 0.0f, 1.0f);
    direction /= glm::length(direction);
    // The point is set on the padded circle at its own height: centre (10, 0, 10), reach 10 and
    // point (13, 2, 14) give direction (0.6, 0.8) and the result (16, 2, 18). A point farther out
    // is pulled in to the circle as well.
    return {centre.x + reach * direction.x, worldPoint.y, centre.z + reach * direction.z};
}

}  // namespace Tundralis::Gameplay
