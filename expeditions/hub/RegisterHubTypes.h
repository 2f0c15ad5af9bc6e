#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay {

// The hub side's classes, rows and persistent models; part of RegisterExpeditionsTypes.
void RegisterExpeditionsHubTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay
