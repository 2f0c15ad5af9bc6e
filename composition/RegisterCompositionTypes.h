#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The composition root's data-created classes (the task-dependent objects),
// and its states as the root's default creation order.
void RegisterCompositionTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
