#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// Lists the avatar's components and settings assets that authored data names,
// and fills the gameplay rows of the input, spawn and movement models.
void RegisterPlayerTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
