#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/camera/Camera.h"
#include "platform/core/Object.h"

namespace Engine {

// Names the camera a camera-mode canvas is seen through for pointer rays.
// Optional: a camera canvas without one is seen through the main camera;
// overlay canvases need none.
class GraphicRaycaster final : public Component {
public:
    ENGINE_CLASS(GraphicRaycaster, Component)
    void ReadFields(FieldReader& fields) override;

    Camera* GetEventCamera() const { return _eventCamera.Get(); }
    void SetEventCamera(Camera* camera) { _eventCamera = camera; }

private:
    Ref<Camera> _eventCamera;
};

}  // namespace Engine
