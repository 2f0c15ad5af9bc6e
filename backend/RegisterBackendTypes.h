#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The back end's and the cloud save's data-created classes and their
// persistent models.
void RegisterBackendTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
