#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay {

// The NPC components, behaviours and the story scenes' NPC model row.
void RegisterNpcTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay
