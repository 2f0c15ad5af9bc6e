#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the scenes area: the scene context component
// and the scene settings assets.
void RegisterScenesTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
