#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The radio's data-created classes; its model's rows are filled by the task side.
void RegisterRadioTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
