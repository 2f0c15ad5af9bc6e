#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// Lists the upgradable objects' scene components that authored data names.
void RegisterUpgradesTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
