#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The passes' settings classes, views and windows, and their persistent models' steps.
void RegisterPassesTypes(Engine::TypeRegistry& types);
// Only the views the HUD window carries (the pass and mission buttons), for
// worlds that load the HUD without the passes' models.
void RegisterPassesViewTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
