#include "platform/camera/RegisterPlatformCameraTypes.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformCameraTypes(TypeRegistry& types) {
    types.Register<Camera>("Engine.Camera");
    types.Register<Renderer>("Engine.Renderer");
}

}  // namespace Engine
