#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

// Keeps this object turned as another one (the main camera by default), after
// each frame's updates. Field: `_object` (path).
class LookAtObject : public Engine::Component {
public:
    ENGINE_CLASS(LookAtObject, Component)
    void SetObject(Engine::Transform* object) { _object = object; }
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _object;
};

}  // namespace Tundralis::Gameplay
