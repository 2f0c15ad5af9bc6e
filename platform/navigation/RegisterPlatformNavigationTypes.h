/*
 * Declares the navigation registration call; a forward-declared TypeRegistry suffices for its
 * reference parameter.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPlatformNavigationTypes(TypeRegistry& types);

}  // namespace Engine
