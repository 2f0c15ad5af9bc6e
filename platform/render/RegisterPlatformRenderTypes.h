#pragma once

namespace Engine {

class TypeRegistry;

// Mesh filters and the mesh, skinned mesh and particle renderers.
void RegisterPlatformRenderTypes(TypeRegistry& types);

}  // namespace Engine
