/*
 * Grows a box over the colliders on the object and asks the active navigation service to update
 * the graph inside it. The box starts as a point at the object's position, so that point is
 * covered even without colliders.
 */
#include "world/navigation/DynamicNavMeshCollider.h"

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/Collider.h"

namespace Tundralis::Gameplay {

void DynamicNavMeshCollider::UpdateGraph() {
    Engine::Bounds box(GetTransform()->GetPosition(), glm::vec3(0.0f));
    std::vector<Engine::Collider*> colliders;
    GetGameObject()->GetComponents(colliders);
    for (Engine::Collider* collider : colliders) box.Encapsulate(collider->GetBounds());
    // Stored before the service check, so LastBounds follows the latest call even when no service
    // is active.
    _lastBounds = box;
    if (Engine::NavigationService* service = Engine::NavigationService::Active()) {
        auto request = std::make_shared<Engine::GraphUpdateObject>();
        request->bounds = box;
        service->UpdateGraphs(request);
    }
}

}  // namespace Tundralis::Gameplay
