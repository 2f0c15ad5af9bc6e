#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The items library's data-created classes (the catalogue assets and the
// item settings kinds an entry may name with "$type"), and the start-up
// steps of its persistent models.
void RegisterItemsTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
