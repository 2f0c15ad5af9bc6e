#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The avatar's world objects (doors, locks, ladders, flares, collectables,
// blockages, state-changeable objects) and their gameplay rows; part of RegisterPlayerTypes.
void RegisterWorldObjects(Engine::TypeRegistry& types);

}  // namespace Tundralis
