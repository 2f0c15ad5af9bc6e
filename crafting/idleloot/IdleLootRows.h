#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The idle-loot scene components, the idle-loot and loot-delivery rows and their host calls.
void RegisterIdleLootTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
