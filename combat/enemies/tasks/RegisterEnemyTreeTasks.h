#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The game's enemy tree tasks, by the names tree assets give them ("Tundralis.<task>").
void RegisterEnemyTreeTasks(Engine::TypeRegistry& types);

}  // namespace Tundralis
