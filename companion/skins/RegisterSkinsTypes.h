#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The skin settings and the SkinsModel's gameplay row.
void RegisterSkinsTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
