/*
 * Copies the rotation of a referenced transform onto this object in every late update.
 */
#include "player/world/LookAtObject.h"

#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void LookAtObject::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_object", _object);
}

void LookAtObject::LateUpdate() {
    if (!_object) {
        // The transform found is stored in `_object`, so the camera is looked up again only while
        // that reference tests false.
        if (Engine::Camera* main = Engine::Camera::Main()) _object = main->GetTransform();
    }
    if (_object) GetTransform()->SetRotation(_object->GetRotation());
}

}  // namespace Tundralis::Gameplay
