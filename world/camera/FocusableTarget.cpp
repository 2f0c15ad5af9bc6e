/*
 * Makes a scene object findable as a camera target by registering it under its id, once as its own
 * class and once as the interface that cutscenes look up. The camera target is kept as a reference
 * to its game object, so the getter can give null once that is gone.
 */
#include "world/camera/FocusableTarget.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void FocusableTarget::ReadFields(Engine::FieldReader& fields) {
    _id = fields.Has("_id") ? SerializableGuid(fields.String("_id")) : SerializableGuid();
    // The text form is what both registrations use, so it is refreshed whenever the id changes; an
    // unset id becomes an empty string.
    _idText = _id.Value.value_or(std::string());
    fields.Reference("_cameraTargetTransform", _cameraTargetTransform);
}

void FocusableTarget::Setup(SerializableGuid id, Engine::Transform* cameraTarget) {
    _id = std::move(id);
    _idText = _id.Value.value_or(std::string());
    _cameraTargetTransform = cameraTarget != nullptr ? cameraTarget->GetGameObject() : nullptr;
}

Engine::Transform* FocusableTarget::CameraTarget() const {
    Engine::GameObject* target = _cameraTargetTransform.Get();
    return target != nullptr ? &target->GetTransform() : nullptr;
}

void FocusableTarget::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<FocusableTarget>(_idText, this);
    SceneObjectsRegistry::IncludeInterfaceGuidOwner<::Tundralis::Expeditions::IFocusableTarget>(_idText, this);
    _registered = true;
}

void FocusableTarget::OnDestroy() {
    // Runs the removal at most once, and not at all if Awake never ran. Both entries must go, or a
    // lookup could return a destroyed object.
    if (!_registered) return;
    _registered = false;
    SceneObjectsRegistry::ExcludeGuidOwner<FocusableTarget>(_idText);
    SceneObjectsRegistry::ExcludeInterfaceGuidOwner<::Tundralis::Expeditions::IFocusableTarget>(_idText);
}

}  // namespace Tundralis::Gameplay
