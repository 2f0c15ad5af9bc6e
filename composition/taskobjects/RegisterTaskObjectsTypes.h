#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The data-created classes of the task-dependent objects.
void RegisterTaskObjectsTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
