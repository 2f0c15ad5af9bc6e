#include "platform/camera/RegisterPlatformCameraTypes.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformCameraTypes(TypeRegistry& types) {
    types.Register<Camera, Component>("Engine.Camera");
    types.Register<Renderer, Component>("Engine.Renderer");
}

}  // namespace Engine
