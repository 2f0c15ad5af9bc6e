#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the story progress: its settings asset.
void RegisterProgressTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
