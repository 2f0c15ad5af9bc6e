#pragma once

namespace Engine {

class TypeRegistry;

// Lists the UI components scenes and templates may name.
void RegisterPlatformUiTypes(TypeRegistry& types);

}  // namespace Engine
