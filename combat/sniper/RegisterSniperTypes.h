#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The sniper mode's data-made classes and its gameplay row (43).
void RegisterSniperTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
