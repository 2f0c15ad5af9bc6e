#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The scavenges' data-created classes, the scavenges model's place in the
// persistent start-up and the scavenge scene's model row.
void RegisterScavengesTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
