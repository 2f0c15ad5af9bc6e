/*
 * Declares the call that registers the platform's behaviour-tree types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPlatformBtTypes(TypeRegistry& types);

}  // namespace Engine
