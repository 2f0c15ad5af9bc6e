#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay {

// The world's data-created classes, and the start-up steps of its persistent
// models (CamerasModel, UnitModel).
void RegisterWorldTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay
