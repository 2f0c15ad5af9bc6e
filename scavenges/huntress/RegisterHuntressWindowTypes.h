#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The huntress scavenge window's scene components.
void RegisterHuntressWindowTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
