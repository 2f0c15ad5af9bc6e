/*
 * Registers four camera component types with the TypeRegistry, each under the string key written
 * beside it; changing a key changes the name its type is registered under.
 */
#include "platform/camera/RegisterPlatformCameraTypes.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/Renderer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformCameraTypes(TypeRegistry& types) {
    types.Register<Camera>("Engine.Camera");
    types.Register<Renderer>("Engine.Renderer");
    types.Register<VirtualCamera>("Engine.VirtualCamera");
    types.Register<CameraBrain>("Engine.CameraBrain");
}

}  // namespace Engine
