#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// Every data-created class of the spine, one line per area.
void RegisterSpineTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
