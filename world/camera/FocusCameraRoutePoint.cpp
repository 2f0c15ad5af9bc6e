/*
 * Registers a scene point under its authored id while it lives, so that a route step holding only
 * that id can find it. The step asks the registry when a route is built and gets the point's
 * transform.
 */
#include "world/camera/FocusCameraRoutePoint.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/FocusRouteStepDefinition.h"

namespace Tundralis::Gameplay {

Engine::Transform* FocusCameraRoutePoint::RoutePoint() const {
    if (Engine::GameObject* point = _routePoint.Get()) return &point->GetTransform();
    return GetTransform();
}

void FocusCameraRoutePoint::Setup(std::string id, Engine::GameObject* routePoint) {
    _id = std::move(id);
    _routePoint = routePoint;
}

void FocusCameraRoutePoint::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _id = fields.String("_id");
    fields.Reference("_routePoint", _routePoint);
}

void FocusCameraRoutePoint::Awake() {
    // A point without an id is never registered, so route steps cannot find it.
    if (_id.empty()) return;
    SceneObjectsRegistry::IncludeGuidOwner(_id, this);
    _registered = true;
}

void FocusCameraRoutePoint::OnDestroy() {
    // Excludes only what Awake included; a point that never registered must not touch the
    // registry.
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<FocusCameraRoutePoint>(_id);
    _registered = false;
}

Engine::Transform* FocusRoutePointDefinition::ResolveTarget(Engine::Transform*) const {
    // Null when the id is not found, which makes the route builder give up the whole authored
    // route.
    auto* point = SceneObjectsRegistry::GetGuidOwner<FocusCameraRoutePoint>(RoutePointId, true);
    return point != nullptr ? point->RoutePoint() : nullptr;
}

}  // namespace Tundralis::Gameplay
