#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Brask {

// Lists the framework's classes that authored data names.
void RegisterFrameworkTypes(Engine::TypeRegistry& types);

}  // namespace Brask
