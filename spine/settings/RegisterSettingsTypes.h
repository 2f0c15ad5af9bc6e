#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the settings area: the local settings collection.
void RegisterSettingsTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
