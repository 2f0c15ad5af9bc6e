#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay::Companion {

// The dog actor's scene components (its movement, animation, look, reach)
// and the clip-event entry points of its animation.
void RegisterCompanionActorTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay::Companion
