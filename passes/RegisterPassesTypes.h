#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The passes' settings classes and their persistent models' steps.
void RegisterPassesTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
