#pragma once

namespace Engine {

class TypeRegistry;

// Lists the pointer-input and layout components scenes and templates may name.
void RegisterPlatformUiInputTypes(TypeRegistry& types);

}  // namespace Engine
