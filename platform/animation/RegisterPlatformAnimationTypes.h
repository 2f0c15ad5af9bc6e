#pragma once

namespace Engine {

class TypeRegistry;

// The animator component.
void RegisterPlatformAnimationTypes(TypeRegistry& types);

}  // namespace Engine
