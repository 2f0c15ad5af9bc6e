#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay {

// The expeditions' data-created classes: goal settings and goals, saved
// records, the ride's components and settings.
void RegisterExpeditionsTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay
