#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The friendship settings and the FriendshipModel's gameplay row.
void RegisterFriendshipTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
