#pragma once

namespace Engine {

class TypeRegistry;

// Lists the camera area's components that authored data names
// ("Engine.Camera", "Engine.Renderer").
void RegisterPlatformCameraTypes(TypeRegistry& types);

}  // namespace Engine
