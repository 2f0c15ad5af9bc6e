#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay {

// The defence NPCs, their parts, aiming and tree tasks, and the defences model row.
void RegisterDefenceTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay
